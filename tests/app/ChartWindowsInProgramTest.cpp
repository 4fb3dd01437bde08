// The chart windows inside the whole program: what they reach through the main window, and
// the companion windows the application opens for them.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "ProgramFixture.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/NumberText.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "screener/gui/Frm_FILTER_ERGEBNIS.h"

namespace {

struct ChartWindowsInProgramTest : ::testing::Test, ProgramFixture {
    ChartWindowsInProgramTest() { context(); }
    FRM_CHART& chart() { return app->chart(); }
};

}  // namespace

TEST_F(ChartWindowsInProgramTest, TheSectorLabelOpensTheLastSectorListNamingTheIndustry) {
    folder.writeFile("DATA/SECTORS/ENERGY/Oil.List", "XOM\r\n");
    folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software.List", "MSFT\r\nORCL\r\n");
    folder.writeFile("DATA/SECTORS/TECHNOLOGY/Software_Services.List", "ACN\r\n");
    Frm_MAIN& main = app->main();
    main.Fill_TreeView_Portfolio();
    const auto click = [this] {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(chart().Label_Branche, &release);
    };
    for (const char* none : {"N/A", "software", "Bergbau"}) {
        chart().Label_Branche->setText(none);
        click();
        EXPECT_EQ(main.TreeView_Portfolio->currentItem(), nullptr) << none;
    }
    chart().Label_Branche->setText("Software");
    click();
    const QTreeWidgetItem* node = main.TreeView_Portfolio->currentItem();
    ASSERT_NE(node, nullptr);
    // The last list whose name holds the industry, opened by the node's path in the tree.
    EXPECT_EQ(Frm_MAIN::Node_Full_Path(node), "SECTORS\\TECHNOLOGY\\Software_Services");
    EXPECT_EQ(main.Label_PortfolioName->text(), "SECTORS\\TECHNOLOGY\\Software_Services");
    EXPECT_EQ(app->portfolios.Portfolio_Symbols, QStringList{"ACN"});
    EXPECT_TRUE(boxes->boxes.empty());
}


TEST_F(ChartWindowsInProgramTest, TheCompanionWindowsOpenFromTheChartAndTheMainWindow) {
    Frm_MAIN& main = app->main();
    main.Label_AktienSymbol->setText("NVDA");
    chart().show();
    chart().resize(775, 450);
    app->shareDisplay().Show_Stock("NVDA");
    ASSERT_EQ(app->prices.Stock_Loaded_Flag, 1);

    chart().CMD_Tageskurse->click();
    EXPECT_TRUE(app->werte().isVisible());
    EXPECT_EQ(app->werte().ListView1->topLevelItemCount(), 504);
    main.MENU_Aktienkurse_anzeigen->trigger();
    EXPECT_TRUE(app->month().isVisible());
    chart().CMD_Candlestick->click();
    FRM_CANDLESTICK& candles = app->candlestick();
    EXPECT_TRUE(candles.isVisible());
    // The search's hits in the shared result window.
    candles.CMD_BULLS_ALL->click();
    candles.CMD_Calc->click();
    ASSERT_TRUE(app->hasFilterErgebnis());
    EXPECT_TRUE(app->filterErgebnis().isVisible());
    EXPECT_GT(app->filterErgebnis().ListView1->topLevelItemCount(), 0);
    EXPECT_EQ(app->filterErgebnis().ListView1->headerItem()->text(0).trimmed(), "TYP");
    EXPECT_TRUE(boxes->boxes.empty());
}

// The daily values window's column titles after a start with the language setting given.
static QStringList dailyValuesTitles(ProgramFixture& program, const char* language) {
    if (language) program.context().settings.Save_Setting("_Programm", "Sprache", language);
    EXPECT_TRUE(program.main().Form_Load());
    FRM_WERTE& werte = program.app->werte();
    werte.Open();
    QStringList titles;
    for (int k = 0; k < werte.ListView1->columnCount(); ++k) titles << werte.ListView1->headerItem()->text(k);
    return titles;
}

TEST_F(ChartWindowsInProgramTest, WithNoLanguageStoredTheDailyValuesColumnsAreGermanAsTheWholeInterface) {
    EXPECT_EQ(dailyValuesTitles(*this, nullptr),
              QStringList({"Datum", "Kurs", "+/-", "%", "Volumen", QString::fromUtf8("Eröffnung"), "Tief", "Hoch"}));
}

TEST_F(ChartWindowsInProgramTest, TheDailyValuesColumnsFollowTheStoredLanguage) {
    EXPECT_EQ(dailyValuesTitles(*this, "english"),
              QStringList({"Date", "Quote", "+/-", "%", "Volume", "Open", "Low", "High"}));
}

TEST_F(ChartWindowsInProgramTest, TheMonthViewLeavesTheShownSharesPrices) {
    // A click in the tree shows the new share before it becomes the chosen one; the open
    // month view then reloads. What the chart shows after it (the levels table, the
    // series every later drawing reads) must be the new share's, and so must the month.
    Frm_MAIN& main = app->main();
    chart().show();
    chart().resize(775, 450);
    const auto levelsOf = [&](const QString& symbol) {
        main.Label_AktienSymbol->setText(symbol);
        app->shareDisplay().Show_Stock(symbol);
        return QStringList{chart().Label_DON_OBEN->text(), chart().Label_R1->text(), chart().Label_BOL_2S_M->text()};
    };
    const QStringList msft = levelsOf("MSFT");
    const auto msftClose = app->prices.Close_Series[1];
    levelsOf("NVDA");
    app->month().Open_For("Mar21");
    ASSERT_TRUE(app->month().isVisible());

    app->shareDisplay().Show_Stock("MSFT");  // the tree's order: shown, then chosen
    main.Label_AktienSymbol->setText("MSFT");
    EXPECT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    EXPECT_EQ(app->prices.Close_Series[1], msftClose);
    EXPECT_EQ(QStringList({chart().Label_DON_OBEN->text(), chart().Label_R1->text(), chart().Label_BOL_2S_M->text()}),
              msft);
    // A month chosen in the view shows the share's closes.
    app->month().Open_For("Mar21");
    EXPECT_EQ(app->month().Label_Tageswert[31]->text(), "236");  // 235.77
    EXPECT_EQ(app->prices.Close_Series[1], msftClose);
}

TEST_F(ChartWindowsInProgramTest, TheShareShownAtStartUpAnswersTheMouse) {
    // The start draws the share chosen last: its cross-hair and its date markers work
    // from the first move on, not only after another share was chosen.
    app->settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    ASSERT_TRUE(main().Form_Load());
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    PictureBox* box = chart().Aktien_Chart;
    const QPointF at(box->width() / 2, box->height() / 2);
    QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &move);
    EXPECT_FALSE(chart().Label_Chart_Moving_Y_Value->text().isEmpty());
    EXPECT_TRUE(chart().Label_Chart_Moving_Y_Value->isVisibleTo(&chart()));
}

// The cross-hair read out MSFT's day; the search then shows ORCL. The readout block kept
// MSFT's values (its close 127.13 of 2019/05/10) beside ORCL's chart. A readout belongs to
// the share drawn: it goes with the share it was read from, and the next move reads out
// the new one.
TEST_F(ChartWindowsInProgramTest, AShareFoundBySearchLeavesNoReadoutOfTheShareBefore) {
    app->settings.Save_Setting("Portfolio", "Portfolio_Last_Stock_Show", "MSFT");
    Frm_MAIN& window = main();
    ASSERT_TRUE(window.Form_Load());
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "MSFT");
    app->indikator().Combo_Indikatoren->setEditText("RSI");
    PictureBox* box = chart().Aktien_Chart;
    const QPointF at(box->width() / 2, box->height() / 2);
    const auto hover = [&] {
        QMouseEvent move(QEvent::MouseMove, at, box->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &move);
    };
    QLabel* const values[] = {chart().Label_Chart_Kurs_date,      chart().Label_Chart_Kurs,
                              chart().Label_Chart_Kurs_diff,      chart().Label_Chart_Kurs_pct,
                              chart().Label_Chart_Kurs_Dayhigh,   chart().Label_Chart_Kurs_Daylow,
                              chart().Label_Chart_Kurs_DayOpen,   chart().Label_Chart_Kurs_Volumen,
                              chart().Label_Chart_Moving_Y_Value, app->indikator().Label_Indikator_Wert};
    const auto readout = [&] {
        QStringList texts;
        for (const QLabel* l : values) texts << l->text();
        return texts;
    };
    hover();
    const QStringList msft = readout();
    for (const QString& text : msft) ASSERT_FALSE(text.isEmpty()) << msft.join(" | ").toStdString();
    const int day = box->width() - static_cast<int>(at.x());
    ASSERT_EQ(chart().Label_Chart_Kurs_date->text(), QString::fromStdString(app->prices.Date_Series[day]));

    window.CMD_SEARCH->click();
    ASSERT_TRUE(app->hasSuchen());
    app->suchen().Option_SUCHKRITERIUM[1]->setChecked(true);
    app->suchen().Suchtext->setText("ORCL");
    app->suchen().CMD_Search->click();
    ASSERT_EQ(app->shareDisplay().Shown_Share(), "ORCL");
    for (const QString& text : readout()) EXPECT_TRUE(text.isEmpty()) << text.toStdString();
    EXPECT_FALSE(chart().Line_Kurs->isVisible());
    EXPECT_FALSE(app->indikator().Line_Indikator->isVisible());

    // The next move reads out ORCL's day.
    hover();
    EXPECT_EQ(chart().Label_Chart_Kurs_date->text(), QString::fromStdString(app->prices.Date_Series[day]));
    EXPECT_EQ(chart().Label_Chart_Kurs->text(),
              QString::fromStdString(platform::formatPattern(app->prices.Close_Series[day], "##0.00")));
    EXPECT_NE(readout(), msft);
}

TEST_F(ChartWindowsInProgramTest, AtTheFirstStartBothWindowsLieWhollyOnTheScreen) {
    // The designed places put the indicator window below the chart window, beyond the
    // bottom of a small screen (the offscreen platform's 800 x 600 pixels, as a laptop's
    // 1366 x 768): once they are on the screen, their frames lie wholly on it.
    Frm_MAIN& main = app->main();
    main.End_Program = [] {};
    ASSERT_TRUE(main.Form_Load());
    testsupport::processEventsFor(200);
    const QRect area = platform::availableScreenArea(&chart());
    for (const QWidget* window :
         {static_cast<const QWidget*>(&chart()), static_cast<const QWidget*>(&app->indikator())}) {
        const QRect frame = window->frameGeometry();
        EXPECT_GT(frame.height(), window->height()) << window->objectName().toStdString();
        if (frame.width() <= area.width())
            EXPECT_TRUE(area.contains(frame)) << window->objectName().toStdString();
        else
            EXPECT_EQ(frame.left(), area.left()) << window->objectName().toStdString();
        EXPECT_GE(frame.top(), area.top()) << window->objectName().toStdString();
        EXPECT_LE(frame.bottom(), area.bottom()) << window->objectName().toStdString();
    }
    // The indicator window leaves the chart's upper part free.
    EXPECT_GE(app->indikator().frameGeometry().top() - chart().frameGeometry().top(), 100);
}
