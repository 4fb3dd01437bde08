#pragma once
// The result text of a simulation run (HS_Results_CSV): lines ended by CR LF, fields
// separated by ",", the first line the header. Layout A is the trade list of one share,
// layout B the results table of a run over a portfolio or over stored systems, one line
// per backtest. Also the list the window shows from it and the CSV export.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class FileServices;
class LanguageTexts;
namespace platform {
class MessageBoxService;
class Opener;
}  // namespace platform

namespace tradingsystems {

struct BacktestResult;

// Layout A: the header line (without line end) and the trade list of a backtest, one line
// per closed trade.
const QString& Trade_List_Header();
QString Trade_List_Rows(const BacktestResult& result);
// HS_Results_CSV after a single-share run: the header, CR LF and the rows.
QString Trade_List_Text(const BacktestResult& result);

// Layout B: the header line (without line end) and the line of one backtest (with CR LF).
// `system` is the system file's name with ".SIM" or "User-defined", `symbol` the share.
// A comma in either is written as ";", so the line keeps its nineteen fields. The last
// field holds the calendar days from the buy of a position still open to `today`, else
// "no"; the window's own system over a portfolio (`ownSystem`) shows them only after a
// closed trade.
const QString& Results_Table_Header();
QString Result_Line(const QString& system, const QString& symbol, const BacktestResult& result, const QDate& today,
                    bool ownSystem);

// What the window's result list (ListView1) shows of a result text: the header's fields as
// columns, each 120 twips wide per character of its caption (trailing blanks included),
// and one row per line after the header (a short line leaves its last cells empty).
struct SimulationList {
    QStringList columns;
    QList<int> columnWidthsTwips;
    QList<QStringList> rows;
};
SimulationList Simulation_List_From_CSV(const QString& text);

// The export's proposed file name: the portfolio box's text, "_Simulation_", today as
// yyyy-mm-dd, "_", the system name (SIM_File_Name without its last four characters when
// it has at least five) and ".csv". A part that is no safe name is left empty.
QString Export_File_Name(const QString& comboIndexText, const QDate& today, const QString& simFileName);

// "Export to Excel" once the dialog has given a target: asks before replacing an existing
// file, writes HS_Results_CSV and one CR LF, then offers to open it. A target whose file
// name is no safe name gets the wrong-entry message, a file that cannot be written the
// file-not-available message. Returns whether it was written.
struct ExportServices {
    FileServices& files;
    platform::MessageBoxService& msg;
    const LanguageTexts& texts;
    platform::Opener& opener;
};
bool Export_Simulation_Results(const ExportServices& services, const QString& targetPath, const QString& csv);

}  // namespace tradingsystems
