#pragma once
// The folders of the trading-system files, DATA/HANDELS_SIM/<category>/<name>.SIM: the
// five categories a batch run works through (with their counts for the simulation
// window's check boxes and the run list), and the listing behind the main window's
// trading-system tree.
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class FileServices;

namespace tradingsystems {

struct SimulationRecord;

inline constexpr int kCategoryCount = 5;

struct SimCategory {
    const char* folder;    // "Oscillators", "Trendfollower", "Bands", "PIVOT_Points", "Other"
    const char* caption;   // "Oscillators (" ... the count and ")" follow
    const char* checkBox;  // objectName of its check box in the simulation window
    bool SimulationRecord::*ticked;
};
// In the order of the window's check boxes: Oscillators, Trendfollower, Bands,
// PIVOT_Points, Other.
const std::array<SimCategory, kCategoryCount>& SIM_Categories();

// program folder/DATA/HANDELS_SIM
QString HS_Folder(const FileServices& files);

// What List_HS_SIM_Files leaves.
struct SimFileListing {
    // The .SIM file names (with their extension) of each category, in listing order,
    // indexed as SIM_Categories(); file names that are no safe name are left out.
    std::array<QStringList, kCategoryCount> SIM_Files;
    // Captions of the category check boxes: "Oscillators (" + count + ")" ...
    std::array<QString, kCategoryCount> Captions;
    // The run list: every file of the ticked categories in the order Oscillators, Bands,
    // Trendfollower, PIVOT_Points, Other; full paths and file names with ".SIM".
    QStringList HS_Run_List_Paths;
    QStringList HS_Run_List_Names;
    int HS_Run_Count() const { return static_cast<int>(HS_Run_List_Paths.size()); }
};
// Counts the .SIM files (extension in any case) of the five category folders and builds
// the run list from the categories ticked in the record.
SimFileListing List_HS_SIM_Files(FileServices& files, const SimulationRecord& record);

// One category of the trading-system tree and its systems.
struct TradingSystemFolder {
    QString name;         // the folder's name
    QString imageKey;     // "Best_of" for BEST_OF or _BEST_OF (any case), else "HS_Folder"
    QStringList systems;  // file names without ".SIM", image "Handelssystem"
};
// Fill_TreeView_HS's data: every sub-folder of DATA/HANDELS_SIM (sorted without regard to
// case) with its .SIM files; names that are no safe name are left out.
std::vector<TradingSystemFolder> Trading_System_Tree(FileServices& files);

// DATA/HANDELS_SIM/<category>/<system>.SIM for a tree node, "" when either name is no safe
// name (treated like a missing file).
QString Trading_System_Path(const FileServices& files, const QString& category, const QString& system);

}  // namespace tradingsystems
