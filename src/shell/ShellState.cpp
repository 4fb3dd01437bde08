/*
 * Resets the run's shared paths, default target and optimiser flag to their start values, building
 * every path under the given program folder.
 */
#include "shell/ShellState.h"

void ShellState::Set_Start_Values(const QString& programFolder) {
    Data_Folder = programFolder + QStringLiteral("/DATA/");
    Picture_Folder = programFolder + QStringLiteral("/bilder/");
    Watchlist_File_Path = Data_Folder + QStringLiteral("STOCKWATCHER/Stockwatcher.List");
    Depot_File_Path = Data_Folder + QStringLiteral("DEPOT/Depot.KVE");
    Default_Target_Pct = 10.0f;
    FRM_INDI_OPT_Closed_Flag = 1;
    Selected_HS_Name.clear();
}
