/*
 * Builds the chart part on the program's modules for tests. The constructor wires the chart module
 * steps. Each window accessor creates its window on first call, wires it once and returns the same
 * instance afterwards. The companion windows reach one another only through the lambdas of
 * companionWindows(), which call these accessors, so a companion is created the first time an
 * opener or reload needs it. The candlestick search's result goes into scanResult and scanShare,
 * and every tree selection is appended to selectedNodes.
 */
#include "charts/ChartBench.h"

#include "app/ModuleSets.h"
#include "charts/gui/ChartPartWiring.h"
#include "charts/gui/FRM_CANDLESTICK.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/FRM_WERTE.h"
#include "charts/gui/Frm_3DFKT.h"
#include "charts/gui/Frm_MONTH.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/Frm_STATUS.h"

ChartBench::ChartBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {
    Wire_Chart_Module_Steps(modules(), *this);
}

// Companions go first, then the chart, then the indicator window, which is not the reverse
// declaration order that implicit destruction would follow. The share display and status window
// are destroyed afterwards with the members.
ChartBench::~ChartBench() {
    view3D_.reset();
    candlestick_.reset();
    werte_.reset();
    month_.reset();
    chart_.reset();
    indikator_.reset();
}

// A new ChartModules value is built on every call.
ChartModules ChartBench::modules() { return chartModulesOf(*this); }

// Each lambda captures this and calls an accessor, so a window is only made when an opener first
// invokes it.
ChartCompanionWindows ChartBench::companionWindows() {
    return {[this]() -> FRM_WERTE& { return werte(); }, [this]() -> Frm_MONTH& { return month(); },
            [this]() -> FRM_CANDLESTICK& { return candlestick(); }, [this]() -> Frm_3DFKT& { return view3D(); }};
}

// Duplicates are recorded too; a text missing from treeNodes returns an empty QString from
// QHash::value.
QString ChartBench::Select_Portfolio_Tree_Node(const QString& text) {
    selectedNodes << text;
    return treeNodes.value(text);
}

FRM_CHART& ChartBench::chart() {
    if (!chart_) {
        chart_ = std::make_unique<FRM_CHART>(modules(), *this);
        // The openers are wired before Form_Load runs.
        Wire_Companion_Openers(chart_->commands, companionWindows());
        chart_->Form_Load();
    }
    return *chart_;
}

Frm_INDIKATOR& ChartBench::indikator() {
    if (!indikator_) {
        indikator_ = std::make_unique<Frm_INDIKATOR>(modules(), *this);
        Wire_Indicator_Window(modules(), *indikator_);
    }
    return *indikator_;
}

ShareDisplay& ChartBench::shareDisplay() {
    if (!shareDisplay_) {
        shareDisplay_ = std::make_unique<ShareDisplay>(modules(), *this);
        Wire_Share_Display_Chart_Steps(modules(), *this, *shareDisplay_);
        // Chart steps and companion reloads are wired once, only when the display is first
        // created.
        Wire_Companion_Reloads(*shareDisplay_, companionWindows());
    }
    return *shareDisplay_;
}

FRM_WERTE& ChartBench::werte() {
    if (!werte_) {
        werte_ = std::make_unique<FRM_WERTE>(modules(), *this);
        Wire_Daily_Values_Window(*werte_, companionWindows());
    }
    return *werte_;
}

Frm_MONTH& ChartBench::month() {
    if (!month_) month_ = std::make_unique<Frm_MONTH>(modules(), *this);
    return *month_;
}

FRM_CANDLESTICK& ChartBench::candlestick() {
    if (!candlestick_) {
        candlestick_ = std::make_unique<FRM_CANDLESTICK>(modules(), *this);
        // Replaces showing the result with storing it; a later scan overwrites both fields.
        candlestick_->Show_CDL_Scan_Result = [this](const std::string& text, const QString& share) {
            scanResult = text;
            scanShare = share;
        };
    }
    return *candlestick_;
}

Frm_3DFKT& ChartBench::view3D() {
    if (!view3D_) view3D_ = std::make_unique<Frm_3DFKT>(modules(), *this);
    return *view3D_;
}

Frm_STATUS& ChartBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}
