// Every number box of the screener window, typed into as a user types with its criterion
// switched on: "Filter anwenden" runs with the number the text reads as and the filter file
// stores it, read back through the program's loader; a text that is no number of the box's
// form is refused by one message naming the box, and the run changes nothing and the save
// writes nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "screener/FilterBench.h"
#include "screener/FilterFile.h"
#include "screener/FilterNumbers.h"
#include "screener/FundamentalStage.h"
#include "screener/ScreenerFixture.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "shell/LanguageTexts.h"
#include "support/ProgramFolderFixture.h"
#include "support/TypedNumbers.h"
#include "support/TypedText.h"

namespace {

using testsupport::ReadAs;
using Typed = testsupport::TypedNumber;

const std::vector<Typed> kWhole = testsupport::withOwnRows(testsupport::typedNumbers(testsupport::kWholeNumber),
                                                           {{"15", ReadAs::Number, 15}, {"1.000.5", ReadAs::NotANumber}});
const std::vector<Typed> kDecimal =
    testsupport::withOwnRows(testsupport::typedNumbers(testsupport::kDecimalNumber), {{"7", ReadAs::Number, 7}});
const std::vector<Typed> kSignedDecimal =
    testsupport::withOwnRows(testsupport::typedNumbers(testsupport::kSignedDecimalNumber), {{"7", ReadAs::Number, 7}});
// A fundamental bound: a number, with K, M, B or T after it; the capitalisation takes no
// sign, the other three do.
const std::vector<Typed> kFigure{
    {"10,5", ReadAs::Number, 10.5},
    {"1.000,5", ReadAs::Number, 1000.5},
    {"1,000.5", ReadAs::Number, 1000.5},
    {"10,5B", ReadAs::Number, 10.5e9},
    {"2.500M", ReadAs::Ambiguous},
    {"2500M", ReadAs::Number, 2.5e9},
    {"2,5 m", ReadAs::Number, 2.5e6},
    {"-5", ReadAs::NotANumber},
    {"1e3", ReadAs::NotANumber},
    {"12a3", ReadAs::NotANumber},
    {"B", ReadAs::NotANumber},
    {"", ReadAs::Empty},
    {"7", ReadAs::Number, 7},
};
const std::vector<Typed> kSignedFigure{
    {"10,5", ReadAs::Number, 10.5},
    {"1.000,5", ReadAs::Number, 1000.5},
    {"1,000.5", ReadAs::Number, 1000.5},
    {"10,5B", ReadAs::Number, 10.5e9},
    {"2.500M", ReadAs::Ambiguous},
    {"2500M", ReadAs::Number, 2.5e9},
    {"-2,5 m", ReadAs::Number, -2.5e6},
    {"-5", ReadAs::Number, -5},
    {"1e3", ReadAs::NotANumber},
    {"12a3", ReadAs::NotANumber},
    {"B", ReadAs::NotANumber},
    {"", ReadAs::Empty},
    {"7", ReadAs::Number, 7},
};

const std::vector<Typed>& casesOf(const screener::FilterNumberBox& box) {
    switch (box.form) {
        case platform::BoxNumberForm::Whole:
            return kWhole;
        case platform::BoxNumberForm::Decimal:
            return box.withUnit ? kFigure : kDecimal;
        default:
            return box.withUnit ? kSignedFigure : kSignedDecimal;
    }
}

// The other bound of a band, set far away so that no number typed into this one crosses it
// (the run refuses crossed bounds with a message of its own).
std::optional<std::pair<QString, QString>> partnerOf(const QString& control) {
    if (control == "Combo_Bollinger_Indikator_Unten")
        return std::pair{QString("Combo_Bollinger_Indikator_Oben"), QString("2000000")};
    if (control == "Combo_Bollinger_Indikator_Oben")
        return std::pair{QString("Combo_Bollinger_Indikator_Unten"), QString("-2000000")};
    if (control.endsWith("_Größer_als")) {
        const QString stem = control.chopped(QString("_Größer_als").size());
        const bool capital = stem == "Combo_CCI" || stem == "Combo_K_PCT_D";
        return std::pair{stem + (capital ? "_KLEINER_als" : "_Kleiner_als"), QString("2000000")};
    }
    for (const char* upper : {"_Kleiner_als", "_KLEINER_als"})
        if (control.endsWith(upper))
            return std::pair{control.chopped(static_cast<qsizetype>(qstrlen(upper))) + "_Größer_als",
                             QString("-2000000")};
    return std::nullopt;
}

struct FilterNumberBoxes : ::testing::Test, testsupport::ProgramFolderFixture {
    FilterBench bench{std::move(services.services), folder.programPath(), folder.configPath()};
    FilterNumberBoxes() {
        // The price folder is empty: a run tests no share and ends at once.
        QDir(folder.programPath() + "/DATA/Kurse").removeRecursively();
        bench.indicatorSettings.Load_Indicator_Settings();
        bench.texts.Load_Message_Texts(testsupport::shippedDataPath() + "/Localization/Language_GER.txt");
        bench.screener.batchOptions.threads = 2;
    }
    Frm_FILTER& w() { return bench.filter(); }
    QString savePath() const { return folder.programPath() + "/DATA/FILTER/Typed.Filter"; }

    // The user clicks into the box, selects what it holds and types over it: the keys go to
    // the editable combo box, which has the focus.
    void typeOver(QComboBox* box, const QString& text) {
        ASSERT_TRUE(testsupport::typedOverInWindow(w(), box, text)) << box->objectName().toStdString();
    }
};

}  // namespace

TEST_F(FilterNumberBoxes, EveryBoxRunsAndStoresTheNumberTypedOrRefusesTheTextByName) {
    Frm_FILTER& window = w();
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Option_INPUT[2]->click();
    window.CHK_ALL_VOLATILITÄT->click();
    window.List_CANDLE_POOL->setCurrentRow(0);
    window.CMD_CANDLE_ADD->click();
    ASSERT_TRUE(window.Check_CS_ANALYSE->isChecked());
    window.Choose_Filter_File = [this](bool) { return savePath(); };
    const QString refusal = bench.texts.Msg_Box_Not_A_Number_Header;
    ASSERT_FALSE(refusal.isEmpty());
    ASSERT_EQ(screener::Filter_Number_Boxes().size(), 41u);

    for (const screener::FilterNumberBox& box : screener::Filter_Number_Boxes()) {
        const QString control = QString::fromUtf8(box.control);
        auto* combo = window.findChild<QComboBox*>(control);
        ASSERT_NE(combo, nullptr) << box.control;
        auto* criterion = window.findChild<QCheckBox*>(QString::fromUtf8(box.criterion));
        ASSERT_NE(criterion, nullptr) << box.criterion;
        ASSERT_TRUE(criterion->isChecked()) << box.criterion;
        if (const auto partner = partnerOf(control)) {
            auto* bound = window.findChild<QComboBox*>(partner->first);
            ASSERT_NE(bound, nullptr) << partner->first.toStdString();
            bound->setEditText(partner->second);
        }
        const QString name = window.Box_Name(control);
        for (const Typed& typed : casesOf(box)) {
            const std::string what = std::string(box.control) + " \"" + typed.text + '"';
            ASSERT_NO_FATAL_FAILURE(typeOver(combo, QString::fromUtf8(typed.text))) << what;
            ASSERT_EQ(combo->currentText(), QString::fromUtf8(typed.text)) << what;
            window.Label_RSI_OUTPUT->setText("7");
            boxes->boxes.clear();
            window.CMD_FILTER->click();
            QFile::remove(savePath());
            window.MENU_SAVE_FILTER->trigger();

            if (typed.read != ReadAs::Number) {
                // The run and the save each name the box once; the run reset no count, the
                // save wrote no file.
                ASSERT_EQ(boxes->boxes.size(), 2u) << what;
                for (const auto& shown : boxes->boxes) {
                    EXPECT_EQ(shown.title,
                              typed.read == ReadAs::Ambiguous ? bench.texts.Msg_Box_Ambiguous_Header : refusal)
                        << what;
                    EXPECT_TRUE(shown.prompt.contains("\"" + name + "\"")) << what << " " << shown.prompt.toStdString();
                    if (typed.read == ReadAs::NotANumber || typed.read == ReadAs::Ambiguous) {
                        EXPECT_TRUE(shown.prompt.contains("\"" + QString::fromUtf8(typed.text) + "\"")) << what;
                    }
                }
                EXPECT_EQ(window.Label_RSI_OUTPUT->text().toStdString(), "7") << what;
                EXPECT_FALSE(QFile::exists(savePath())) << what;
                continue;
            }
            ASSERT_TRUE(boxes->boxes.empty()) << what << " " << boxes->boxes[0].prompt.toStdString();
            EXPECT_EQ(window.Label_RSI_OUTPUT->text().toStdString(), "0") << what;
            EXPECT_TRUE(bench.screener.results.Last_Run_Complete) << what;
            // The file holds the number, in the program's own form; the loader reads it.
            const auto values = screener::Load_Filter_File(bench.files, bench.msg, bench.texts, savePath());
            ASSERT_TRUE(values.has_value()) << what;
            screener::FilterSettings loaded;
            screener::Apply_Filter_Assignments(loaded, *values);
            const QString stored = loaded.text(control);
            const std::optional<double> number =
                box.withUnit ? screener::Scaled_Figure(stored) : screener::Filter_Box_Number(loaded, box.control);
            ASSERT_TRUE(number.has_value()) << what << " stored " << stored.toStdString();
            EXPECT_DOUBLE_EQ(*number, typed.value) << what << " stored " << stored.toStdString();
            // The window keeps what was typed.
            EXPECT_EQ(combo->currentText(), QString::fromUtf8(typed.text)) << what;
        }
        combo->setEditText(box.withUnit ? "20B" : "15");
    }
}

namespace {

// What a box shows of a value its filter file holds and what a run and a save make of it:
// the number it reads as, or the message that names the box with the text the file holds.
struct StoredValue {
    const char* stored;
    const char* shown;
    ReadAs read;
    double value = 0;
};

// Boxes of days; boxes of bounds that take a fraction; fundamental bounds with a unit.
enum class StoredGroup { Whole, Fraction, Figure };

StoredGroup groupOf(const screener::FilterNumberBox& box) {
    if (box.withUnit) return StoredGroup::Figure;
    return box.form == platform::BoxNumberForm::Whole ? StoredGroup::Whole : StoredGroup::Fraction;
}

const std::vector<std::pair<StoredGroup, std::vector<StoredValue>>> kStoredValues{
    {StoredGroup::Whole,
     {
         {"1,000", "1,000", ReadAs::Number, 1000},
         {"1.000", "1.000", ReadAs::Number, 1000},
         {"1.000.000", "1.000.000", ReadAs::Number, 1e6},
         {"25", "25", ReadAs::Number, 25},
         {"2,5", "2,5", ReadAs::NotANumber},
         {"0.500", "0.500", ReadAs::NotANumber},
         {"1.000,5", "1.000,5", ReadAs::NotANumber},
         {"12a3", "12a3", ReadAs::NotANumber},
         {"", "", ReadAs::Empty},
     }},
    {StoredGroup::Fraction,
     {
         // A lone comma before three digits: a thousand or one, as the box reads it typed.
         {"1,000", "1,000", ReadAs::Ambiguous},
         {"2,500", "2,500", ReadAs::Ambiguous},
         // A lone point there is the decimal point the program writes its numbers with; the
         // box is shown the number so that it reads it as that.
         {"1.000", "1", ReadAs::Number, 1},
         {"1.125", "1.1250", ReadAs::Number, 1.125},
         {"250.500", "250.5", ReadAs::Number, 250.5},
         {"2,5", "2,5", ReadAs::Number, 2.5},
         {"0.500", "0.500", ReadAs::Number, 0.5},
         {"1.000,5", "1.000,5", ReadAs::Number, 1000.5},
         {"1,000.5", "1,000.5", ReadAs::Number, 1000.5},
         {"12a3", "12a3", ReadAs::NotANumber},
         {"", "", ReadAs::Empty},
     }},
    {StoredGroup::Figure,
     {
         {"1,000B", "1,000B", ReadAs::Ambiguous},
         {"1.000M", "1M", ReadAs::Number, 1e6},
         {"1.125B", "1.1250B", ReadAs::Number, 1.125e9},
         {"2,5M", "2,5M", ReadAs::Number, 2.5e6},
         {"1.000,5K", "1.000,5K", ReadAs::Number, 1000.5e3},
         {"0.500", "0.500", ReadAs::Number, 0.5},
         {"12a3B", "12a3B", ReadAs::NotANumber},
     }},
};

std::optional<double> storedNumber(const screener::FilterSettings& settings, const screener::FilterNumberBox& box) {
    return box.withUnit ? screener::Scaled_Figure(settings.text(QString::fromUtf8(box.control)))
                        : screener::Filter_Box_Number(settings, box.control);
}

}  // namespace

// A filter file whose boxes hold numbers written otherwise than the program writes them
// (by hand, or a box's text kept while its criterion was off), loaded in the window: each box
// shows the value as the file holds it where the box reads it as the number stored, else that
// number as the box reads it, so that a run uses that number and a save stores it, read back
// through the loader as the same number and loaded again as a box that reads it; a value that
// reads as no number or as two numbers is shown as the file holds it, and the run and the
// save name the box with that text.
TEST_F(FilterNumberBoxes, AValueOfAFileIsShownAsTheNumberItReadsAsAndUsedAndStoredAsThatNumber) {
    Frm_FILTER& window = w();
    const QString loadPath = folder.programPath() + "/DATA/FILTER/Stored.Filter";
    // Every criterion with a number box switched on, with the window's own values.
    screener::FilterSettings settings = window.Filter_Settings();
    for (const screener::FilterNumberBox& box : screener::Filter_Number_Boxes())
        settings.set(QString::fromUtf8(box.criterion), "1");
    settings.set("Check_Alter_Absolut", "0");
    settings.List_CANDLE_AUSWAHL = {"BULL Harami"};
    const auto loadInto = [&](const QString& path) {
        window.Choose_Filter_File = [&, path](bool save) { return save ? savePath() : path; };
        window.MENU_LOAD_FILTER->trigger();
    };

    for (const auto& [group, values] : kStoredValues) {
        std::vector<const screener::FilterNumberBox*> boxesOfGroup;
        for (const screener::FilterNumberBox& box : screener::Filter_Number_Boxes())
            if (groupOf(box) == group) boxesOfGroup.push_back(&box);
        ASSERT_FALSE(boxesOfGroup.empty());
        for (const StoredValue& value : values) {
            const std::string what = std::string("\"") + value.stored + '"';
            screener::FilterSettings file = settings;
            for (const screener::FilterNumberBox* box : boxesOfGroup)
                file.set(QString::fromUtf8(box->control), QString::fromUtf8(value.stored));
            ASSERT_TRUE(bench.files.Write_Text_File(loadPath, screener::Filter_File_Text(file),
                                                    platform::TextEncoding::Windows1252));
            boxes->boxes.clear();
            loadInto(loadPath);
            ASSERT_TRUE(boxes->boxes.empty()) << what;
            for (const screener::FilterNumberBox* box : boxesOfGroup) {
                auto* combo = window.findChild<QComboBox*>(QString::fromUtf8(box->control));
                ASSERT_NE(combo, nullptr) << box->control;
                EXPECT_EQ(combo->currentText().toStdString(), value.shown) << box->control << " " << what;
            }

            window.Label_RSI_OUTPUT->setText("7");
            window.CMD_FILTER->click();
            QFile::remove(savePath());
            window.MENU_SAVE_FILTER->trigger();
            if (value.read != ReadAs::Number) {
                // The run and the save each name the first box of them with the file's text.
                const QString name = window.Box_Name(QString::fromUtf8(boxesOfGroup.front()->control));
                ASSERT_EQ(boxes->boxes.size(), 2u) << what;
                for (const auto& shown : boxes->boxes) {
                    EXPECT_EQ(shown.title, value.read == ReadAs::Ambiguous ? bench.texts.Msg_Box_Ambiguous_Header
                                                                           : bench.texts.Msg_Box_Not_A_Number_Header)
                        << what;
                    EXPECT_TRUE(shown.prompt.contains("\"" + name + "\"")) << what << " " << shown.prompt.toStdString();
                    if (value.read != ReadAs::Empty) {
                        EXPECT_TRUE(shown.prompt.contains("\"" + QString::fromUtf8(value.stored).trimmed() + "\""))
                            << what << " " << shown.prompt.toStdString();
                    }
                }
                EXPECT_EQ(window.Label_RSI_OUTPUT->text().toStdString(), "7") << what;
                EXPECT_FALSE(QFile::exists(savePath())) << what;
                continue;
            }
            ASSERT_TRUE(boxes->boxes.empty()) << what << " " << boxes->boxes[0].prompt.toStdString();
            EXPECT_EQ(window.Label_RSI_OUTPUT->text().toStdString(), "0") << what;
            // The saved file holds the number, read back through the loader.
            const auto saved = screener::Load_Filter_File(bench.files, bench.msg, bench.texts, savePath());
            ASSERT_TRUE(saved.has_value()) << what;
            screener::FilterSettings loaded;
            screener::Apply_Filter_Assignments(loaded, *saved);
            for (const screener::FilterNumberBox* box : boxesOfGroup) {
                const std::optional<double> number = storedNumber(loaded, *box);
                ASSERT_TRUE(number.has_value()) << box->control << " " << what;
                EXPECT_DOUBLE_EQ(*number, value.value) << box->control << " " << what;
            }
            // Loaded again, the boxes read as that number.
            loadInto(savePath());
            const screener::FilterSettings again = window.Filter_Settings();
            for (const screener::FilterNumberBox* box : boxesOfGroup) {
                const std::optional<double> number = storedNumber(again, *box);
                ASSERT_TRUE(number.has_value()) << box->control << " " << what;
                EXPECT_DOUBLE_EQ(*number, value.value) << box->control << " " << what;
            }
        }
    }
}
