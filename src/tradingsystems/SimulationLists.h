#pragma once
// The lists the simulation window offers in its combo boxes, in the order they are added.
// The boxes are editable: a list only offers texts, and the backtest reads whatever text
// a box holds (a typed one or one from a trading-system file).
#include <QString>
#include <QStringList>

namespace tradingsystems {

// The eight period boxes: "10", "14", "20", "28", "40", "60".
const QStringList& Period_List();
// The 21 conditions of Combo_Kauf_Bedingung(i) and Combo_Verkauf_Bedingung(i), list
// positions 0..20 ("Durchstösst von unten" ... "Fallend(3x)").
const QStringList& Condition_List();
// The 100 operand names in the order of each operand box.
const QStringList& Buy_Indicator_List();   // Combo_Kauf_Indikator(i)
const QStringList& Sell_Indicator_List();  // Combo_Verkauf_Indikator(i)
const QStringList& Buy_Parameter_List();   // Combo_Kauf_Parameter(i): names, then the numbers
const QStringList& Sell_Parameter_List();  // Combo_Verkauf_Parameter(i): names, then the numbers
// "-100", "-90" ... "100": appended to both parameter lists.
const QStringList& Parameter_Number_List();
// Combo_Stop_Loss_Typ: the five stop-loss rules the list offers.
const QStringList& Stop_Loss_Type_List();
// Combo_EXIT_Zeitlich: "5", "10", "15", "20", "25".
const QStringList& Exit_Days_List();
// Combo_STOPLOSS_PCT: "1", "2", "3", "5", "10", "15".
const QStringList& Stop_Loss_Value_List();

// The list of the combo box with that objectName ("Combo_Kauf_Indikator_0",
// "Combo_EXIT_Zeitlich" ...), empty for any other name: what the window fills its boxes
// with.
QStringList Combo_List_For(const QString& objectName);

}  // namespace tradingsystems
