#pragma once
// The optimizer window "Optimizer": compares up to four indicators of the loaded share.
// Slots HS1 and HS2 take trend indicators ("Trendbestimmer"), HS3 and HS4 oscillators
// ("Oszillator"). For every checked slot the start button runs the period search 10..35
// on the worker pool (the shared progress window can cancel it) and fills the slot's
// column of the results table (figures, star ratings, signal), its level lines, the band
// picture beside its chart and the chart of the indicator at the best period with that
// pair's trades. A history button per slot lists the best pair's trades in the result
// list window. Moving the mouse over a chart moves a cursor through all four and shows
// each slot's value of that day. Two sliders redraw the HS1 chart at a chosen period.
// Its texts are fixed (not localised).
//
// The controls of slot n live in HS[n - 1]; each member is named as the program names the
// control without its slot ("Label_GEWINNCHANCE" is Label_HS1_GEWINNCHANCE in slot 1)
// and carries the program's full name as its objectName.
#include <QWidget>
#include <array>
#include <string>

#include "analyses/gui/AnalysesModules.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
namespace analysesgui {
class AnalysisPicture;
}

struct OptimizerSlotControls {
    // The chart and what lies on it.
    analysesgui::AnalysisPicture* Chart = nullptr;  // Chart_HSn (CHART_HS3)
    QLabel* Label_HS = nullptr;                     // the group title
    QFrame* Line_Indikator = nullptr;               // the cursor line
    QFrame* Line_Buy = nullptr;
    QFrame* Line_Sell = nullptr;
    QFrame* Picture = nullptr;  // the value box, hidden at first
    QLabel* Label_Wert = nullptr;
    std::array<QLabel*, 7> Scale{};  // Label_HSn_100, _80, _70, _50, _30, _20, _0
    QLabel* IMG_Farbverlauf = nullptr;
    QComboBox* Combo_INDI_TYP = nullptr;
    QCheckBox* Check = nullptr;
    // The column of the results table.
    QLabel* Label_NAME = nullptr;
    QLabel* Label_GEWINNCHANCE = nullptr;
    QLabel* IMG_RATING_GEWINN = nullptr;
    QLabel* Label_GEWINN_PRO_TAG = nullptr;
    QLabel* IMG_RATING_GEWINN_PRO_TAG = nullptr;
    QLabel* Label_AVG_INVEST_PROFIT = nullptr;
    QLabel* Label_AVG_INVEST_DAYS = nullptr;
    QLabel* Label_SICHERHEIT = nullptr;
    QLabel* IMG_RATING_SICHERHEIT = nullptr;
    QLabel* Label_dummy_Sicherheit = nullptr;
    QLabel* Label_Drawdown = nullptr;
    QPushButton* CMD_Historie = nullptr;
    QLabel* Label_Best_Periode = nullptr;
    QLabel* Label_Best_Buy = nullptr;
    QLabel* Label_Best_Sell = nullptr;
    QLabel* Label_Last_Optimum = nullptr;
    QLabel* IMG_SIGNAL = nullptr;
    QLabel* Label_OPT_MAX_GEWINN = nullptr;
    QLabel* Picture_MAP = nullptr;  // hidden, read by nothing
    // HSn_Indicator_Name and HSn_Opt_Trade_History: the slot's latest run.
    QString Indicator_Name;
    std::string Opt_Trade_History;
};

class Frm_OPTIMIERUNG : public QWidget {
    Q_OBJECT
public:
    Frm_OPTIMIERUNG(const AnalysesModules& modules, AnalysesHost& host);

    std::array<OptimizerSlotControls, 4> HS;
    // The row captions of the results table.
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label18;
    QLabel* Label5;
    QLabel* Label21;
    QLabel* Label34;
    QLabel* Label19;
    QLabel* Label14;
    QLabel* Label32;
    QLabel* Label37;
    QLabel* Label36;
    QLabel* Label8;
    QLabel* Label28;
    QLabel* Label35;
    QLabel* Label42;
    QLabel* Label11;
    QLabel* Label41;
    QSlider* Slider_HS1_old;  // the manual search, periods 1..60
    QSlider* Slider_HS1;      // the HS1 chart at periods 5..40
    QLabel* Label_Slider_HS1;
    QPushButton* CMD_AUSWERTUNG;
    QPushButton* CMD_Cancel;
    // Hidden picture pools: IMG_STAR[n - 1] shows n stars.
    std::array<QLabel*, 5> IMG_STAR{};
    QLabel* IMG_KAUFEN;
    QLabel* IMG_VERKAUFEN;
    QLabel* IMG_HALTEN;
    // Hidden, read by nothing.
    QGroupBox* Frame1;
    QLineEdit* Text_Analyse_Zeitraum;
    QLineEdit* TXT_Startkapital;
    QComboBox* Combo_HS_Start;
    QComboBox* Combo_HS_Ende;
    QLabel* Label13;
    QLabel* Picture1;

    // The results of the manual search (0 until it finds a pair).
    int Old_Opt_Buy_Level_HS1 = 0;
    int Old_Opt_Sell_Level_HS1 = 0;
    float Old_Opt_Profit_Ratio_HS1 = 0.0f;

    // Centres the window and fills the combos, the hidden date boxes and the name labels.
    void Form_Load();
    // A share was drawn ("" when none is shown now). The figures, charts and histories
    // were computed from the share the price series held at the run: beside another share
    // they would be read as its own, and the cursor and the HS1 sliders would read the new
    // share into the old charts. So results of another share are cleared.
    void Share_Shown(const QString& symbol);
    // What the window shows before its first run: every slot's figures at their start
    // values, no chart, level lines, signal or history.
    void Clear_Results();
    // The start button: every checked slot in turn, stopped by a cancelled search.
    void CMD_AUSWERTUNG_Click();
    void CMD_Historie_Click(int slot);
    // The cursor at x (the pointer's pixel over any chart) in all four charts.
    void Show_Opt_Cursor_Values(int x);
    void Hide_Opt_Cursor_Values();
    void Slider_HS1_Change();
    void Slider_HS1_old_Click();

signals:
    // The window was closed (its unload); its owner gives it up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void buildSlot(int slot);
    void buildTable();
    void buildColumn(int slot);
    void buildHiddenControls();
    void connectHandlers();
    void drawChart(int slot);
    void placeLevelLines(int slot, int buyY, int sellY, int bandHeight, int bandTop, const QString& bandToolTip);
    void clearSlot(int slot);
    void takeResultsShare();
    int chartTop(int slot) const;

    AnalysesModules modules_;
    AnalysesHost& host_;
    QString resultsShare_;  // the share the results shown were computed from; "" for none
};
