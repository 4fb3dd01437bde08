#pragma once
// The trading-system window "Handels-Simulation": the editor of one trading system and of
// the backtest's settings. Its controls show the simulation module's record (every
// parameter control is bound to the record's field of its objectName) on five tabs:
// general parameters and run mode, buy conditions, sell conditions with stop-loss and time
// exit, the statistics of the last backtest and its trade or result list. Its commands run
// the backtest on the current share, a portfolio or the stored systems, load and save .SIM
// files and export the result list; the equity chart, the optimiser and the trades on the
// price chart are steps of the application.
//
// Parts: controls and record binding (Frm_SIMULATION.cpp), the parameter tabs
// (Frm_SIMULATION_Tabs.cpp), the result tabs (Frm_SIMULATION_Results.cpp), the commands
// (Frm_SIMULATION_Commands.cpp), the texts (Frm_SIMULATION_Texts.cpp).
#include <QDialog>
#include <QStringList>
#include <array>
#include <optional>

#include "tradingsystems/ResultLabels.h"
#include "tradingsystems/SimulationModule.h"
#include "tradingsystems/gui/SimulationWindowHost.h"

class CommonDialog;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QWidget;

class Frm_SIMULATION : public QDialog, public tradingsystems::SimulationView {
    Q_OBJECT
public:
    Frm_SIMULATION(const SimulationWindowModules& modules, SimulationWindowHost& host);
    ~Frm_SIMULATION() override;

    // The load sequence, run once when the window is created: its texts, the banner, the
    // portfolio list and a new record (fees and portfolio from the settings, the preset of
    // the indicator window's indicator) with the category counts.
    void Form_Load();

    SimulationWindowCommands commands;

    // --- Commands (Frm_SIMULATION_Commands.cpp) ---
    // CMD_Start, or Enter in the window: runs the record on the current share, a portfolio
    // or the stored systems; batch runs show the progress window and can be cancelled.
    tradingsystems::SimulationRunOutcome CMD_Start_Click();
    // A system of the main window's tree: loads it into the record and runs it on the
    // current share alone, whatever the run-mode boxes hold; the four labels beside the
    // tree, nullopt when the file is missing.
    std::optional<tradingsystems::TreeResultLabels> Run_Tree_System(const QString& category, const QString& system);
    void CMD_Cancel_Click();
    void MENU_SIM_LADEN_Click();
    void MENU_SIM_SPEICHERN_Click();
    void MENU_HS_OPTIMIERUNG_Click();
    void CMD_TRADING_ERGEBNISSE_CHART_Click();
    void BTN_Export_to_Excel_Click();
    void Picture_INFO_Click();
    // The result list's column click: sorts by the column (k from 0), reversing the one
    // order of the list each time; the first click sorts descending.
    void ListView1_ColumnClick(int column);
    // Replaces the columns and rows of ListView1 with those of a result text.
    void Fill_ListView_From_CSV_Simulation(const QString& text);

    // --- SimulationView ---
    void Show_Record() override;
    void Set_Caption(const QString& caption) override;
    void Show_Category_Captions(const std::array<QString, tradingsystems::kCategoryCount>& captions) override;
    void Show_Results(const tradingsystems::SimulationRunOutcome& outcome) override;
    void Clear_Results() override;

    // --- Outside the tabs ---
    QMenuBar* Menu_Bar;
    QMenu* MENU_FILE;
    QAction* MENU_SIM_LADEN;
    QAction* MENU_SIM_SPEICHERN;
    QMenu* MENU_OPTIMIERUNG;
    QAction* MENU_HS_OPTIMIERUNG;
    QLabel* IMG_Header;
    QTabWidget* SSTab_HS;
    QCheckBox* Check_SHOW_IN_CHART;
    QPushButton* CMD_Start;
    QPushButton* CMD_Cancel;
    QPushButton* BTN_Export_to_Excel;
    QPushButton* CMD_TRADING_ERGEBNISSE_CHART;
    CommonDialog* CommonDialog1;

    // --- Tab 0 "Allgemeines" ---
    QGroupBox* Frame_SIM_PARAMETER;
    QLabel* Label_DUM_INITIAL_INVEST;
    QLineEdit* TXT_Startkapital;
    QLabel* Label_Währung1;
    QLabel* Label_DUM_TRADING_FEE_PER_TRADE;
    QLabel* Label_FEE_PER_BUY_TRADE;
    QLineEdit* Text_HS_KAUFGebühr;
    QLabel* Label_Währung2;
    QLabel* Label_FEE_PER_SELL_TRADE;
    QLineEdit* Text_HS_VERKAUFGebühr;
    QLabel* Label_Währung3;
    QLabel* Label_Analyse_Zeitraum;
    std::array<QRadioButton*, 2> Option_TIMEFRAME{};
    QLineEdit* Text_Analyse_Zeitraum;
    QLabel* Label_Tage;
    QLabel* Label_DUM_TIMEFRAME_START;  // hidden with Option_TIMEFRAME(1)
    QLabel* Label_DUM_TIMEFRAME_END;
    QCheckBox* Check_RUN_ALL_STOCKS;
    QComboBox* Combo_Index;
    QCheckBox* Check_RUN_ALL_HS;
    QCheckBox* Check_RUN_Oszillatoren;
    QCheckBox* Check_RUN_Trendfolger;
    QCheckBox* Check_RUN_BANDS;
    QCheckBox* Check_RUN_PIVOTPOINTS;
    QCheckBox* Check_RUN_Sonstige;
    QLabel* Label_DUM_DESCRIPTION;
    QPlainTextEdit* Text_HS_Beschreibung;
    QToolButton* Picture_INFO;

    // --- Tab 1 "Kaufbedingungen" (index 0 the first condition, 1 the second) ---
    QGroupBox* Frame_Kauf;
    std::array<QComboBox*, 2> Combo_Kauf_Indikator{};
    std::array<QComboBox*, 2> Combo_Kauf_Indikator_Periode{};
    std::array<QComboBox*, 2> Combo_Kauf_Bedingung{};
    std::array<QComboBox*, 2> Combo_Kauf_Parameter{};
    std::array<QComboBox*, 2> Combo_Kauf_Parameter_Periode{};
    QCheckBox* Check_2te_KAUF_Bedingung;
    // The column heads "Periode": (0) first buy, (1) second buy, (2) first sell, (3) second sell.
    std::array<QLabel*, 4> Label_DUM_PERIODE{};
    // The market-phase filter: hidden, without effect.
    QGroupBox* Frame_Marktphase;
    QCheckBox* Check_Trendphasen;
    QCheckBox* Check_TREND_AUF;
    QCheckBox* Check_TREND_AB;
    QCheckBox* Check_TREND_SEITE;
    QCheckBox* Check_Marktfilter_Kauf_an;
    QCheckBox* Check3;
    QCheckBox* Check4;

    // --- Tab 2 "Verkaufbedingungen" ---
    std::array<QRadioButton*, 2> Option_EXIT_TYP{};
    QGroupBox* Frame_Verkauf;
    std::array<QComboBox*, 2> Combo_Verkauf_Indikator{};
    std::array<QComboBox*, 2> Combo_Verkauf_Indikator_Periode{};
    std::array<QComboBox*, 2> Combo_Verkauf_Bedingung{};
    std::array<QComboBox*, 2> Combo_Verkauf_Parameter{};
    std::array<QComboBox*, 2> Combo_Verkauf_Parameter_Periode{};
    QCheckBox* Check_2te_VERKAUF_Bedingung;
    QCheckBox* Check_ADD_STOP_LOSS;
    QComboBox* Combo_Stop_Loss_Typ;
    QComboBox* Combo_STOPLOSS_PCT;
    QLabel* Label_STOPLOSS_PCT;  // "%"
    QGroupBox* Frame_Zeit_Nach_Einstieg;
    QComboBox* Combo_EXIT_Zeitlich;
    QLabel* Label_DUM_DAYS_AFTER_BUY;

    // --- Tab 3 "Trading-Ergebnis" ---
    QGroupBox* Frame_Auswertung;
    QLabel* Label_DUM_AUSWERTUNGS_PARAMETER;
    QLabel* Label_HEADER_GESAMT;
    QLabel* Label_HEADER_WINNER;
    QLabel* Label_HEADER_LOOSER;
    // The value label of that name (Label_HS_STARTKAPITAL ..., Label_GAIN_RISK_RATIO).
    QLabel* Value_Label(const QString& objectName) const;

    // --- Tab 4 "Trading-Protokoll" ---
    QLabel* Label_DUM_TRADING_HISTORY;
    QTreeWidget* ListView1;

signals:
    // CMD_Cancel or the close box: the owner destroys the window.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Frm_SIMULATION.cpp
    void buildFrame();
    void bindRecord();
    void connectCommands();
    void recordChanged(QWidget* control);
    // Gives the runner the names of the number boxes as the window shows them.
    void nameNumberBoxes();
    void showRowVisibility();

    // Frm_SIMULATION_Tabs.cpp
    void buildGeneralTab(QWidget* page);
    void buildBuyTab(QWidget* page);
    void buildSellTab(QWidget* page);
    // One condition row's five boxes in a frame; prefix "Combo_Kauf" or "Combo_Verkauf".
    void buildConditionRow(QGroupBox* frame, const QString& prefix, int index, int left, int top);
    QComboBox* newCombo(QWidget* parent, const QString& name, int left, int top, int width);

    // Frm_SIMULATION_Results.cpp
    void buildResultTab(QWidget* page);
    void buildListTab(QWidget* page);
    void showResultLabels();
    // Names the share of the results beside them (Results_Share): in the title of the
    // result tab's frame, and beside "Trading-Historie:" over a trade list; the captions of
    // the language alone without results.
    void showResultsShare(bool tradeList);

    // Frm_SIMULATION_Commands.cpp
    tradingsystems::SimulationRunner::Progress batchProgress(bool& shown);
    void finishBatch(bool shown);
    // The caption that names the stored system the window holds (its own caption for none),
    // without the progress of a run.
    QString heldCaption() const;
    QString resultListHeader(const tradingsystems::SimulationRunOutcome& outcome) const;

    SimulationWindowModules modules_;
    SimulationWindowHost& host_;
    // The bound parameter controls, in the order of the record's fields.
    QList<QWidget*> boundControls_;
    bool showingRecord_ = false;
    Qt::SortOrder listOrder_ = Qt::AscendingOrder;
    // The caption of the language file: the window's caption while it holds no stored system.
    QString ownCaption_;
    // The captions of the language file of the result tab's frame and the trade list, which
    // name the share of the results after them.
    QString ownResultsTitle_;
    QString ownHistoryCaption_;
};
