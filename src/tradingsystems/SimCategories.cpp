/*
 * Finds the trading-system files under DATA/HANDELS_SIM through FileServices. It turns them into
 * the simulation window's category captions and batch run list, and into the main window's tree. A
 * static table ties each of the five category folders to its caption, its check box and the
 * SimulationRecord member that says whether it is ticked. Every folder listing goes through
 * simFilesIn, which keeps only .SIM names that pass platform::isSafeName. Trading_System_Path
 * returns an empty path for names that fail that check.
 */
#include "tradingsystems/SimCategories.h"

#include "platform/NameValidator.h"
#include "shell/FileServices.h"
#include "tradingsystems/SimulationRecord.h"

namespace tradingsystems {

namespace {

bool isSimFile(const QString& name) {
    // The name must be longer than four characters, so a file called just ".SIM" is skipped; the
    // extension is compared case-insensitively.
    return name.size() > 4 && name.right(4).toUpper() == u".SIM" && platform::isSafeName(name);
}

// The .SIM files of a folder in listing order.
QStringList simFilesIn(FileServices& files, const QString& folder) {
    // This call fills the service's Dir_File_Names, which are then read up to Dir_File_Last_Index
    // inclusive, so the loop below depends on it coming first.
    files.List_Files_In_Folder(folder);
    QStringList names;
    for (int i = 0; i <= files.Dir_File_Last_Index; ++i)
        if (isSimFile(files.Dir_File_Names[i])) names.append(files.Dir_File_Names[i]);
    return names;
}

}  // namespace

const std::array<SimCategory, kCategoryCount>& SIM_Categories() {
    static const std::array<SimCategory, kCategoryCount> categories{{
        {"Oscillators", "Oscillators (", "Check_RUN_Oszillatoren", &SimulationRecord::Check_RUN_Oszillatoren},
        {"Trendfollower", "Trendfollower (", "Check_RUN_Trendfolger", &SimulationRecord::Check_RUN_Trendfolger},
        {"Bands", "Bands (", "Check_RUN_BANDS", &SimulationRecord::Check_RUN_BANDS},
        {"PIVOT_Points", "PIVOT-Points (", "Check_RUN_PIVOTPOINTS", &SimulationRecord::Check_RUN_PIVOTPOINTS},
        {"Other", "Other (", "Check_RUN_Sonstige", &SimulationRecord::Check_RUN_Sonstige},
    }};
    return categories;
}

QString HS_Folder(const FileServices& files) { return files.App_Path() + QStringLiteral("/DATA/HANDELS_SIM"); }

SimFileListing List_HS_SIM_Files(FileServices& files, const SimulationRecord& record) {
    SimFileListing listing;
    const auto& categories = SIM_Categories();
    for (int c = 0; c < kCategoryCount; ++c) {
        const QString folder = HS_Folder(files) + u'/' + QLatin1StringView(categories[c].folder);
        listing.SIM_Files[c] = simFilesIn(files, folder);
        listing.Captions[c] =
            QLatin1StringView(categories[c].caption) + QString::number(listing.SIM_Files[c].size()) + u')';
    }
    // The run order puts Bands before Trendfollower.
    for (const int c : {0, 2, 1, 3, 4}) {
        // The member pointer reads this category's tick from the record; an unticked category adds
        // nothing to the run list but still has its count in the caption.
        if (!(record.*categories[c].ticked)) continue;
        for (const QString& name : listing.SIM_Files[c]) {
            listing.HS_Run_List_Paths.append(HS_Folder(files) + u'/' + QLatin1StringView(categories[c].folder) + u'/' +
                                             name);
            listing.HS_Run_List_Names.append(name);
        }
    }
    return listing;
}

std::vector<TradingSystemFolder> Trading_System_Tree(FileServices& files) {
    std::vector<TradingSystemFolder> tree;
    const QStringList folders = files.List_Subfolders(HS_Folder(files) + u'/');
    for (const QString& name : folders) {
        if (!platform::isSafeName(name)) continue;
        TradingSystemFolder folder;
        folder.name = name;
        const QString upper = name.toUpper();
        // The upper-cased name is compared, so "best_of" and "_Best_Of" also get the Best_of
        // image.
        folder.imageKey =
            upper == u"BEST_OF" || upper == u"_BEST_OF" ? QStringLiteral("Best_of") : QStringLiteral("HS_Folder");
        for (const QString& file : simFilesIn(files, HS_Folder(files) + u'/' + name))
            folder.systems.append(file.chopped(4));
        tree.push_back(folder);
    }
    return tree;
}

QString Trading_System_Path(const FileServices& files, const QString& category, const QString& system) {
    // An unsafe category or system name yields an empty path instead of one built from it.
    if (!platform::isSafeName(category) || !platform::isSafeName(system)) return QString();
    return HS_Folder(files) + u'/' + category + u'/' + system + QStringLiteral(".SIM");
}

}  // namespace tradingsystems
