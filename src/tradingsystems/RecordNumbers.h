#pragma once
// The number boxes of the trading-system window as a run and a save read them: the form of
// number each box takes and which of them a backtest of the record uses. Their texts are
// read with the program's one reading of a box (platform/BoxNumber.h): what a user typed or
// pasted, or what a loaded file put there, is used and stored as the number it reads as, or
// refused; it is never read as another number ("10,5" is no period and never 105 or 10).
#include <QHash>
#include <QString>
#include <optional>
#include <vector>

#include "platform/BoxNumber.h"

namespace tradingsystems {

struct SimulationRecord;

struct RecordNumberBox {
    QString objectName;  // the control ("TXT_Startkapital", "Combo_Kauf_Indikator_Periode_0" ...)
    platform::BoxNumberForm form;
    // An empty box is 0 (a fee box left empty books no fee); any other box must hold a number.
    bool mayStayEmpty = false;
};

// The condition rows a backtest of the record reads, in the order of the window's tabs: the
// first buy condition, the second while its box is ticked, the sell conditions while the
// system sells by them. `prefix` is "Combo_Kauf" or "Combo_Verkauf".
struct RecordConditionRow {
    const char* prefix;
    int index;
};
std::vector<RecordConditionRow> Run_Condition_Rows(const SimulationRecord& record);
// The text of one box of the row: `part` "_Indikator", "_Bedingung", "_Parameter" ...
QString Record_Row_Text(const SimulationRecord& record, const RecordConditionRow& row, const char* part);

// The boxes a backtest of the record reads, in the order of the window's tabs: the start
// capital, the two fees and the analysis period; of every condition the backtest reads (the
// first buy condition, the second while its box is ticked, the sell conditions while the
// system sells by them) its two periods, and its parameter where the condition compares with
// one and the box holds a number rather than an operand's name; the stop-loss value while
// the stop-loss is on and its rule reads one; the days of the time exit while the system
// sells by time.
std::vector<RecordNumberBox> Run_Number_Boxes(const SimulationRecord& record);

// The number boxes a .SIM file holds: the eight periods, the four parameters where they hold
// a number rather than an operand's name, and the stop-loss value.
std::vector<RecordNumberBox> Stored_Number_Boxes(const SimulationRecord& record);

// Whether a parameter box's text is meant as a number: it names no operand and begins as a
// number does (a digit, a sign, a decimal comma or point). Every operand's name begins with
// a letter, so such a text is a number or a mistyped one, never an operand.
bool Parameter_Meant_As_Number(const QString& text);

// The box's text read in the box's form (an empty box that may stay empty is 0); nullopt
// where the box holds no number it takes.
std::optional<double> Record_Box_Number(const SimulationRecord& record, const RecordNumberBox& box);

// The captions beside the number boxes in the trading-system window (as designed until the
// window gives those of its language), which name the boxes in the messages about them.
struct RecordBoxCaptions {
    QString startCapital = QStringLiteral("Start-Kapital");
    QString fees = QStringLiteral("Trading-Gebühren");
    QString perBuy = QStringLiteral("pro Kauf");
    QString perSale = QStringLiteral("pro Verkauf");
    QString analysisPeriod = QStringLiteral("Analyse-Zeitraum");
    QString buyConditions = QStringLiteral("Kauf-Bedingungen (Indikatoren)");
    QString secondBuyCondition = QStringLiteral("2te Kauf-Bedingung");
    QString sellConditions = QStringLiteral("Verkauf-Bedingungen (Indikatoren)");
    QString secondSellCondition = QStringLiteral("2te Verkauf-Bedingung");
    QString period = QStringLiteral("Periode");
    // A condition's two operand boxes, which no caption names (their words come from the
    // message texts).
    QString indicator = QStringLiteral("Indikator");
    QString parameter = QStringLiteral("Parameter");
    QString stopLoss = QStringLiteral("Stop-Loss berücksichtigen");
    QString timeExit = QStringLiteral("Verkauf-Bedingungen (Zeitlich)");
    QString daysAfterBuy = QStringLiteral("Tage nach Kauf");
};
// Each box's name by its objectName: "Trading-Gebühren pro Kauf", a condition's boxes by
// their row (the frame's caption for the first, the check box's for the second) and the
// box: its periods by the column head ("2te Kauf-Bedingung: Periode"), its operands by
// their word ("Kauf-Bedingungen (Indikatoren): Parameter"); the time exit's days by their
// frame and label.
QHash<QString, QString> Record_Box_Names(const RecordBoxCaptions& captions);

}  // namespace tradingsystems
