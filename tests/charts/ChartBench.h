#pragma once
// The chart part assembled without the rest of the program: the program's modules, the
// chart window, the indicator window and the share display (each made on first use and
// wired as the application wires them), a current share the test sets, and a portfolio
// tree that records which node the chart window selects.
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "app/ProgramModules.h"
#include "charts/gui/ChartModules.h"
#include "charts/gui/ChartPartWiring.h"

class FRM_WERTE;
class Frm_MONTH;
class FRM_CANDLESTICK;
class Frm_3DFKT;

class ChartBench : public ProgramModules, public ChartWindowsHost {
public:
    ChartBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~ChartBench() override;

    ChartModules modules();
    ChartCompanionWindows companionWindows();

    // ChartWindowsHost
    QString Current_Share() const override { return currentShare; }
    QString Select_Portfolio_Tree_Node(const QString& text) override;
    FRM_CHART& chart() override;
    Frm_INDIKATOR& indikator() override;
    ShareDisplay& shareDisplay() override;
    Frm_STATUS& status() override;

    // The companion windows, wired as the application wires them; the candlestick search's
    // result text is kept instead of shown.
    FRM_WERTE& werte();
    Frm_MONTH& month();
    FRM_CANDLESTICK& candlestick();
    Frm_3DFKT& view3D();
    std::string scanResult;
    QString scanShare;  // the share the last scan named

    QString currentShare;
    // The tree: a node's text and its full path; the texts selected so far.
    QHash<QString, QString> treeNodes;
    QStringList selectedNodes;

private:
    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<FRM_WERTE> werte_;
    std::unique_ptr<Frm_MONTH> month_;
    std::unique_ptr<FRM_CANDLESTICK> candlestick_;
    std::unique_ptr<Frm_3DFKT> view3D_;
    std::unique_ptr<ShareDisplay> shareDisplay_;
    std::unique_ptr<Frm_INDIKATOR> indikator_;
    std::unique_ptr<FRM_CHART> chart_;
};
