#pragma once
// What the shell keeps for the whole run besides the settings: the folders and files of
// the program folder that start-up sets, the default target, the indicator optimiser's
// closed flag, and the current trading system and portfolio names. (The closed flags of the
// windows the share display refreshes are the share display's.)
#include <QString>

struct ShellState {
    QString Data_Folder;          // program folder/DATA/
    QString Picture_Folder;       // program folder/bilder/
    QString Watchlist_File_Path;  // program folder/DATA/STOCKWATCHER/Stockwatcher.List at start
    QString Depot_File_Path;      // program folder/DATA/DEPOT/Depot.KVE
    float Default_Target_Pct = 10.0f;
    // 1: closed; the indicator optimiser's window sets it to 0 while it is open.
    int FRM_INDI_OPT_Closed_Flag = 1;
    QString Selected_HS_Name;        // the trading system clicked last
    QString Current_Portfolio_Name;  // the portfolio chosen last in a tree or list
    // The display name of that portfolio as the portfolio selection shows it (Label_INDEX),
    // written where a portfolio becomes the current one with its name.
    QString Current_Index_Display_Name;

    // The first step of Init_Application: paths, target and flag as a new run has them.
    void Set_Start_Values(const QString& programFolder);
};
