#pragma once
// The trading-system file (.SIM): 28 KEY=value lines in a fixed order, each ended by
// CR LF, and one more CR LF (the file service's) after them. It holds the buy and sell
// tabs, the description and the stop-loss of a record; capital, fees, analysis period,
// run mode, exit type and time-exit days are not stored, so loading keeps them.
#include <QString>
#include <QStringList>

namespace tradingsystems {

struct SimulationRecord;

// The keys in the writer's order, each with its "=" ("HS_START=" ... "HS_STOP_LOSS_VALUE=").
const QStringList& SIM_File_Keys();

// The 28 lines of the record, each ended by CR LF. Every value is the control's text
// without blanks at its ends, unquoted; check boxes as "0" or "1"; HS_START= and HS_ENDE=
// empty. A multi-line description keeps its lines: the later ones stand as lines of their
// own between HS_BESCHREIBUNG= and HS_STOP_LOSS_FLAG=.
QString SIM_File_Text(const SimulationRecord& record);

// Reads a file's text line by line (CR LF, LF or a lone CR) into the record. A key is
// found at the start of a line, without regard to case (so KAUF_... never matches a
// VERKAUF_... line, whatever their order); its first line counts. The value is the rest of
// the line as written. The lines after HS_BESCHREIBUNG= up to the next key line belong to
// the description. A key the text lacks leaves its control as it is. A number box's value
// comes in as its box reads it (platform::boxText: "1.125" as "1.1250").
void Read_SIM_File_Text(const QString& text, SimulationRecord& record);

// Whether the two records hold the same rules: every control the file stores, as typed, but
// the description (a note on the system, no rule of it).
bool Same_SIM_Rules(const SimulationRecord& a, const SimulationRecord& b);

// The file name of a path: the part after its last "/" or "\" (the whole text without).
QString File_Name_Of(const QString& path);
// The path with ".SIM" appended unless its last four characters are ".SIM" in any case.
QString With_SIM_Extension(const QString& path);

}  // namespace tradingsystems
