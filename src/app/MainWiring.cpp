// The main window's wiring: the modules it uses, its hidden buttons' commands, and the
// chart windows as its start and quit sequences see them.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>

#include "app/AppHosts.h"
#include "app/ModuleSets.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/OverlayWiring.h"
#include "charts/gui/PictureBox.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/Frm_STATUS.h"
#include "platform/gui/WindowPlacement.h"
#include "shell/gui/Frm_MAIN.h"
#include "shell/gui/Frm_MAIN_Texts.h"

MainWindowModules AppContext::mainWindowModules() { return mainWindowModulesOf(*this); }

void AppContext::Wire_Main_Window_Texts() {
    texts.Apply_Language_Texts_Frm_MAIN_Step = [this](const QString& path) {
        Apply_Language_Texts_Frm_MAIN(files, path, [this]() -> QWidget& { return main(); });
    };
}

void AppContext::Wire_Main_Window(Frm_MAIN& window) {
    // The hidden PL-dot button shades the price chart.
    window.commands.PLDot_Shading = [this] { PLDot_Shading_Click(chartModules(), *chartHost_); };
    Wire_Main_Window_Trading(window);
    Wire_Main_Window_Web(window);
    // The month view of the menu "Aktienkurse anzeigen" (the window checks the share).
    window.commands.Open_Frm_MONTH = [this](const QString&) { month().Open(); };
    // Every run the user waits for reports through the shared progress window.
    window.commands.Stop_Run_For_Quit = [this] { return status_ && status_->Stop_Run_For_Quit(); };
    Wire_Main_Window_Portfolios(window);
}

void AppContext::MainHost::Show_Chart_Windows(int leftTwips, int topTwips) {
    // Each window is placed before it is shown: its place is that of its frame, as the
    // saved places are.
    FRM_CHART& chart = app_.chart();
    platform::moveFrame(&chart, {platform::twipsToPixels(leftTwips), platform::twipsToPixels(topTwips)});
    Show_Form_Topmost_Without_Focus(&chart, 1);
    Frm_INDIKATOR& indikator = app_.indikator();
    indikator.setRectTwips(leftTwips, chart.topTwips() + chart.heightTwips(),
                           platform::pixelsToTwips(indikator.width()), indikator.heightTwips());
    Show_Form_Topmost_Without_Focus(&indikator, 1);
}

int AppContext::MainHost::Chart_Drawing_Width() { return app_.chart().Aktien_Chart->ScaleWidth(); }

void AppContext::MainHost::Layout_Chart_Scale_Labels() { app_.chart().Layout_Chart_Scale_Labels(20); }

void AppContext::MainHost::Set_Chart_Start_Texts(int year) {
    FRM_CHART& chart = app_.chart();
    chart.Label_Jahr->setText(QString::number(year));
    chart.Label_Vor_Jahr->setText(QString::number(year - 1));
    chart.Label_Trademark->setText(QStringLiteral("KORVALIN-VESKA"));
}

void AppContext::MainHost::Set_Companion_Windows_Closed() {
    ShareDisplay& display = app_.shareDisplay();
    display.FRM_WERTE_Closed_Flag = 1;
    display.Frm_MONTH_Closed_Flag = 1;
    display.Dashboard_Closed_Flag = 1;
}

void AppContext::MainHost::Reset_Trendline_Counts() {
    ShareDisplay& display = app_.shareDisplay();
    display.Chart_Trendline_Count = 0;
    display.Indicator_Trendline_Count = 0;
}

void AppContext::MainHost::Reset_Date_Markers() {
    ShareDisplay& display = app_.shareDisplay();
    display.Chart_Marker_Left_X = 0;
    display.Chart_Marker_Right_X = 0;
}

void AppContext::MainHost::Fill_Indicator_List(const QStringList& entries, int index) {
    Frm_INDIKATOR& indikator = app_.indikator();
    indikator.Combo_Indikatoren->addItems(entries);
    indikator.Combo_Indikatoren->setCurrentIndex(index);
    indikator.Combo_Indikatoren_Click();
}

void AppContext::MainHost::Set_Favourite_Indicator(const QString& text, int period) {
    // The pane shows what the list says: the favourite at its configured period (the
    // list's first choice at start-up drew another indicator).
    app_.indikator().Show_Favourite_Indicator(text, period);
}

void AppContext::MainHost::Show_Stock(const QString& symbol) { app_.shareDisplay().Show_Stock(symbol); }

void AppContext::MainHost::Hide_Chart_Crosshair() {
    // Only windows that exist have a cross-hair to hide.
    if (app_.hasChart()) {
        FRM_CHART& chart = app_.chart();
        chart.Line_Kurs->hide();
        chart.Line_horizont->hide();
        chart.Line_Volumen->hide();
        chart.Label_Chart_Moving_Y_Value->hide();
        chart.Picture_Chart_Details->hide();
    }
    if (app_.hasIndikator()) app_.indikator().Line_Indikator->hide();
}

ChartWindowsQuitState AppContext::MainHost::Chart_Quit_State() {
    const FRM_CHART& chart = app_.chart();
    const Frm_INDIKATOR& indikator = app_.indikator();
    ChartWindowsQuitState state;
    state.indicatorName = indikator.Combo_Indikatoren->currentText();
    state.showTrigger = indikator.Check_Show_Trigger->isChecked() ? 1 : 0;
    ChartWindowRects& rects = state.rects;
    rects.chartLeft = chart.leftTwips();
    rects.chartTop = chart.topTwips();
    rects.chartWidth = chart.widthTwips();
    rects.chartHeight = chart.heightTwips();
    rects.indicatorLeft = platform::pixelsToTwips(indikator.x());
    rects.indicatorTop = indikator.topTwips();
    rects.indicatorWidth = platform::pixelsToTwips(indikator.width());
    rects.indicatorHeight = indikator.heightTwips();
    return state;
}
