// Every choice box of the screener window's criteria (the fundamental comparisons, DM+/-,
// KAMA, the trends of BB-Trends, the side of the moving average), typed into as a user types
// with its criterion alone switched on: an entry typed in another case or with blanks around
// it filters as the entry picked from the list and is shown as that entry; a text that is
// none of the box's entries is refused by one message naming the box, and the run changes
// nothing and the save writes nothing. The filter file holds the entry as the list writes
// it, read back through the program's loader.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <set>

#include "screener/FilterBench.h"
#include "screener/FilterChoices.h"
#include "screener/FilterFile.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "shell/LanguageTexts.h"
#include "support/ProgramFolderFixture.h"
#include "support/TypedText.h"

namespace {

struct FilterChoiceBoxes : ::testing::Test, testsupport::ProgramFolderFixture {
    FilterBench bench{std::move(services.services), folder.programPath(), folder.configPath()};
    FilterChoiceBoxes() {
        bench.indicatorSettings.Load_Indicator_Settings();
        bench.texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
        bench.screener.batchOptions.threads = 2;
        // Key figures for the shipped shares, every other one above the window's bounds
        // (capitalisation > 20B, EPS < 2, KGV < 20, EBITDA > 10B), so that each comparison
        // splits them.
        const char* shares[] = {"AAPL", "CVX", "IBM", "INTC", "MSFT", "NVDA", "ORCL", "XOM"};
        for (int i = 0; i < 8; ++i) {
            const bool high = i % 2 == 0;
            const QString line = QStringList{QString(shares[i]) + " Inc.", high ? "30" : "10", high ? "5" : "1", "10",
                                             high ? "20B" : "1B", high ? "50B" : "5B", "TECHNOLOGY"}
                                     .join(u',');
            folder.writeFile(QString("DATA/FUNDAMENTAL/") + shares[i] + ".csv", (line + "\r\n").toUtf8());
        }
    }
    Frm_FILTER& w() { return bench.filter(); }
    QString savePath() const { return folder.programPath() + "/DATA/FILTER/Typed.Filter"; }

    // The user clicks into the box, selects what it holds and types over it: the keys go to
    // the editable combo box, which has the focus.
    void typeOver(QComboBox* box, const QString& text) {
        ASSERT_TRUE(testsupport::typedOverInWindow(w(), box, text)) << box->objectName().toStdString();
    }
    // "Filter anwenden" clicked: the shares that passed.
    QStringList filtered() {
        w().CMD_FILTER->click();
        return bench.screener.results.Filter_Working_List;
    }
    // Each criterion off but the one of the box (price folder as the input).
    void onlyTheCriterionOf(const screener::FilterChoiceBox& box) {
        for (QCheckBox* check : w().findChildren<QCheckBox*>())
            if (check->isChecked() && check->objectName() != QString::fromUtf8(box.criterion)) check->setChecked(false);
        auto* criterion = w().findChild<QCheckBox*>(QString::fromUtf8(box.criterion));
        ASSERT_NE(criterion, nullptr) << box.criterion;
        if (!criterion->isChecked()) criterion->click();
        ASSERT_TRUE(criterion->isChecked()) << box.criterion;
    }
};

// The text in capitals as a keyboard writes them, letter by letter ("ß" has none: "GRÖßER").
QString capitals(const QString& text) {
    QString upper = text;
    for (QChar& c : upper) c = c.toUpper();
    return upper;
}

// The text in capitals as the language writes them: "ß" as "SS" ("GRÖSSER").
QString capitalsSpelledOut(const QString& text) { return text.toUpper(); }

// The text with "ß" as the capital sharp s, U+1E9E ("GRÖẞER").
QString capitalSharpS(const QString& text) { return capitals(text).replace(u'ß', QChar(0x1E9E)); }

// Texts that name no entry of any choice box ("grösser", the Swiss spelling of "größer", is
// the word itself once fully case folded).
const char* const kNoEntry[] = {"xyz", "", "Steigend x", "> <", "unter", "ober halb", "groesser"};

}  // namespace

TEST_F(FilterChoiceBoxes, EveryBoxTakesItsEntriesInAnyCaseAndRefusesAnyOtherTextByName) {
    Frm_FILTER& window = w();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Option_INPUT[2]->click();
    window.Choose_Filter_File = [this](bool) { return savePath(); };
    const QString refusal = bench.texts.Msg_Box_Not_An_Operand_Header;
    ASSERT_FALSE(refusal.isEmpty());
    ASSERT_FALSE(bench.texts.Msg_Box_Takes_Entry_Of_List.isEmpty());
    ASSERT_EQ(screener::Filter_Choice_Boxes().size(), 9u);

    for (const screener::FilterChoiceBox& box : screener::Filter_Choice_Boxes()) {
        const QString control = QString::fromUtf8(box.control);
        SCOPED_TRACE(box.control);
        auto* combo = window.findChild<QComboBox*>(control);
        ASSERT_NE(combo, nullptr);
        ASSERT_NO_FATAL_FAILURE(onlyTheCriterionOf(box));
        // The box's list is its entries.
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
        ASSERT_EQ(items, box.entries);

        QList<QStringList> passedByEntry;
        for (int i = 0; i < box.entries.size(); ++i) {
            const QString entry = box.entries[i];
            combo->setCurrentIndex(i);  // picked from the list
            boxes->boxes.clear();
            const QStringList picked = filtered();
            ASSERT_TRUE(boxes->boxes.empty()) << qPrintable(entry) << ": " << qPrintable(boxes->boxes[0].prompt);
            ASSERT_TRUE(bench.screener.results.Last_Run_Complete) << qPrintable(entry);
            passedByEntry << picked;
            // Typed in another case (also with "ß" as "SS" or as the capital sharp s), or with
            // blanks around it: the same shares, and the box shows the entry (or the word
            // taken besides it) as the list writes it.
            QList<std::pair<QString, QString>> typings;
            for (const QString& typed : {entry.toLower(), capitals(entry), capitalsSpelledOut(entry),
                                         capitalSharpS(entry), "  " + entry + " "})
                typings.append({typed, entry});
            if (i < box.alsoTaken.size())
                for (const QString& typed : {capitals(box.alsoTaken[i]), capitalsSpelledOut(box.alsoTaken[i]),
                                             capitalSharpS(box.alsoTaken[i])})
                    typings.append({typed, box.alsoTaken[i]});
            for (const auto& [typed, shown] : typings) {
                ASSERT_NO_FATAL_FAILURE(typeOver(combo, typed)) << qPrintable(typed);
                ASSERT_EQ(combo->currentText(), typed);
                EXPECT_EQ(filtered(), picked) << qPrintable(typed);
                EXPECT_TRUE(boxes->boxes.empty()) << qPrintable(typed);
                EXPECT_EQ(combo->currentText(), shown) << qPrintable(typed);
            }
        }
        // The criterion tells its entries apart on these shares: the check is no check of
        // lists that are all alike.
        EXPECT_GT(std::set<QStringList>(passedByEntry.begin(), passedByEntry.end()).size(), 1u);

        // A save of an entry typed in lower case holds the entry as the list writes it.
        const QString last = box.entries.back();
        ASSERT_NO_FATAL_FAILURE(typeOver(combo, last.toLower()));
        QFile::remove(savePath());
        window.MENU_SAVE_FILTER->trigger();
        ASSERT_TRUE(boxes->boxes.empty()) << qPrintable(boxes->boxes[0].prompt);
        EXPECT_EQ(combo->currentText(), last);
        const auto values = screener::Load_Filter_File(bench.files, bench.msg, bench.texts, savePath());
        ASSERT_TRUE(values.has_value());
        screener::FilterSettings loaded;
        screener::Apply_Filter_Assignments(loaded, *values);
        EXPECT_EQ(loaded.text(control), last);

        // A text that names no entry: the run and the save each name the box once, with the
        // text and the entries it takes; the run reset no count, the save wrote no file, and
        // the box keeps the text.
        const QStringList before = bench.screener.results.Filter_Working_List;
        const QString name = window.Box_Name(control);
        ASSERT_NE(name, control);
        for (const char* typedText : kNoEntry) {
            const QString typed = QString::fromUtf8(typedText);
            ASSERT_NO_FATAL_FAILURE(typeOver(combo, typed)) << typedText;
            window.Label_ALTER_OUTPUT->setText("7");
            boxes->boxes.clear();
            // Return in the box starts no run: the window has no default button.
            QTest::keyClick(combo, Qt::Key_Return);
            EXPECT_TRUE(boxes->boxes.empty()) << typedText;
            EXPECT_EQ(window.Label_ALTER_OUTPUT->text().toStdString(), "7") << typedText;
            window.CMD_FILTER->click();
            QFile::remove(savePath());
            window.MENU_SAVE_FILTER->trigger();
            ASSERT_EQ(boxes->boxes.size(), 2u) << typedText;
            for (const auto& shown : boxes->boxes) {
                EXPECT_EQ(shown.title, refusal) << typedText;
                EXPECT_TRUE(shown.prompt.contains("\"" + name + "\"")) << typedText << " " << qPrintable(shown.prompt);
                EXPECT_TRUE(shown.prompt.contains("\"" + typed + "\"")) << typedText << " " << qPrintable(shown.prompt);
                EXPECT_TRUE(shown.prompt.contains(bench.texts.Msg_Box_Takes_Entry_Of_List + box.entries.join(", ")))
                    << typedText << " " << qPrintable(shown.prompt);
            }
            EXPECT_EQ(window.Label_ALTER_OUTPUT->text().toStdString(), "7") << typedText;
            EXPECT_EQ(bench.screener.results.Filter_Working_List, before) << typedText;
            EXPECT_FALSE(QFile::exists(savePath())) << typedText;
            EXPECT_EQ(combo->currentText(), typed) << typedText;
        }

        // With its criterion off the box is not read: the run names nothing of it.
        auto* criterion = window.findChild<QCheckBox*>(QString::fromUtf8(box.criterion));
        criterion->click();
        ASSERT_FALSE(criterion->isChecked());
        boxes->boxes.clear();
        window.CMD_FILTER->click();
        for (const auto& shown : boxes->boxes) EXPECT_NE(shown.title, refusal) << qPrintable(shown.prompt);
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(kNoEntry[std::size(kNoEntry) - 1]));
        combo->setCurrentIndex(0);
    }
}
