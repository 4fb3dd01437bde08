#include "charts/ChartBench.h"

#include "app/ModuleSets.h"
#include "charts/gui/ChartPartWiring.h"
#include "charts/gui/FRM_CHART.h"
#include "charts/gui/Frm_INDIKATOR.h"
#include "charts/gui/ShareDisplay.h"
#include "platform/gui/Frm_STATUS.h"

ChartBench::ChartBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder)
    : ProgramModules(std::move(services), programFolder, configFolder) {
    Wire_Chart_Module_Steps(modules(), *this);
}

ChartBench::~ChartBench() {
    chart_.reset();
    indikator_.reset();
}

ChartModules ChartBench::modules() { return chartModulesOf(*this); }

QString ChartBench::Select_Portfolio_Tree_Node(const QString& text) {
    selectedNodes << text;
    return treeNodes.value(text);
}

FRM_CHART& ChartBench::chart() {
    if (!chart_) {
        chart_ = std::make_unique<FRM_CHART>(modules(), *this);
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
    }
    return *shareDisplay_;
}

Frm_STATUS& ChartBench::status() {
    if (!status_) status_ = std::make_unique<Frm_STATUS>();
    return *status_;
}
