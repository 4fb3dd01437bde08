/*
 * Builds the table that lets the simulation window bind its controls by objectName, and assembles
 * a new window's starting record. Templates over member pointers give each record member its own
 * getter and setter working on text. The KV_ macros turn a member name into its objectName string
 * and its control kind. Record_Fields keeps the entries in tab order, and Record_Field indexes
 * them by name once. Initial_Simulation_Record sets the portfolio, then the fees, then the
 * indicator preset.
 */
#include "tradingsystems/SimulationRecord.h"

#include <QHash>

#include "platform/QtNumberText.h"
#include "shell/ProgramSettings.h"
#include "tradingsystems/IndicatorPresets.h"

namespace tradingsystems {

namespace {

using Record = SimulationRecord;

// Each instantiation is a separate function bound to one member, so RecordField can hold plain
// function pointers with no captured state.
template <QString Record::*M>
QString getText(const Record& r) {
    return r.*M;
}
template <QString Record::*M>
void setText(Record& r, const QString& v) {
    r.*M = v;
}
template <std::array<QString, 2> Record::*M, int I>
QString getItem(const Record& r) {
    return (r.*M)[I];
}
template <std::array<QString, 2> Record::*M, int I>
void setItem(Record& r, const QString& v) {
    (r.*M)[I] = v;
}
// A check box's value is a whole number; 1 is ticked.
template <bool Record::*M>
QString getCheck(const Record& r) {
    return r.*M ? QStringLiteral("1") : QStringLiteral("0");
}
template <bool Record::*M>
void setCheck(Record& r, const QString& v) {
    // Any text whose whole number is not 1 unticks the box, for example "0", "2" or an empty box.
    r.*M = platform::wholeNumberOf(v) == 1;
}
template <int I>
QString getExitOption(const Record& r) {
    // One int backs both options: KV_EXIT(0) reports "1" only while Option_EXIT_TYP is 0, and
    // KV_EXIT(1) only while it is 1.
    return r.Option_EXIT_TYP == I ? QStringLiteral("1") : QStringLiteral("0");
}
template <int I>
void setExitOption(Record& r, const QString& v) {
    // A "0" is ignored, so writing the unselected option of the pair cannot undo the choice
    // written through the other one.
    if (platform::wholeNumberOf(v) == 1) r.Option_EXIT_TYP = I;
}

#define KV_TEXT(m) \
    RecordField { QStringLiteral(#m), RecordControl::Text, &getText<&Record::m>, &setText<&Record::m> }
// Stringizing joins name, "_" and index: KV_ITEM(Combo_Kauf_Indikator, 1) gives
// "Combo_Kauf_Indikator_1", bound to element 1.
#define KV_ITEM(m, i) \
    RecordField { QStringLiteral(#m "_" #i), RecordControl::Text, &getItem<&Record::m, i>, &setItem<&Record::m, i> }
// One condition row of five fields; with prefix Combo_Kauf, token pasting yields
// Combo_Kauf_Indikator, Combo_Kauf_Indikator_Periode and so on.
#define KV_ROW(prefix, i)                                                                                   \
    KV_ITEM(prefix##_Indikator, i), KV_ITEM(prefix##_Indikator_Periode, i), KV_ITEM(prefix##_Bedingung, i), \
        KV_ITEM(prefix##_Parameter, i), KV_ITEM(prefix##_Parameter_Periode, i)
#define KV_CHECK(m) \
    RecordField { QStringLiteral(#m), RecordControl::Check, &getCheck<&Record::m>, &setCheck<&Record::m> }
#define KV_EXIT(i) \
    RecordField { QStringLiteral("Option_EXIT_TYP_" #i), RecordControl::Option, &getExitOption<i>, &setExitOption<i> }

}  // namespace

const std::vector<RecordField>& Record_Fields() {
    // Built once on first call and never changed afterwards, so the addresses of its elements stay
    // valid for the rest of the program.
    static const std::vector<RecordField> fields{
        KV_TEXT(TXT_Startkapital),
        KV_TEXT(Text_HS_KAUFGebühr),
        KV_TEXT(Text_HS_VERKAUFGebühr),
        KV_TEXT(Text_Analyse_Zeitraum),
        KV_CHECK(Check_RUN_ALL_STOCKS),
        KV_TEXT(Combo_Index),
        KV_CHECK(Check_RUN_ALL_HS),
        KV_CHECK(Check_RUN_Oszillatoren),
        KV_CHECK(Check_RUN_Trendfolger),
        KV_CHECK(Check_RUN_BANDS),
        KV_CHECK(Check_RUN_PIVOTPOINTS),
        KV_CHECK(Check_RUN_Sonstige),
        KV_TEXT(Text_HS_Beschreibung),
        KV_ROW(Combo_Kauf, 0),
        KV_CHECK(Check_2te_KAUF_Bedingung),
        KV_ROW(Combo_Kauf, 1),
        KV_EXIT(0),
        KV_ROW(Combo_Verkauf, 0),
        KV_CHECK(Check_2te_VERKAUF_Bedingung),
        KV_ROW(Combo_Verkauf, 1),
        KV_CHECK(Check_ADD_STOP_LOSS),
        KV_TEXT(Combo_Stop_Loss_Typ),
        KV_TEXT(Combo_STOPLOSS_PCT),
        KV_EXIT(1),
        KV_TEXT(Combo_EXIT_Zeitlich),
        KV_CHECK(Check_SHOW_IN_CHART),
    };
    return fields;
}

#undef KV_TEXT
#undef KV_ITEM
#undef KV_ROW
#undef KV_CHECK
#undef KV_EXIT

const RecordField* Record_Field(const QString& objectName) {
    // The map stores pointers into the static vector, which is valid only because that vector is
    // never modified.
    static const QHash<QString, const RecordField*> byName = [] {
        QHash<QString, const RecordField*> map;
        for (const RecordField& field : Record_Fields()) map.insert(field.objectName, &field);
        return map;
    }();
    // An unknown name gives nullptr, so callers must check before calling get or set.
    return byName.value(objectName, nullptr);
}

SimulationRecord Initial_Simulation_Record(ProgramSettings& settings, const QString& indicatorBoxText) {
    SimulationRecord record;
    record.Combo_Index = settings.Setting(QStringLiteral("Handels-Simulation"), QStringLiteral("Simulation_Portfolio"));
    Take_Fees_From_Settings(record, settings);
    // The preset is applied last, so anything it sets overrides the defaults, the fees and the
    // portfolio.
    Apply_Indicator_Preset(record, indicatorBoxText);
    return record;
}

void Take_Fees_From_Settings(SimulationRecord& record, ProgramSettings& settings) {
    record.Text_HS_KAUFGebühr = settings.Fee_Setting(QStringLiteral("REG_Provision_Kauf_FIX"));
    record.Text_HS_VERKAUFGebühr = settings.Fee_Setting(QStringLiteral("REG_Provision_Verkauf_FIX"));
}

}  // namespace tradingsystems
