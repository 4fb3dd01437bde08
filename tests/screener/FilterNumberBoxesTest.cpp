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
        // The progress window of the run before took the activation.
        w().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w()));
        ASSERT_EQ(testsupport::focusInto(box), box) << box->objectName().toStdString();
        testsupport::typeOrPasteOver(box, text, false);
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
                EXPECT_EQ(window.Label_RSI_OUTPUT->text(), "7") << what;
                EXPECT_FALSE(QFile::exists(savePath())) << what;
                continue;
            }
            EXPECT_TRUE(boxes->boxes.empty()) << what << " " << boxes->boxes[0].prompt.toStdString();
            EXPECT_EQ(window.Label_RSI_OUTPUT->text(), "0") << what;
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
