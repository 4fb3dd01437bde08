#pragma once
// The equity chart window "Handelssystem-Ergebnisse": the closed trades of the last
// backtest as a line of the capital after each trade ("Gewinn-Entwicklung
// (Trading-Ergebnisse aufsummiert)") and, below it, a bar per trade with its result
// ("Trading-Ergebnisse"). Filled once at its load; a later backtest shows after the window
// was closed and opened again.
#include <QDialog>

#include "tradingsystems/gui/SimulationWindowHost.h"

class QChartView;
class QPushButton;

class Frm_SIM_EQUITY_CHART : public QDialog {
    Q_OBJECT
public:
    explicit Frm_SIM_EQUITY_CHART(const SimulationWindowModules& modules);
    ~Frm_SIM_EQUITY_CHART() override;

    // Texts (the caption naming the share of the backtest), then both charts from the
    // simulation module's last backtest.
    void Form_Load();
    // The charts and the button placed for the window's inner size.
    void Form_Resize();
    // "Schliessen" (and the close box): the owner gives the window up.
    void CMD_Close_Click();

    QChartView* MSChart1;  // the capital after each trade
    QChartView* MSChart2;  // each trade's result
    QPushButton* CMD_Close;

signals:
    void unloaded();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    SimulationWindowModules modules_;
};
