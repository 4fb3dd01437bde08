// The windows' one-line texts fit their controls, in German and in English: no caption,
// label or button text is cut off, and no box of numbers changes a number typed into it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <functional>

#include "ProgramFixture.h"
#include "analyses/gui/FRM_TRADING_MAP.h"
#include "analyses/gui/Frm_CORR_Auswahl.h"
#include "analyses/gui/Frm_INDICATOR_DASHBOARD.h"
#include "analyses/gui/Frm_OPTIMIERUNG.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/ShareDisplay.h"
#include "depot/gui/FRM_POS_SIZE.h"
#include "depot/gui/Frm_DEPOT_ADD_AKTIE.h"
#include "depot/gui/Frm_DEPOT_LISTE.h"
#include "depot/gui/Frm_DEPOT_SUB_AKTIE.h"
#include "depot/gui/Frm_WATCHLISTE.h"
#include "depot/gui/Frm_WATCHLISTE_ADD_STOCK.h"
#include "app/PortfolioWindows.h"
#include "marketdata/gui/Frm_UPDATE_KVESKA.h"
#include "screener/gui/Frm_FILTER.h"
#include "shell/LanguageTexts.h"
#include "shell/gui/CaptionLine.h"
#include "shell/gui/Frm_PRGINFO.h"
#include "shell/gui/Frm_SETTINGS.h"
#include "shell/gui/Frm_SUCHEN.h"
#include "support/CutOffTexts.h"
#include "tradingsystems/gui/Frm_SIMULATION.h"
#include "tradingsystems/gui/Frm_SIM_OPT.h"

namespace {

// Every editable combo box of the window shows the longest of its items.
QWidget& withLongestItems(QWidget& window) {
    // Runs once for each combo box anywhere under the window, nested ones included.
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        // Only an editable box has an edit text to set.
        if (!box->isEditable()) continue;
        QString longest;
        for (int i = 0; i < box->count(); ++i)
            if (box->itemText(i).size() > longest.size()) longest = box->itemText(i);
        // A box with no items, or only empty ones, is left as it is.
        if (!longest.isEmpty()) box->setEditText(longest);
    }
    // Returns the same window, so the call can stand in the table of windows to open.
    return window;
}

// The box lists numbers only (periods, day counts, thresholds).
bool listsNumbers(const QComboBox& box) {
    // An empty box counts as not listing numbers, so its completer is never checked.
    if (box.count() == 0) return false;
    for (int i = 0; i < box.count(); ++i) {
        bool number = false;
        box.itemText(i).toDouble(&number);
        if (!number) return false;
    }
    return true;
}

// Runs once per language name given by the instantiation at the end. ProgramFixture supplies
// context(), main() and app.
struct WindowTextsFitTest : ::testing::TestWithParam<const char*>, ProgramFixture {};

}  // namespace

TEST_P(WindowTextsFitTest, NoTextIsCutOff) {
    context();
    Frm_MAIN& window = main();
    // The main window must load before the chosen language's texts are loaded over it.
    ASSERT_TRUE(window.Form_Load());
    app->texts.Load_Language_For_Name(GetParam());
    window.Label_AktienSymbol->setText("MSFT");
    // Windows that show the current share then show MSFT.
    app->shareDisplay().Show_Stock("MSFT");
    const auto withNameLine = [&](const QString& line) -> QWidget& {
        // The single-share window is shared, so each status text set here replaces the one before.
        // Every entry using this checks just its own line.
        Frm_RT_SINGLE_STOCK& single = app->rtSingleStock();
        single.Label_FULLNAME->setText(line);
        return single;
    };
    // What a row of the board says where its share's name would stand when the service
    // answered the share with an error or with nothing.
    const auto withRowNames = [&](const QString& first, const QString& second) -> QWidget& {
        Frm_REALTIME& board = app->realtime();
        // Only the first two rows get texts. The remaining rows keep whatever they showed.
        board.Label_Name[0]->setText(first);
        board.Label_Name[1]->setText(second);
        return board;
    };
    // Each entry opens or prepares its window only when the loop reaches it. The windows come from
    // app and are reused, so a click made by one entry (the screener's age or price option) is
    // still in effect for the entries after it.
    const std::pair<const char*, std::function<QWidget&()>> windows[] = {
        {"main", [&]() -> QWidget& { return window; }},
        {"chart", [&]() -> QWidget& { return app->chart(); }},
        {"indicator", [&]() -> QWidget& { return app->indikator(); }},
        {"simulation", [&]() -> QWidget& { return app->simulation(); }},
        // After a run its result tabs name the share beside their captions.
        {"simulation, after a run",
         [&]() -> QWidget& {
             Frm_SIMULATION& simulation = app->simulation();
             // A period of 400 with the chart display off, then a run. Its result tabs must then
             // end with the share's symbol.
             simulation.Text_Analyse_Zeitraum->setText("400");
             simulation.Check_SHOW_IN_CHART->setChecked(false);
             simulation.CMD_Start->click();
             EXPECT_TRUE(simulation.Label_DUM_TRADING_HISTORY->text().endsWith(" MSFT")) << GetParam();
             return simulation;
         }},
        {"optimiser", [&]() -> QWidget& { return app->simOpt(); }},
        {"depot list", [&]() -> QWidget& { return app->depotListe(); }},
        {"buy", [&]() -> QWidget& { return app->depotAddAktie(); }},
        {"watchlist", [&]() -> QWidget& { return app->watchliste(); }},
        {"watchlist add", [&]() -> QWidget& { return app->watchlisteAddStock(); }},
        {"position sizing", [&]() -> QWidget& { return app->posSize(); }},
        {"screener", [&]() -> QWidget& { return app->filter(); }},
        {"screener, age by date",
         [&]() -> QWidget& {
             // The click toggles the check box, so this entry sees the opposite of the box's state
             // before it.
             app->filter().Check_Alter_Absolut->click();
             return app->filter();
         }},
        {"settings", [&]() -> QWidget& { return app->settingsDialog(); }},
        {"search", [&]() -> QWidget& { return app->suchen(); }},
        {"about", [&]() -> QWidget& { return app->prgInfo(); }},
        {"update", [&]() -> QWidget& { return app->updateKveska(); }},
        {"3D view", [&]() -> QWidget& { app->view3D().Open(); return app->view3D(); }},
        {"daily values", [&]() -> QWidget& { app->werte().Open(); return app->werte(); }},
        {"month", [&]() -> QWidget& { app->month().Open(); return app->month(); }},
        {"candlesticks", [&]() -> QWidget& { app->candlestick().Open(); return app->candlestick(); }},
        {"trading map", [&]() -> QWidget& { return app->tradingMap(); }},
        {"optimizer", [&]() -> QWidget& { return app->optimierung(); }},
        {"dashboard", [&]() -> QWidget& { return app->dashboard(); }},
        {"dashboard, longest names", [&]() -> QWidget& { return withLongestItems(app->dashboard()); }},
        {"screener, longest items", [&]() -> QWidget& { return withLongestItems(app->filter()); }},
        {"screener, absolute prices",
         [&]() -> QWidget& {
             // Selects the second of the price-filter options.
             app->filter().Option_KURS_FILTER[1]->click();
             return app->filter();
         }},
        {"correlations of indicators",
         [&]() -> QWidget& {
             app->corrAuswahl().Option_CORR_2DIM_INDIKATOREN->click();
             return app->corrAuswahl();
         }},
        {"correlations", [&]() -> QWidget& { return app->corrAuswahl(); }},
        {"portfolio selection", [&]() -> QWidget& { return app->portfolioAuswahl(); }},
        {"portfolio table", [&]() -> QWidget& { return app->portfolioListe(); }},
        {"realtime board", [&]() -> QWidget& { return app->realtime(); }},
        {"realtime board, rows the service gave no quote",
         [&]() -> QWidget& {
             // Error status text followed by a sample status code in the first row, and the
             // no-answer text in the second.
             return withRowNames(app->texts.Txt_Realtime_Row_Error_Status + "503",
                                 app->texts.Txt_Realtime_Row_No_Answer);
         }},
        {"realtime share", [&]() -> QWidget& { return app->rtSingleStock(); }},
        // What its name line says while a tick waits and after its ticks stopped.
        {"realtime share, asking", [&]() -> QWidget& { return withNameLine(app->texts.Txt_Check_Current_Stockquote); }},
        {"realtime share, no answer",
         [&]() -> QWidget& { return withNameLine(app->texts.Txt_Realtime_Single_No_Answer); }},
        {"realtime share, no connection",
         [&]() -> QWidget& { return withNameLine(app->texts.Txt_Realtime_Single_No_Connection); }},
        {"realtime share, an error answer",
         [&]() -> QWidget& { return withNameLine(app->texts.Txt_Realtime_Row_Error_Status + "503"); }},
        {"realtime share, no answer for its share",
         [&]() -> QWidget& { return withNameLine(app->texts.Txt_Realtime_Row_No_Answer); }},
        {"tile map", [&]() -> QWidget& { return app->portfolioHeatmap(); }},
    };
    for (const auto& [name, open] : windows) {
        // Runs the entry's preparation and gets the window to inspect.
        QWidget& w = open();
        // Shown, so its layout gives the controls their real sizes before they are measured.
        w.show();
        // Every page of every tab control.
        QStringList cut = testsupport::cutOffTexts(w);
        for (QTabWidget* tabs : w.findChildren<QTabWidget*>())
            for (int page = 0; page < tabs->count(); ++page) {
                // Each page is made current in turn and measured again. The last page stays
                // current afterwards.
                tabs->setCurrentIndex(page);
                cut += testsupport::cutOffTexts(w);
            }
        // Controls outside the tab pages are reported once per page visited, so repeats are
        // dropped.
        cut.removeDuplicates();
        // The caption line under the function pictures draws its blanks narrower than the
        // font's: the line as drawn fits.
        for (const CaptionLine* line : w.findChildren<CaptionLine*>()) {
            // Drops the generic reports for this line, matched by its object name followed by a
            // space, and judges it by its drawn width instead.
            cut.removeIf([&](const QString& entry) { return entry.startsWith(line->objectName() + u' '); });
            if (line->drawnWidth() > line->width())
                cut << line->objectName() + " '" + line->text() + "' drawn " + QString::number(line->drawnWidth()) +
                           " > " + QString::number(line->width());
        }
        // The correlation options wrap their long captions over the lines of their box: all
        // of those lines fit its height.
        for (const QRadioButton* option : w.findChildren<QRadioButton*>()) {
            // Only wrapping options get this height check. Other radio buttons keep their generic
            // report.
            if (!dynamic_cast<const analysesgui::WrappingOption*>(option)) continue;
            cut.removeIf([&](const QString& line) { return line.startsWith(option->objectName() + u' '); });
            // The space left for text: the option's width minus the indicator and a further 6
            // pixels. For example, a width of 200 with a 13-pixel indicator leaves 181.
            const int textWidth =
                option->width() - option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) - 6;
            const int needed =
                option->fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap, option->text()).height();
            if (needed > option->height())
                cut << option->objectName() + " wraps to " + QString::number(needed) + " > " +
                           QString::number(option->height());
        }
        // Lists every remaining cut-off, one per line, under the window's name.
        EXPECT_TRUE(cut.isEmpty()) << name << ": " << qPrintable(cut.join("\n  "));
        // A typed number stays as typed: no box of numbers completes "2" to "20".
        for (const QComboBox* box : w.findChildren<QComboBox*>())
            if (box->isEditable() && listsNumbers(*box)) {
                // A completer would replace a typed "2" with a longer item such as "20", so
                // editable boxes of numbers must have none.
                EXPECT_EQ(box->completer(), nullptr)
                    << name << ": " << qPrintable(box->objectName()) << " completes what is typed";
            }
    }
}

// Each test runs twice, with the German and the English language texts.
INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowTextsFitTest, ::testing::Values("DEUTSCH", "ENGLISH"));
