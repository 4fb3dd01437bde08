// The chart part's wiring: the modules its windows use, the steps the chart part plugs
// itself, and the main window's tree as the chart window reaches it.
#include <QLabel>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "app/AppHosts.h"
#include "app/ModuleSets.h"
#include "charts/gui/ChartPartWiring.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/ShareDisplay.h"
#include "screener/gui/CandleScanResult.h"
#include "shell/gui/Frm_MAIN.h"

ChartModules AppContext::chartModules() { return chartModulesOf(*this); }

void AppContext::Wire_Chart_Module_Steps() { ::Wire_Chart_Module_Steps(chartModules(), *chartHost_); }

ChartCompanionWindows AppContext::companionWindows() {
    return {[this]() -> FRM_WERTE& { return werte(); }, [this]() -> Frm_MONTH& { return month(); },
            [this]() -> FRM_CANDLESTICK& { return candlestick(); }, [this]() -> Frm_3DFKT& { return view3D(); }};
}

// The chart window's buttons open its companion windows.
void AppContext::Wire_Chart_Window(FRM_CHART& window) {
    Wire_Companion_Openers(window.commands, companionWindows());
    Wire_Chart_Window_Web(window);
    Wire_Chart_Window_Portfolios(window);
    Wire_Chart_Window_Reports(window);
}

// A row click opens the month view; the window opens below it.
void AppContext::Wire_Daily_Values_Window(FRM_WERTE& window) {
    ::Wire_Daily_Values_Window(window, companionWindows());
}

// The search's hits go to the shared result window.
void AppContext::Wire_Candlestick_Window(FRM_CANDLESTICK& window) {
    window.Show_CDL_Scan_Result = [this](const std::string& resultText, const QString& share) {
        Show_CDL_Scan_Result(filterErgebnis(), resultText, texts.Txt_Found_Candlestick_Formations, share);
    };
}

void AppContext::Wire_Indicator_Window(Frm_INDIKATOR& window) { ::Wire_Indicator_Window(chartModules(), window); }

void AppContext::Wire_Share_Display(ShareDisplay& display) {
    Wire_Share_Display_Chart_Steps(chartModules(), *chartHost_, display);
    Wire_Share_Display_Trading(display);
    Wire_Share_Display_Web(display);
    Wire_Share_Display_Reports(display);
    Wire_Share_Display_Analyses(display);
    // The open companion windows show the share just displayed.
    Wire_Companion_Reloads(display, companionWindows());
}

QString AppContext::ChartHost::Current_Share() const { return app_.main().Label_AktienSymbol->text(); }

QString AppContext::ChartHost::Select_Portfolio_Tree_Node(const QString& text) {
    QTreeWidget* nodes = app_.main().TreeView_Portfolio;
    for (QTreeWidgetItemIterator node(nodes); *node; ++node)
        if ((*node)->text(0) == text) {
            nodes->setCurrentItem(*node);
            return Frm_MAIN::Node_Full_Path(*node);
        }
    return QString();
}
