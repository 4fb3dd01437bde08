// The screener in the whole program: the main window's filter command opens it with the
// current portfolio, a run over a dozen fixture shares with RSI on leaves the shown share
// and the program's engine alone, its list shows in the shared result window, a cancel
// from the progress window stops it, and the saved result becomes the main window's
// current portfolio.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include "ProgramFixture.h"
#include "indicators/IndicatorEngine.h"
#include "marketdata/PriceFiles.h"
#include "platform/gui/Frm_STATUS.h"
#include "screener/gui/CountLabel.h"
#include "screener/gui/Frm_FILTER.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

namespace {

const QStringList kShares{"ADBE", "AMD", "CSCO", "EOG", "HPQ", "IBM", "INTC", "MSFT", "NVDA", "ORCL", "QCOM", "TXN"};

struct ScreenerInProgram : ::testing::Test, ProgramFixture {
    ScreenerInProgram() {
        for (const QString& symbol : kShares) {
            QFile file(testsupport::testDataPath("SCREENER/Kurse/" + symbol + ".csv"));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            folder.writeFile("DATA/Kurse/" + symbol + ".csv", file.readAll());
        }
        folder.writeFile("DATA/PORTFOLIOS/^SCREEN.List", (kShares.join("\r\n") + "\r\n").toUtf8());
    }

    // The screener opened from the main window with ^SCREEN current, RSI alone switched on.
    Frm_FILTER& openWithRsi(Frm_MAIN& window) {
        window.Label_PortfolioName->setText("^SCREEN");
        window.IMG_FILTER_Click();
        Frm_FILTER& screener = context().filter();
        screener.Check_AKTIEN_ALTER->setChecked(false);
        screener.CHK_ALL_FUNDAMENTALDATEN->click();
        screener.CHK_ALL_INDIKATOR->click();
        screener.Check_RSI->setChecked(true);
        screener.Combo_RSI_Größer_als->setEditText("50");
        screener.Combo_RSI_Kleiner_als->setEditText("100");
        return screener;
    }

    // The shares whose RSI of the newest day lies strictly between 50 and 100, computed
    // here over each share's whole history.
    QStringList expectedRsiShares(int period) {
        PriceSeries prices;
        marketdata::PriceFileBytes bytes;
        IndicatorEngine engine(prices);
        QStringList passing;
        for (const QString& symbol : kShares) {
            marketdata::loadWholeHistory(context().priceFiles.Price_File_Path_For(symbol), prices, bytes);
            prices.Analysis_Days = prices.Days_Loaded;
            engine.Calc_RSI_SRSI(period);
            if (engine.RSI_Series[1] > 50.0f && engine.RSI_Series[1] < 100.0f) passing << symbol;
        }
        return passing;
    }
};

}  // namespace

TEST_F(ScreenerInProgram, ARunWithRsiFromTheMainWindowAndItsSavedResult) {
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    AppContext& app = context();
    const int shownDays = app.prices.Days_Loaded;
    const double shownClose = app.prices.Close_Series[1];
    const float programRsi = app.engine.RSI_Series[1];

    Frm_FILTER& screener = openWithRsi(window);
    EXPECT_TRUE(screener.isVisible());
    EXPECT_EQ(screener.Combo_Index->currentText(), "^SCREEN");
    screener.CMD_FILTER->click();

    const QStringList expected = expectedRsiShares(screener.RSI_Slider->value());
    ASSERT_FALSE(expected.isEmpty());
    ASSERT_LT(expected.size(), kShares.size());
    EXPECT_EQ(app.screener.results.RSI_Pass.Symbols, expected);
    EXPECT_EQ(app.screener.results.Filter_Working_List, expected);
    EXPECT_EQ(screener.Label_Alter_INPUT->text(), "12");
    EXPECT_EQ(screener.Label_RSI_OUTPUT->text(), QString::number(expected.size()));
    EXPECT_EQ(screener.Label_count_RSI->text(), QString::number(12 - expected.size()));
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), "12");
    EXPECT_TRUE(app.status().isHidden());
    // The share on screen and the program's engine are the run's no more than before.
    EXPECT_EQ(app.prices.Days_Loaded, shownDays);
    EXPECT_EQ(app.prices.Close_Series[1], shownClose);
    EXPECT_EQ(app.engine.RSI_Series[1], programRsi);

    screener.Label_RSI_OUTPUT->clicked();
    Frm_FILTER_ERGEBNIS& list = app.filterErgebnis();
    EXPECT_TRUE(list.isVisible());
    ASSERT_EQ(list.ListView1->topLevelItemCount(), expected.size());
    EXPECT_EQ(list.ListView1->topLevelItem(0)->text(0), expected[0]);

    screener.CMD_ERGEBNIS_UEBERNEHMEN->click();
    EXPECT_FALSE(app.hasFilter());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window.Label_PortfolioName->text(), "^_FILTER_RESULT");
    EXPECT_EQ(window.Label_AMT_STOCKS->text(), QString::number(expected.size()));
    EXPECT_EQ(app.shell.Current_Portfolio_Name, "^_FILTER_RESULT");
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List"), (expected.join("\r\n") + "\r\n").toUtf8());
    bool inTree = false;
    for (int k = 0; k < window.TreeView_Portfolio->topLevelItemCount(); ++k)
        inTree = inTree || window.TreeView_Portfolio->topLevelItem(k)->text(0) == "^_FILTER_RESULT";
    EXPECT_TRUE(inTree);

    // The next opening sets the window up anew, while the results stay.
    window.IMG_FILTER_Click();
    EXPECT_EQ(app.filter().Label_RSI_OUTPUT->text(), "0");
    EXPECT_EQ(app.screener.results.RSI_Pass.Symbols, expected);
}

TEST_F(ScreenerInProgram, TheProgressWindowsCancelStopsTheRun) {
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    AppContext& app = context();
    Frm_FILTER& screener = openWithRsi(window);
    Frm_STATUS& status = app.status();
    QTimer::singleShot(0, status.CMD_Abbrechen, [&status] { status.CMD_Abbrechen->click(); });
    screener.CMD_FILTER->click();
    EXPECT_FALSE(app.screener.results.Last_Run_Complete);
    EXPECT_TRUE(app.screener.results.Filter_Working_List.isEmpty());
    EXPECT_EQ(screener.Label_RSI_OUTPUT->text(), "0");
    EXPECT_TRUE(screener.CMD_FILTER->isEnabled());
    EXPECT_TRUE(status.isHidden());

    // Nothing was filtered: saving asks before it replaces the last result.
    folder.writeFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List", "OLD\r\n");
    boxes->answers = {7};
    screener.CMD_ERGEBNIS_UEBERNEHMEN->click();
    EXPECT_EQ(folder.readFile("DATA/PORTFOLIOS/^_FILTER_RESULT.List"), "OLD\r\n");
    EXPECT_TRUE(app.hasFilter());
}
