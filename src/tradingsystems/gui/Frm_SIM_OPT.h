#pragma once
// The trading-system optimiser "Handelssystem-Optimierung": four ranges over the periods
// and parameters of the first buy and sell conditions of the system in the simulation
// window, and the results of the last optimisation as a list, a chart of up to eight
// results and a summary. The optimisation itself is the simulation module's
// (ParameterOptimiser); it runs on copies of the system, so the simulation window keeps its
// values and its own results.
//
// Parts: controls and handlers (Frm_SIM_OPT.cpp), the result chart and summary
// (Frm_SIM_OPT_Results.cpp), the texts (OptimiserWindowTexts.cpp).
#include <QDialog>
#include <array>
#include <optional>

#include "platform/BoxNumber.h"
#include "platform/Steps.h"
#include "shell/NumberBoxReading.h"
#include "tradingsystems/OptimiserGrid.h"
#include "tradingsystems/OptimiserResults.h"
#include "tradingsystems/ParameterOptimiser.h"
#include "tradingsystems/gui/SimulationWindowHost.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeView;
class SurfaceBox;
class OptimiserResultModel;

// What the optimiser window asks of other windows.
struct SimOptCommands {
    platform::StepList steps{"Frm_SIM_OPT"};
    // CMD_3D_VIEWER (a button the design does not show): the 3D view window, on top.
    platform::Step<void()> Open_Frm_3DFKT{steps, "Open_Frm_3DFKT"};
};

class Frm_SIM_OPT : public QDialog {
    Q_OBJECT
public:
    Frm_SIM_OPT(const SimulationWindowModules& modules, SimulationWindowHost& host);
    ~Frm_SIM_OPT() override;

    // The load: texts, the range lists, the current values of the simulation window's four
    // controls and the ranges around the current periods; a range whose current value is
    // no number is cleared and disabled.
    void Form_Load();

    SimOptCommands commands;

    // --- Handlers ---
    // "Start": the optimisation over the ticked ranges (their boxes are read; a bound that
    // is no number of its range refuses the start, Refused), then the list, the chart and
    // the summary. Returns what the optimiser did.
    tradingsystems::OptimisationOutcome CMD_START_Click();
    // "Abbruch" (and the close box): the window is given up; the simulation window keeps
    // the system it has.
    void CMD_CANCEL_Click();
    void CMD_3D_VIEWER_Click();
    // A click on a chart check box (Check_GEW_...): the chart of the last optimisation again.
    void Check_GEW_Click();
    // The list's column click (k from 0): sorts by it, reversing the one order each time.
    void ListView1_ColumnClick(int column);

    // Shows the last optimisation's runs in the list (its columns and one row per run; the
    // rows' texts are made as they are shown, so a list of a million runs shows at once).
    // Both this and the chart name the share of the runs in the window's caption
    // ("Handelssystem-Optimierung (AMD)"): the results stay when another share is drawn.
    void Fill_ListView_From_CSV_Opt();
    // The chart of the first `count` runs of the last optimisation with the axis labels of
    // the ranges as the boxes stand.
    void Draw_HS_Opt_Result_Chart(int count);
    // The ticked ranges as their boxes read (the one reading of a box: whole numbers, a
    // parameter's with a sign); nullopt after the one message naming the first bound that is
    // empty, holds no number its range takes or one too large, or the first range whose lower
    // bound lies above its upper one. Unticked rows are not read.
    std::optional<tradingsystems::OptimiserRanges> Ranges();

    // --- Controls ---
    QLabel* IMG_Header;
    QLabel* LABEL_DUM_Description;
    QGroupBox* Frame_OPT_INPUT;
    QLabel* Label_DUM_INPUT_DESCRIPTION;
    QLabel* Label_DUM_SIM_RANGE;
    QLabel* Label_DUM_UNTEN;
    QLabel* Label_DUM_OBEN;
    QLabel* Label_DUM_LAST_VALUE;
    QCheckBox* CHECK_1KAUF_PER;
    QCheckBox* CHECK_1KAUF_PAR;
    QCheckBox* CHECK_1VERKAUF_PER;
    QCheckBox* CHECK_1VERKAUF_PAR;
    QComboBox* TXT_1KAUF_PER_UNTEN;
    QComboBox* TXT_1KAUF_PER_OBEN;
    QComboBox* TXT_1KAUF_PAR_UNTEN;
    QComboBox* TXT_1KAUF_PAR_OBEN;
    QComboBox* TXT_1VERKAUF_PER_UNTEN;
    QComboBox* TXT_1VERKAUF_PER_OBEN;
    QComboBox* TXT_1VERKAUF_PAR_UNTEN;
    QComboBox* TXT_1VERKAUF_PAR_OBEN;
    QLabel* Label_Current_KPER;
    QLabel* Label_Current_KPAR;
    QLabel* Label_Current_VKPER;
    QLabel* Label_Current_VKPAR;
    // Designed, never shown and read by nothing.
    QCheckBox* Check_Gleiche_Perioden;

    QGroupBox* Frame_OPT_OUTPUT;
    QLabel* Label_DUM_OUTPUT_PARAMETER;
    QLabel* Label_DUM_OUTPUT_DESCRIPTION;
    // The chart's check boxes, each with a legend line in its series' colour.
    QCheckBox* Check_GEW_ERG_PRO_TAG;
    QCheckBox* Check_GEW_GESAMTGEWINN;
    QCheckBox* Check_GEW_Profitfaktor;
    QCheckBox* Check_GEW_TRADEDAUER;
    QCheckBox* Check_GEW_DRAWDOWN;
    QCheckBox* Check_GEW_GESAMTGEWINN_ZUM_DRAWDOWN;
    QCheckBox* Check_GEW_GEWINNERWARTUNG;
    QCheckBox* Check_GEW_OPPFAKTOR;
    QFrame* Line_Ergebnis_Pro_Tag;
    QFrame* Line_Ergebnis;
    QFrame* Line_Profitfaktor;
    QFrame* Line_Tradedauer;
    QFrame* Line_Drawdown;
    QFrame* Line_ERG_Drawdown_Ratio;
    QFrame* Line_GEWINNERWARTUNG;
    QFrame* Line_OPPFAKTOR;

    QPushButton* CMD_START;
    QPushButton* CMD_CANCEL;
    // Designed, never shown.
    QPushButton* CMD_LOAD_TRADER_PROFIL;
    QPushButton* CMD_3D_VIEWER;

    QLabel* Label_DUM_TABLE_OPT_HEADER;
    QTreeView* ListView1;
    OptimiserResultModel* ListView1_Rows;

    QLabel* Label_DUM_SUMMARY;
    QLabel* Label_DUM_MAXIMUM;
    QLabel* Label_DUM_MINIMUM;
    QLabel* Label_DUM_AVERAGE;
    QLabel* Label_DUM_STDDEV;
    // The summary's row captions.
    QLabel* Label_DUM_ERG_PER_DAY;
    QLabel* Label_DUM_ERG_ALL;
    QLabel* Label_DUM_PROFITFACTOR;
    QLabel* Label_DUM_AVG_TRADEDAYS;
    QLabel* Label_DUM_DRAWDOWN;
    QLabel* Label_RATIO_RESULT_DRAWDOWN_RATIO;
    QLabel* Label_DUM_GEWINNERWARTUNG;
    QLabel* Label_DUM_OPPFAKTOR;
    // The summary's value labels (Label_MAX_ERGEBNIS ...).
    QLabel* Summary_Label(const QString& objectName) const;

    QLabel* Label_DUM_CHART_OPT_HEADER;
    SurfaceBox* Chart_OPTI_ERGEBNISSE;
    std::array<QLabel*, 10> Label_X_Achse{};

signals:
    // "Abbruch" or the close box: the owner gives the window up.
    void unloaded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Frm_SIM_OPT.cpp
    void buildInputFrame();
    void buildOutputFrame();
    void connectHandlers();
    QComboBox* rangeBox(const QString& name, int leftTwips, int topTwips);
    // The row controls of a parameter (OptParameter order).
    QCheckBox* rangeCheck(tradingsystems::OptParameter parameter) const;
    QComboBox* lowerBox(tradingsystems::OptParameter parameter) const;
    QComboBox* upperBox(tradingsystems::OptParameter parameter) const;
    QLabel* currentLabel(tradingsystems::OptParameter parameter) const;
    // The form and the largest number of a parameter's range boxes.
    static platform::BoxNumberForm rangeForm(tradingsystems::OptParameter parameter);
    static NumberBoxRule rangeRule(tradingsystems::OptParameter parameter);
    void showCurrentValues();
    tradingsystems::ParameterOptimiser::Progress progress(bool& shown);

    // Frm_SIM_OPT_Results.cpp
    void buildResults();
    void showSummary();
    void nameResultsShare();

    SimulationWindowModules modules_;
    SimulationWindowHost& host_;
    // The chart's check boxes in the order of the results (Opt_Chart_Series()).
    std::array<QCheckBox*, tradingsystems::kOptResultCount> seriesBoxes_{};
    Qt::SortOrder listOrder_ = Qt::AscendingOrder;
    QString caption_;  // the window's caption in the interface language, without a share
};
