#pragma once
// The trading-system record: every parameter control of the simulation window
// (Frm_SIMULATION) as its text as typed, under the control's name. The window shows and
// edits one record; the backtest, the runner, the .SIM reader and writer and the
// optimiser read it. Combo boxes and text boxes hold their text, check boxes whether they
// are ticked, the option pair Option_EXIT_TYP the index of the selected option.
//
// The window binds its controls by objectName through Record_Fields() (an array element
// Name(i) is "Name_i"), so it needs no code per control.
#include <QString>
#include <array>
#include <vector>

class ProgramSettings;

namespace tradingsystems {

struct SimulationRecord {
    // Tab "Kaufbedingungen": index 0 the first condition, 1 the second.
    std::array<QString, 2> Combo_Kauf_Indikator;
    std::array<QString, 2> Combo_Kauf_Indikator_Periode{QStringLiteral("14"), QStringLiteral("14")};
    std::array<QString, 2> Combo_Kauf_Bedingung{QStringLiteral("Durchstösst von unten"),
                                                QStringLiteral("Durchstösst von unten")};
    std::array<QString, 2> Combo_Kauf_Parameter;
    std::array<QString, 2> Combo_Kauf_Parameter_Periode{QStringLiteral("14"), QStringLiteral("14")};
    bool Check_2te_KAUF_Bedingung = false;

    // Tab "Verkaufbedingungen".
    std::array<QString, 2> Combo_Verkauf_Indikator;
    std::array<QString, 2> Combo_Verkauf_Indikator_Periode{QStringLiteral("14"), QStringLiteral("14")};
    std::array<QString, 2> Combo_Verkauf_Bedingung{QStringLiteral("Durchstösst von oben"),
                                                   QStringLiteral("Durchstösst von oben")};
    std::array<QString, 2> Combo_Verkauf_Parameter;
    std::array<QString, 2> Combo_Verkauf_Parameter_Periode{QStringLiteral("14"), QStringLiteral("14")};
    bool Check_2te_VERKAUF_Bedingung = false;
    // 0: sell by the conditions (frame "Verkauf-Bedingungen (Indikatoren)"); 1: sell by
    // time after the buy (frame "Verkauf-Bedingungen (Zeitlich)").
    int Option_EXIT_TYP = 0;
    QString Combo_EXIT_Zeitlich = QStringLiteral("5");
    bool Check_ADD_STOP_LOSS = false;
    QString Combo_Stop_Loss_Typ = QStringLiteral("x% unter Einstiegskurs");
    QString Combo_STOPLOSS_PCT = QStringLiteral("5");

    // Tab "Allgemeines".
    QString TXT_Startkapital = QStringLiteral("20000");
    QString Text_HS_KAUFGebühr;
    QString Text_HS_VERKAUFGebühr;
    // Option_TIMEFRAME(0), "the last N days", is the only analysis period there is.
    QString Text_Analyse_Zeitraum = QStringLiteral("1500");
    bool Check_RUN_ALL_STOCKS = false;
    QString Combo_Index;
    bool Check_RUN_ALL_HS = false;
    bool Check_RUN_Oszillatoren = true;
    bool Check_RUN_Trendfolger = true;
    bool Check_RUN_BANDS = true;
    bool Check_RUN_PIVOTPOINTS = true;
    bool Check_RUN_Sonstige = true;
    // Line breaks as "\n".
    QString Text_HS_Beschreibung;

    // Outside the tabs.
    bool Check_SHOW_IN_CHART = true;

    bool operator==(const SimulationRecord&) const = default;
};

// One control of the record, for a window that binds its controls by name.
enum class RecordControl { Text, Check, Option };
struct RecordField {
    QString objectName;  // "Combo_Kauf_Indikator_0", "Check_ADD_STOP_LOSS", "Option_EXIT_TYP_1" ...
    RecordControl control;
    // Text: the control's text. Check: "1" ticked, "0" not. Option: "1" when this option
    // is the selected one of its group.
    QString (*get)(const SimulationRecord&);
    // Text: sets the text. Check: ticks for "1", unticks otherwise. Option: selects this
    // option for "1" (any other value changes nothing: the other option is selected).
    void (*set)(SimulationRecord&, const QString&);
};
// Every control of the record, in the order of the window's tabs.
const std::vector<RecordField>& Record_Fields();
// The field of that objectName, nullptr for none.
const RecordField* Record_Field(const QString& objectName);

// The values a newly created simulation window starts with (its load sequence): the
// defaults above, the fees (Take_Fees_From_Settings), the portfolio from
// Handels-Simulation/Simulation_Portfolio as stored (a missing key leaves the box empty),
// and the preset of the indicator chosen in the indicator window (its box's text).
SimulationRecord Initial_Simulation_Record(ProgramSettings& settings, const QString& indicatorBoxText);
// The two fee boxes from Depot/REG_Provision_Kauf_FIX and REG_Provision_Verkauf_FIX, as the
// settings dialog shows them (ProgramSettings::Fee_Setting: 5 where none is stored).
void Take_Fees_From_Settings(SimulationRecord& record, ProgramSettings& settings);

}  // namespace tradingsystems
