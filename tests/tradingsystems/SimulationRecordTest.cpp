/*
 * Checks the static tables behind the simulation window and the record they fill. It covers the
 * operand lists of each buy and sell box, the fixed condition and period lists, the binding of
 * each control's object name to a SimulationRecord field, and the values a new record starts with.
 * It also covers the indicator presets and the set of number boxes a run reads for a given system.
 * Each test builds its own SimulationRecord and inspects it only through the free functions of the
 * included headers, so no test depends on state left by another.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "tradingsystems/IndicatorPresets.h"
#include "tradingsystems/OperandTable.h"
#include "tradingsystems/RecordNumbers.h"
#include "tradingsystems/SimulationLists.h"
#include "tradingsystems/SimulationRecord.h"

using namespace tradingsystems;

// Buy and sell lists hold the same hundred names but in different orders, so each box must be
// checked against its own list rather than a shared one.
TEST(SimulationLists, EveryOperandBoxOffersTheHundredNamesInItsOwnOrder) {
    for (const QStringList* list : {&Buy_Indicator_List(), &Sell_Indicator_List()}) {
        EXPECT_EQ(list->size(), 100);
        // Building a QSet from the list and finding it still has 100 entries proves no name is
        // offered twice.
        EXPECT_EQ(QSet<QString>(list->begin(), list->end()).size(), 100);
    }
    EXPECT_EQ(Buy_Parameter_List().size(), 121);
    // Everything from index 100 on in the sell parameter list is exactly the number list, so the
    // first hundred slots are left for names and the numbers follow them.
    EXPECT_EQ(Sell_Parameter_List().mid(100), Parameter_Number_List());
    EXPECT_EQ(Parameter_Number_List().first(), "-100");
    EXPECT_EQ(Parameter_Number_List().last(), "100");
    const QStringList& buy = Buy_Indicator_List();
    // In the buy list EHLERS comes right after ELDER RAY BULL, while in the sell list it comes
    // right before ELDER RAY BEAR; QSTICK follows PPO when buying but PIVOT-R3 when selling.
    EXPECT_EQ(buy.indexOf("EHLERS"), buy.indexOf("ELDER RAY BULL") + 1);
    EXPECT_EQ(buy.indexOf("QSTICK"), buy.indexOf("PPO") + 1);
    const QStringList& sell = Sell_Indicator_List();
    EXPECT_EQ(sell.indexOf("EHLERS") + 1, sell.indexOf("ELDER RAY BEAR"));
    EXPECT_EQ(sell.indexOf("QSTICK"), sell.indexOf("PIVOT-R3") + 1);
    // Slots 15 to 17 of the buy parameter list give the three Donchian lines in the order UNTEN,
    // OBEN, MITTE, not in the order of the band.
    EXPECT_EQ(Buy_Parameter_List().mid(15, 3),
              QStringList({"DONCHIAN (UNTEN)", "DONCHIAN (OBEN)", "DONCHIAN (MITTE)"}));
    const QStringList& sellParameter = Sell_Parameter_List();
    EXPECT_EQ(sellParameter.mid(sellParameter.indexOf("RSI"), 4), QStringList({"RSI", "RVI", "RVI-TRIGGER", "SHO"}));
    // Every name offered is an operand; three operands are offered by no list.
    for (const QString& name : buy) EXPECT_GE(Operand_Row(name), 0) << name.toStdString();
    EXPECT_EQ(Operand_Table().size(), 103u);
}

// Combo_List_For looks up a box's items by its object name. The _0 or _1 suffix picks a row, but
// both rows of a kind get the same items, and the buy condition box gets the whole Condition_List.
// Combo_Index gets no fixed list.
TEST(SimulationLists, TheFixedListsAndTheListOfAControlByName) {
    EXPECT_EQ(Condition_List().size(), 21);
    // fromUtf8 is needed because the first condition contains an umlaut.
    EXPECT_EQ(Condition_List().first(), QString::fromUtf8("Durchstösst von unten"));
    EXPECT_EQ(Condition_List().last(), "Fallend(3x)");
    EXPECT_EQ(Combo_List_For("Combo_Verkauf_Parameter_Periode_1"), QStringList({"10", "14", "20", "28", "40", "60"}));
    EXPECT_EQ(Combo_List_For("Combo_Kauf_Bedingung_0"), Condition_List());
    EXPECT_EQ(Combo_List_For("Combo_Stop_Loss_Typ").size(), 5);
    EXPECT_EQ(Combo_List_For("Combo_EXIT_Zeitlich"), QStringList({"5", "10", "15", "20", "25"}));
    EXPECT_EQ(Combo_List_For("Combo_STOPLOSS_PCT"), QStringList({"1", "2", "3", "5", "10", "15"}));
    EXPECT_TRUE(Combo_List_For("Combo_Index").isEmpty());
}

// Record_Field must return the address of the very entry in Record_Fields, so lookup by name lands
// in the one static table. Every Text control must also hand back through get exactly what set
// stored.
TEST(SimulationRecord, EveryControlIsBoundByItsName) {
    QSet<QString> names;
    SimulationRecord record;
    for (const RecordField& field : Record_Fields()) {
        EXPECT_TRUE(!names.contains(field.objectName)) << field.objectName.toStdString();
        names.insert(field.objectName);
        EXPECT_EQ(Record_Field(field.objectName), &field);
        if (field.control == RecordControl::Text) {
            field.set(record, "typed " + field.objectName);
            EXPECT_EQ(field.get(record), "typed " + field.objectName);
        }
    }
    EXPECT_EQ(names.size(), 42);  // the 20 combo boxes of the rules and 22 further controls
    // The suffix of a row control selects the array slot, so the text typed into
    // Combo_Verkauf_Parameter_Periode_1 lands in element 1.
    EXPECT_EQ(record.Combo_Verkauf_Parameter_Periode[1], "typed Combo_Verkauf_Parameter_Periode_1");
    EXPECT_EQ(record.Text_HS_KAUFGebühr, QString::fromUtf8("typed Text_HS_KAUFGebühr"));

    // Check controls take "1" and "0" as true and false.
    Record_Field("Check_2te_KAUF_Bedingung")->set(record, "1");
    EXPECT_TRUE(record.Check_2te_KAUF_Bedingung);
    Record_Field("Check_SHOW_IN_CHART")->set(record, "0");
    EXPECT_FALSE(record.Check_SHOW_IN_CHART);
    // Option_EXIT_TYP_0 and Option_EXIT_TYP_1 are two controls over one int. Setting _1 to "1"
    // stores 1, and each option then reads "1" only when the int equals its own suffix, so _0
    // reads "0".
    Record_Field("Option_EXIT_TYP_1")->set(record, "1");
    EXPECT_EQ(record.Option_EXIT_TYP, 1);
    EXPECT_EQ(Record_Field("Option_EXIT_TYP_0")->get(record), "0");
    EXPECT_EQ(Record_Field("Option_EXIT_TYP_1")->get(record), "1");
    // A label is not a bound control, so lookup by its name yields nullptr.
    EXPECT_EQ(Record_Field("Label_HS_SA_ALL"), nullptr);
}

// The two condition rows start differently: buy row 1 uses "Durchstösst von unten" while sell row
// 0 uses "Durchstösst von oben". The stop-loss is off but preset to five per cent below the entry
// price.
TEST(SimulationRecord, ANewWindowStartsWithTheDefaults) {
    const SimulationRecord r;
    EXPECT_EQ(r.TXT_Startkapital, "20000");
    EXPECT_EQ(r.Text_Analyse_Zeitraum, "1500");
    EXPECT_EQ(r.Combo_Kauf_Bedingung[1], QString::fromUtf8("Durchstösst von unten"));
    EXPECT_EQ(r.Combo_Verkauf_Bedingung[0], QString::fromUtf8("Durchstösst von oben"));
    EXPECT_EQ(r.Combo_Kauf_Indikator_Periode[0], "14");
    EXPECT_EQ(r.Combo_Stop_Loss_Typ, "x% unter Einstiegskurs");
    EXPECT_EQ(r.Combo_STOPLOSS_PCT, "5");
    EXPECT_EQ(r.Combo_EXIT_Zeitlich, "5");
    EXPECT_TRUE(r.Check_SHOW_IN_CHART);
    EXPECT_TRUE(r.Check_RUN_Sonstige);
    EXPECT_FALSE(r.Check_ADD_STOP_LOSS);
    EXPECT_EQ(r.Option_EXIT_TYP, 0);
}

// For a known indicator the preset writes both rows of every buy and sell box and returns true.
// Names are matched regardless of case, as "Aroon" and lower-case "chaikin volatilität" show.
TEST(IndicatorPresets, TheIndicatorOfTheIndicatorWindowPresetsBothRows) {
    SimulationRecord aroon;
    EXPECT_TRUE(Apply_Indicator_Preset(aroon, "Aroon"));
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(aroon.Combo_Kauf_Indikator[i], "AROON");
        EXPECT_EQ(aroon.Combo_Kauf_Parameter[i], "0");
        EXPECT_EQ(aroon.Combo_Kauf_Indikator_Periode[i], "14");
        EXPECT_EQ(aroon.Combo_Verkauf_Indikator_Periode[i], "25");
        EXPECT_EQ(aroon.Combo_Verkauf_Parameter_Periode[i], "25");
    }
    SimulationRecord mass;
    EXPECT_FALSE(Apply_Indicator_Preset(mass, "MASS"));
    // A refused preset returns false and writes nothing: the record still compares equal to a
    // default-constructed one.
    EXPECT_EQ(mass, SimulationRecord());
    SimulationRecord veltrake;
    Apply_Indicator_Preset(veltrake, "VELTRAKE");
    // For indicators with a trigger line the parameter becomes the upper-case name plus
    // "-TRIGGER", on the buy side in row 1 and on the sell side in row 0.
    EXPECT_EQ(veltrake.Combo_Kauf_Parameter[1], "VELTRAKE-TRIGGER");
    EXPECT_EQ(veltrake.Combo_Verkauf_Parameter[0], "VELTRAKE-TRIGGER");
    SimulationRecord ao;
    Apply_Indicator_Preset(ao, "AWESOME OSCILLATOR (AO)");
    EXPECT_EQ(ao.Combo_Kauf_Parameter_Periode[1], "10");
    SimulationRecord chaikin;
    Apply_Indicator_Preset(chaikin, QString::fromUtf8("chaikin volatilität"));
    EXPECT_EQ(chaikin.Combo_Kauf_Parameter[0], QString::fromUtf8("CHAIKIN VOLATILITÄT-TRIGGER"));
}

// The number boxes a run reads follow the system: the second rows while ticked, the sell
// rows while it sells by them, a parameter where the condition compares with a number, the
// stop-loss value where its rule reads one, the time exit's days where it sells by time.
TEST(RecordNumbers, ARunReadsTheBoxesItsSystemUses) {
    // Joins the object names in the order Run_Number_Boxes returns them, so one string comparison
    // checks both the set of boxes and their order.
    const auto names = [](const SimulationRecord& r) {
        QStringList boxes;
        for (const RecordNumberBox& box : Run_Number_Boxes(r)) boxes << box.objectName;
        return boxes.join(u' ');
    };
    // The buy parameter "30" is a number, so its box is read; the sell parameter names the operand
    // GD(EINFACH), so only its period box appears and Combo_Verkauf_Parameter_0 does not.
    SimulationRecord r;
    r.Combo_Kauf_Parameter[0] = "30";
    r.Combo_Verkauf_Parameter[0] = "GD(EINFACH)";
    const QString general = QString::fromUtf8("TXT_Startkapital Text_HS_KAUFGebühr Text_HS_VERKAUFGebühr Text_Analyse_Zeitraum");
    EXPECT_EQ(names(r), general +
                            " Combo_Kauf_Indikator_Periode_0 Combo_Kauf_Parameter_0 Combo_Kauf_Parameter_Periode_0"
                            " Combo_Verkauf_Indikator_Periode_0 Combo_Verkauf_Parameter_Periode_0");
    // Each change below moves the list. "Steigend" removes Combo_Kauf_Parameter_0, the ticked
    // second sell row adds its three boxes with "-2,5" as a number, and the stop-loss adds
    // Combo_STOPLOSS_PCT.
    r.Combo_Kauf_Bedingung[0] = "Steigend";  // reads no parameter
    r.Check_2te_VERKAUF_Bedingung = true;
    r.Combo_Verkauf_Parameter[1] = "-2,5";
    r.Combo_Verkauf_Bedingung[1] = "<";
    r.Check_ADD_STOP_LOSS = true;
    EXPECT_EQ(names(r), general +
                            " Combo_Kauf_Indikator_Periode_0 Combo_Kauf_Parameter_Periode_0"
                            " Combo_Verkauf_Indikator_Periode_0 Combo_Verkauf_Parameter_Periode_0"
                            " Combo_Verkauf_Indikator_Periode_1 Combo_Verkauf_Parameter_1"
                            " Combo_Verkauf_Parameter_Periode_1 Combo_STOPLOSS_PCT");
    // With the time exit every sell row drops out and Combo_EXIT_Zeitlich appears. The pivot
    // stop-loss type drops Combo_STOPLOSS_PCT although Check_ADD_STOP_LOSS is still set.
    r.Option_EXIT_TYP = 1;
    r.Combo_Stop_Loss_Typ = QString::fromUtf8("Close unter Unterstützung Pivot2");
    EXPECT_EQ(names(r), general + " Combo_Kauf_Indikator_Periode_0 Combo_Kauf_Parameter_Periode_0 Combo_EXIT_Zeitlich");

    // A parameter box holds a number where it names no operand and begins as a number does.
    for (const char* number : {"30", "-5", "+5", ",5", ".5", "12a3", "1e3", " 7"})
        EXPECT_TRUE(Parameter_Meant_As_Number(number)) << number;
    // Empty text, blanks alone and names that begin with a letter never count as numbers.
    for (const char* other : {"RSI", "gd(einfach)", "RSX", "", "  ", "MACD-TRIGGER"})
        EXPECT_FALSE(Parameter_Meant_As_Number(other)) << other;
}
