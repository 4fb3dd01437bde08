// The correlation dialog: its load, the inputs each run shows, the three runs with their
// result lists and messages, what its number boxes read as, the choice of a portfolio
// without a list file and the texts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "AnalysesBench.h"
#include "analyses/Correlation.h"
#include "analyses/gui/AnalysisWindowTexts.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "localisation/gui/WidgetTexts.h"
#include "shell/LanguageLookup.h"
#include "shell/LanguageTexts.h"
#include "shell/NumberBoxReading.h"
#include "support/TypedText.h"

namespace {

// Combines gtest with AnalysesBenchFixture, which provides the folder, the bench and the recorded
// message boxes used below.
struct CorrelationWindowTest : ::testing::Test, AnalysesBenchFixture {
    // Price file names without ".csv", sorted by name.
    QStringList shipped;  // the shares of the program folder

    CorrelationWindowTest() {
        shipped = QDir(folder.programPath() + "/DATA/Kurse").entryList({"*.csv"}, QDir::Files, QDir::Name);
        for (QString& share : shipped) share.chop(4);
        // ^_ALLE lists every share whose price file sits in the folder, one per line with CR LF.
        // ^_GEMISCHT mixes shares with and without price files: SAP.DE and NOPE have none.
        folder.writeFile("DATA/PORTFOLIOS/^_ALLE.List", shipped.join("\r\n").toLatin1() + "\r\n");
        folder.writeFile("DATA/PORTFOLIOS/^_GEMISCHT.List", "MSFT\r\nSAP.DE\r\nORCL\r\nNOPE\r\n");
        // The current share is given in lower case; the reference combo shows it exactly as set.
        bench->currentShare = "ibm";
    }
    // Asks the bench for its dialog; the first call opens it, and the load test checks what that
    // opening does.
    Frm_CORR_Auswahl& dialog() { return bench->corrAuswahl(); }
    // Sets the portfolio and then runs the combo's click handler directly, so the dialog reloads
    // Corr_Symbol_List from that list's file.
    void choose(const QString& list) {
        dialog().Combo_Index->setCurrentText(list);
        dialog().Combo_Index_Click();
    }
    // A share of IBM's newest `days` days.
    void writeNewestDays(const QString& name, int days) {
        // Splits on runs of CR or LF and drops empty pieces, so only price lines remain.
        const QStringList ibm = QString::fromUtf8(folder.readFile("DATA/Kurse/IBM.csv"))
                                    .split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts);
        // Files run oldest first, so the last `days` lines are the newest days.
        folder.writeFile("DATA/Kurse/" + name + ".csv", (ibm.mid(ibm.size() - days).join("\r\n") + "\r\n").toUtf8());
    }
    QStringList resultLines() const {
        // The newest result list's text ends in CR LF; the empty last piece is removed.
        QStringList lines = bench->resultLists.back().text.split("\r\n");
        lines.removeLast();
        return lines;
    }
};

}  // namespace

// The message handler is a lambda without captures, so it can be passed as a plain
// QtMessageHandler. It reaches the collected texts through this function-local static list.
QStringList& toolkitWarnings() {
    static QStringList warnings;
    return warnings;
}

TEST_F(CorrelationWindowTest, ItOpensWithoutAToolkitWarning) {
    toolkitWarnings().clear();
    // Every toolkit message raised while the dialog opens is collected; the previous handler is
    // restored straight after.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { toolkitWarnings() << text; });
    dialog();
    qInstallMessageHandler(previous);
    EXPECT_EQ(toolkitWarnings(), QStringList());
}

TEST_F(CorrelationWindowTest, ItsLoadOffersTheDayCountsSharesAndCaretLists) {
    Frm_CORR_Auswahl& window = dialog();
    EXPECT_EQ(window.size(), QSize(656, 566));
    QStringList days;
    for (int i = 0; i < window.Combo_ANZ_TAGE->count(); ++i) days << window.Combo_ANZ_TAGE->itemText(i);
    EXPECT_EQ(days, (QStringList{"50", "100", "200", "500", "1000"}));
    EXPECT_EQ(window.Combo_ANZ_TAGE->currentText(), "200");
    EXPECT_EQ(window.Combo_Symbol->count(), shipped.size());
    EXPECT_EQ(window.Combo_Symbol->currentText(), "ibm");
    QStringList lists;
    for (int i = 0; i < window.Combo_Index->count(); ++i) lists << window.Combo_Index->itemText(i);
    // Only lists whose names start with "^_" are offered. ^_MEINE_FAVORITEN is not written by this
    // fixture, so it already comes with the program folder.
    EXPECT_EQ(lists, (QStringList{"^_ALLE", "^_GEMISCHT", "^_MEINE_FAVORITEN"}));
    EXPECT_EQ(window.Combo_Index->currentText(), "^_ALLE");
    // At opening, the symbol list is read from the first portfolio, ^_ALLE, so it equals every
    // shipped share.
    EXPECT_EQ(window.Corr_Symbol_List, shipped);
    EXPECT_TRUE(window.Option_CORR_1DIM_AKTIEN->isChecked());
    // The period box is hidden in the default one-share run but already holds 14. isVisibleTo
    // checks visibility relative to the window, so it works without showing it.
    EXPECT_FALSE(window.TXT_CORR_PERIODE->isVisibleTo(&window));
    EXPECT_EQ(window.TXT_CORR_PERIODE->text(), "14");
}

TEST_F(CorrelationWindowTest, EachRunShowsItsOwnInputs) {
    Frm_CORR_Auswahl& window = dialog();
    // Each row gives, for one run option, whether the reference share, the portfolio and the
    // period inputs are shown.
    const struct {
        QRadioButton* option;
        bool reference, portfolio, period;
    } rows[] = {{window.Option_CORR_1DIM_AKTIEN, true, true, false},
                {window.Option_CORR_2DIM_AKTIEN, false, true, false},
                {window.Option_CORR_2DIM_INDIKATOREN, true, false, true}};
    for (const auto& row : rows) {
        row.option->click();
        EXPECT_EQ(window.Combo_Symbol->isVisibleTo(&window), row.reference);
        EXPECT_EQ(window.Label_DUM_REF_AKTIE->isVisibleTo(&window), row.reference);
        EXPECT_EQ(window.Combo_Index->isVisibleTo(&window), row.portfolio);
        EXPECT_EQ(window.Label_DUM_REF_PORTFOLIO->isVisibleTo(&window), row.portfolio);
        EXPECT_EQ(window.TXT_CORR_PERIODE->isVisibleTo(&window), row.period);
        EXPECT_EQ(window.LBL_CORR_PERIODE->isVisibleTo(&window), row.period);
    }
}

TEST_F(CorrelationWindowTest, OneShareAgainstAListNamesTheSharesWithoutPricesOnce) {
    choose("^_GEMISCHT");
    // The reference is the fixture's current share, compared against ^_GEMISCHT.
    dialog().CMD_CORR_AUSFÜHREN->click();
    ASSERT_EQ(bench->resultLists.size(), 1u);
    const AnalysesBench::ResultList& list = bench->resultLists.back();
    EXPECT_EQ(list.caption, "Ergebnisse der Korrelation");
    EXPECT_EQ(list.header, "Ergebnis der Korrelation:\r\n 1 = Maximale Übereinstimmung\r\n-1 = Maximale Ungleichheit");
    EXPECT_EQ(list.picture, ResultPicture::Find);
    const QStringList lines = resultLines();
    // Header plus MSFT and ORCL; SAP.DE and NOPE have no lines.
    EXPECT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], analyses::kCorrHeaderShares);
    EXPECT_TRUE(lines[1].startsWith("MSFT,"));
    EXPECT_TRUE(lines[2].startsWith("ORCL,"));
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // The shares without prices are named in one box: after the message text and a CR LF, in list
    // order, joined by ", ".
    EXPECT_EQ(boxes->boxes[0].prompt, bench->texts.Msg_No_Stockquotes_Available_Text + "\r\nSAP.DE, NOPE");
}

TEST_F(CorrelationWindowTest, AListAgainstItselfGivesEveryPairWithTheProgressWindow) {
    dialog().Option_CORR_2DIM_AKTIEN->click();
    dialog().CMD_CORR_AUSFÜHREN->click();
    const qsizetype n = shipped.size();
    // A list of n shares gives n * (n - 1) / 2 pair lines plus the header. Every shipped share has
    // prices, so no box appears.
    EXPECT_EQ(resultLines().size(), 1 + n * (n - 1) / 2);
    EXPECT_EQ(resultLines()[0], analyses::kCorrHeaderPairs);
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(CorrelationWindowTest, TheIndicatorRunChecksItsShareAndPeriod) {
    Frm_CORR_Auswahl& window = dialog();
    window.Option_CORR_2DIM_INDIKATOREN->click();
    // The day count is edited to 100 before the indicator run.
    window.Combo_ANZ_TAGE->setEditText("100");
    window.CMD_CORR_AUSFÜHREN->click();
    EXPECT_EQ(resultLines().size(), 1 + 63 * 62 / 2);
    EXPECT_TRUE(boxes->boxes.empty());

    // A period of 251 is refused.
    window.TXT_CORR_PERIODE->setText("251");
    window.CMD_CORR_AUSFÜHREN->click();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_Wrong_CORR_Periode_Header);
    EXPECT_EQ(boxes->boxes[0].prompt,
              bench->texts.Msg_Wrong_CORR_Periode_Text + "\r\n" + bench->texts.Msg_Wrong_Entry_Text_02);
    // The result window still opens, with the header only.
    EXPECT_EQ(resultLines(), QStringList{analyses::kCorrHeaderIndicators});

    // A typed symbol is a file name or no share at all.
    window.TXT_CORR_PERIODE->setText("14");
    // A path typed as the symbol is not read as a share. The run reports no stock quotes, yet
    // still opens a result list, which makes three lists in all.
    window.Combo_Symbol->setEditText("../DATA/Kurse/MSFT");
    window.CMD_CORR_AUSFÜHREN->click();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].title, bench->texts.Msg_No_Stockquotes_Available_Header);
    EXPECT_EQ(bench->resultLists.size(), 3u);
}

// A share of three days (the newest of IBM) among the 200 days asked for: "N/A" in every
// run's list, where its 3 days were correlated and listed like the others' 200. Each run
// says why, once, as the chart window says it of a share too short for its width; before,
// the "N/A" stood in the list without a word.
TEST_F(CorrelationWindowTest, AShareShorterThanTheDaysAskedForHasNoCoefficient) {
    // SHORT gets only the newest 3 days, and ^_KURZ puts it after two long shares.
    writeNewestDays("SHORT", 3);
    folder.writeFile("DATA/PORTFOLIOS/^_KURZ.List", "IBM\r\nAAPL\r\nSHORT\r\n");
    Frm_CORR_Auswahl& window = dialog();
    choose("^_KURZ");
    ASSERT_EQ(window.Combo_ANZ_TAGE->currentText(), "200");
    // The expected message names the 200 days asked for and SHORT with its 3 days in parentheses.
    const QString why = "Zu wenige Kurstage für den Vergleich über 200 Tage, daher N/A (in Klammern die Kurstage der "
                        "Aktie):\r\nSHORT (3)";
    // Each run must raise exactly one box with this title and text. The box is cleared so the next
    // run starts counting from none.
    const auto saidOnce = [&](const char* run) {
        ASSERT_EQ(boxes->boxes.size(), 1u) << run;
        EXPECT_EQ(boxes->boxes[0].title, "Zu wenige Kursdaten") << run;
        EXPECT_EQ(boxes->boxes[0].prompt, why) << run;
        boxes->boxes.clear();
    };
    QTest::mouseClick(window.CMD_CORR_AUSFÜHREN, Qt::LeftButton);
    QStringList lines = resultLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], "IBM,1.00");
    // The long share against the reference has a coefficient; only SHORT's line is "N/A".
    EXPECT_NE(lines[2].section(u',', 1), "N/A");
    EXPECT_EQ(lines[3], "SHORT,N/A");
    saidOnce("one share against the list");

    window.Option_CORR_2DIM_AKTIEN->click();
    QTest::mouseClick(window.CMD_CORR_AUSFÜHREN, Qt::LeftButton);
    lines = resultLines();
    ASSERT_EQ(lines.size(), 4);
    EXPECT_NE(lines[1].section(u',', 2), "N/A");
    // The pair of the two long shares has a value, while both pairs with SHORT are "N/A", and the
    // box appears only once.
    EXPECT_EQ(lines.mid(2), (QStringList{"IBM,SHORT,N/A", "AAPL,SHORT,N/A"}));
    saidOnce("the list against itself");

    window.Option_CORR_2DIM_INDIKATOREN->click();
    // For indicators of SHORT, every pair in the list lacks a coefficient.
    window.Combo_Symbol->setEditText("SHORT");
    QTest::mouseClick(window.CMD_CORR_AUSFÜHREN, Qt::LeftButton);
    lines = resultLines();
    ASSERT_EQ(lines.size(), 1 + 63 * 62 / 2);
    for (const QString& line : lines.mid(1)) ASSERT_TRUE(line.endsWith(",N/A")) << line.toStdString();
    saidOnce("the indicators");

    // A long share says nothing.
    window.Option_CORR_1DIM_AKTIEN->click();
    // With long shares only, the single box is the one for missing prices (NOPE and SAP.DE), not
    // the too-short message.
    window.Combo_Symbol->setEditText("IBM");
    choose("^_GEMISCHT");
    QTest::mouseClick(window.CMD_CORR_AUSFÜHREN, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, bench->texts.Msg_No_Stockquotes_Available_Header);
}

// A share that has the 200 days, but too few before them for some indicators: those
// indicators' coefficients are "N/A", and the message names them with the share's days.
TEST_F(CorrelationWindowTest, IndicatorsWithoutValuesOnTheDaysComparedAreNamedWithTheSharesDays) {
    // MID holds 215 days: the 200 compared plus 15 before them. Indicators that need more history
    // than that have no values on the compared days.
    writeNewestDays("MID", 215);
    Frm_CORR_Auswahl& window = dialog();
    window.Option_CORR_2DIM_INDIKATOREN->click();
    window.Combo_Symbol->setEditText("MID");
    QTest::mouseClick(window.CMD_CORR_AUSFÜHREN, Qt::LeftButton);
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "Zu wenige Kursdaten");
    const QString prompt = boxes->boxes[0].prompt;
    const QString sentence = "Zu wenige Kurstage für den Vergleich über 200 Tage, daher N/A für diese Indikatoren (in "
                             "Klammern die Kurstage der Aktie):\r\nMID (215): ";
    ASSERT_TRUE(prompt.startsWith(sentence)) << prompt.toStdString();
    // After the fixed sentence come the indicator names, separated by ", ".
    const QStringList named = prompt.mid(sentence.size()).split(", ");
    ASSERT_FALSE(named.isEmpty());
    // Each one named has no coefficient with any other; "CLOSE" (one day back) has some.
    const QStringList lines = resultLines().mid(1);
    for (const QString& name : named) {
        EXPECT_TRUE(analyses::Corr_Indicator_Names().contains(name)) << name.toStdString();
        for (const QString& line : lines) {
            const QStringList fields = line.split(u',');
            // Any line naming an indicator from the message, in either column, must have "N/A" as
            // its coefficient.
            if (fields[0] == name || fields[1] == name) {
                EXPECT_EQ(fields[2], "N/A") << line.toStdString();
            }
        }
    }
    // CLOSE needs just one day, so it is never among the named.
    EXPECT_FALSE(named.contains("CLOSE"));
}

namespace {

// A text typed into the day count (a share against a list) or into the indicator run's
// period, and "Ausführen": the run over the number the text reads as, or the one message
// naming the box and no run.
enum class Ran { With, NotANumber, Empty };
struct CorrelationBoxCase {
    // When true, the text goes into the day-count combo for the one-share run; when false, into
    // the indicator run's period box.
    bool dayCount;  // typed into Combo_ANZ_TAGE, else into TXT_CORR_PERIODE
    const char* typed;
    // The expected outcome: a run, a not-a-number message or an empty-box message.
    Ran ran;
    // The number the run must use when ran is Ran::With; otherwise 0.
    int value;
    bool pasted = false;  // pasted with Ctrl+V instead of typed
};

// A day count takes whole numbers only. Leading zeros and blanks are allowed, and "1.000" and
// "1,000" read as a thousand. Decimals in either convention, signs, exponents and letters are
// refused, in both boxes.
const CorrelationBoxCase kCorrelationBoxCases[] = {
    {true, "100", Ran::With, 100},
    {true, "0050", Ran::With, 50},
    {true, " 60 ", Ran::With, 60, true},
    {true, "10,5", Ran::NotANumber, 0},
    {true, "10.5", Ran::NotANumber, 0},
    {true, "1.000,5", Ran::NotANumber, 0},
    {true, "1,000.5", Ran::NotANumber, 0},
    {true, "1.000", Ran::With, 1000},  // a thousand
    {true, "1,000", Ran::With, 1000},
    {true, "-5", Ran::NotANumber, 0},
    {true, "1e3", Ran::NotANumber, 0},
    {true, "12a3", Ran::NotANumber, 0},
    {true, "", Ran::Empty, 0},
    {false, "20", Ran::With, 20},
    {false, "10,5", Ran::NotANumber, 0},
    {false, "10.5", Ran::NotANumber, 0, true},
    {false, "1.000,5", Ran::NotANumber, 0},
    {false, "1,000.5", Ran::NotANumber, 0},
    {false, "-5", Ran::NotANumber, 0},
    {false, "1e3", Ran::NotANumber, 0},
    {false, "12a3", Ran::NotANumber, 0},
    {false, "", Ran::Empty, 0},
};

}  // namespace

// Before, the boxes were read by their leading number: "10,5" days ran over 10 days,
// "1e3" over 1, "12a3" over 12, and the period box dropped every key but the digits.
TEST_F(CorrelationWindowTest, EachRunUsesTheNumberItsBoxesReadAsOrNamesTheBox) {
    // A three-share list keeps each accepted run short.
    folder.writeFile("DATA/PORTFOLIOS/^_DREI.List", (shipped.mid(0, 3).join("\r\n") + "\r\n").toUtf8());
    Frm_CORR_Auswahl& window = dialog();
    for (const CorrelationBoxCase& c : kCorrelationBoxCases) {
        const std::string what = std::string(c.dayCount ? "days" : "period") + " \"" + c.typed + "\"";
        // The progress window of the run before was the active one: the user clicks back.
        testsupport::activateShown(window);
        (c.dayCount ? window.Option_CORR_1DIM_AKTIEN : window.Option_CORR_2DIM_INDIKATOREN)->click();
        choose("^_DREI");
        // The other inputs are reset on every case. Day cases start from 200; period cases use 50
        // days and period 14 before the typed text replaces one box.
        window.Combo_ANZ_TAGE->setEditText(c.dayCount ? "200" : "50");
        window.TXT_CORR_PERIODE->setText("14");
        // The cast gives both branches of the conditional a common QWidget* type.
        QWidget* box = c.dayCount ? static_cast<QWidget*>(window.Combo_ANZ_TAGE) : window.TXT_CORR_PERIODE;
        QWidget* focused = testsupport::focusInto(box);
        // Typing only lands in the box if focus actually reached it.
        ASSERT_EQ(focused, box) << what;
        testsupport::typeOrPasteOver(focused, QString::fromUtf8(c.typed), c.pasted);
        // The box must hold exactly what was typed or pasted, so refusal happens at the click, not
        // by dropping keys.
        ASSERT_EQ(c.dayCount ? window.Combo_ANZ_TAGE->currentText() : window.TXT_CORR_PERIODE->text(),
                  QString::fromUtf8(c.typed))
            << what;
        boxes->boxes.clear();
        // Counting the result lists shows whether the click started a run.
        const std::size_t listsBefore = bench->resultLists.size();
        QTest::mouseClick(window.CMD_CORR_AUSFÜHREN, Qt::LeftButton);

        if (c.ran == Ran::With) {
            EXPECT_TRUE(boxes->boxes.empty()) << what;
            ASSERT_EQ(bench->resultLists.size(), listsBefore + 1) << what;
            // Builds the request the dialog is expected to use and compares its text with what the
            // dialog showed. The reference goes through Corr_Symbol, as the combo text does.
            analyses::CorrelationRequest request;
            request.programFolder = bench->files.App_Path();
            request.symbols = window.Corr_Symbol_List;
            request.reference = analyses::Corr_Symbol(window.Combo_Symbol->currentText());
            // A day case runs with the typed day count and period 14; a period case runs with 50
            // days and the typed period.
            request.days = c.dayCount ? c.value : 50;
            request.period = c.dayCount ? 14 : c.value;
            request.user = bench->engine;
            const analyses::CorrelationRun run = c.dayCount ? analyses::Run_Corr_1Dim_Shares(request)
                                                            : analyses::Run_Corr_2Dim_Indicators(request);
            EXPECT_EQ(bench->resultLists.back().text, run.Corr_Result_Text) << what;
            continue;
        }
        ASSERT_EQ(boxes->boxes.size(), 1u) << what;
        // The box's label text is the name the message uses for it.
        const QString name = (c.dayCount ? window.Label_DUM_ANZ_TAGE : window.LBL_CORR_PERIODE)->text();
        EXPECT_EQ(boxes->boxes[0].prompt,
                  c.ran == Ran::Empty ? Box_Empty_Prompt(bench->texts, name)
                                      : Box_Not_A_Number_Prompt(bench->texts, name, QString::fromUtf8(c.typed),
                                                                platform::BoxNumberForm::Whole))
            << what;
        // A refused entry opens no result list.
        EXPECT_EQ(bench->resultLists.size(), listsBefore) << what;
    }
}

TEST_F(CorrelationWindowTest, APortfolioWithoutAListKeepsTheListItHad) {
    Frm_CORR_Auswahl& window = dialog();
    choose("^_GEMISCHT");
    const QStringList before = window.Corr_Symbol_List;
    EXPECT_EQ(before, (QStringList{"MSFT", "SAP.DE", "ORCL", "NOPE"}));
    // Removing ^_ALLE's file while it is still offered leaves a portfolio without a list file.
    QFile::remove(folder.programPath() + "/DATA/PORTFOLIOS/^_ALLE.List");
    choose("^_ALLE");
    ASSERT_EQ(boxes->boxes.size(), 1u);
    // The message wraps the portfolio name between two texts.
    EXPECT_EQ(boxes->boxes[0].prompt,
              bench->texts.Msg_No_File_For_Index_Text_01 + "^_ALLE" + bench->texts.Msg_No_File_For_Index_Text_02);
    // The symbols from ^_GEMISCHT stay in place rather than being cleared.
    EXPECT_EQ(window.Corr_Symbol_List, before);
}

TEST_F(CorrelationWindowTest, TheTextsComeFromTheLanguageFile) {
    // The dialog's text table has 10 keys, and every key must find its widget in the dialog.
    EXPECT_EQ(Frm_CORR_Auswahl_Text_Table().keys.size(), 10u);
    EXPECT_TRUE(localisation::missingTextTargets(dialog(), Frm_CORR_Auswahl_Text_Table()).isEmpty())
        << qPrintable(localisation::missingTextTargets(dialog(), Frm_CORR_Auswahl_Text_Table()).join(", "));
    // Both language files must hold each key under [FRM_CORR_AUSWAHL], and no value may be blank.
    for (const char* code : {"GER", "ENG"}) {
        const QString text = bench->files.Read_Whole_File(folder.programPath() +
                                                          QStringLiteral("/Localization/Language_%1.txt").arg(code));
        for (const localisation::WindowTextKey& key : Frm_CORR_Auswahl_Text_Table().keys) {
            const std::optional<QString> value = Language_Lookup(text, "[FRM_CORR_AUSWAHL]", key.key);
            ASSERT_TRUE(value.has_value()) << code << " " << qPrintable(key.key);
            EXPECT_FALSE(value->trimmed().isEmpty()) << code << " " << qPrintable(key.key);
        }
    }
    // Cancel closes the dialog and the bench drops it, so the next dialog() builds a new one after
    // the English texts are loaded. This shows the texts are applied when the dialog is created.
    dialog().CMD_CANCEL->click();
    EXPECT_FALSE(bench->hasCorrAuswahl());
    bench->texts.Load_Language("ENG");
    EXPECT_EQ(dialog().windowTitle(), "Correlation (finding similarities) of stocks or indicators");
    EXPECT_EQ(dialog().CMD_CORR_AUSFÜHREN->text(), "Run");
    EXPECT_EQ(dialog().Label_DUM_REF_PORTFOLIO->text(), "Compare with portfolio");
}
