#pragma once
// The trading-system window without the rest of the program: the program's modules, the
// window (made on first use, its load run), the shared progress window, and a stand-in
// for the rest of the program that records what the window asks of it.
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "app/ProgramModules.h"
#include "charts/PixelSurface.h"
#include "tradingsystems/gui/SimulationWindowHost.h"

class Frm_SIMULATION;
class Frm_SIM_OPT;
class Frm_SIM_EQUITY_CHART;

class SimulationBench : public ProgramModules, public SimulationWindowHost {
public:
    SimulationBench(platform::PlatformServices services, const QString& programFolder, const QString& configFolder);
    ~SimulationBench() override;

    Frm_SIMULATION& window();
    bool hasWindow() const { return static_cast<bool>(window_); }
    // The optimiser and the equity chart, made and loaded on first use; closing one gives
    // it up (counted in `unloads`), so the next use makes a new one.
    Frm_SIM_OPT& optimiserWindow();
    Frm_SIM_EQUITY_CHART& equityWindow();
    bool hasOptimiserWindow() const { return static_cast<bool>(optimiser_); }
    int unloads = 0;

    // SimulationWindowHost
    QString Current_Share() const override { return currentShare; }
    QString Indicator_Box_Text() const override { return indicatorBoxText; }
    void Set_Current_Portfolio(const QString& portfolioName) override {
        calls << "Set_Current_Portfolio " + portfolioName;
    }
    void Redraw_Stock(const QString& symbol) override { calls << "Redraw_Stock " + symbol; }
    Frm_STATUS& status() override;
    void Show_Result_List(const QString& caption, const QString& header, const QString& resultText) override;
    // Draws on `priceChart` with the bench's prices and statistics (as the share display
    // would have left them).
    void Draw_On_Price_Chart(const PriceChartDrawing& draw) override {
        calls << "Draw_On_Price_Chart";
        draw(priceChart, prices, priceStatistics);
    }
    charts::PixelSurface priceChart{300, 200};

    QString currentShare;
    QString indicatorBoxText;
    // What the window asked of the program, in order.
    QStringList calls;
    struct ResultList {
        QString caption;
        QString header;
        QString text;
    };
    std::vector<ResultList> resultLists;
    // Times the window gave itself up (CMD_Cancel, close box).
    int closes = 0;

private:
    // Makes, wires and loads a window of the part on first use.
    template <class Window, class... Host>
    Window& loaded(std::unique_ptr<Window>& window, Host&... host);

    std::unique_ptr<Frm_STATUS> status_;
    std::unique_ptr<Frm_SIMULATION> window_;
    std::unique_ptr<Frm_SIM_OPT> optimiser_;
    std::unique_ptr<Frm_SIM_EQUITY_CHART> equity_;
};
