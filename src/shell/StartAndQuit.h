#pragma once
// The rules of start-up and quit that need no window: the caption, the indicator list of
// the indicator window, the favourite indicator, the version comparison and the conditions
// of the start questions and sounds.
#include <QString>
#include <QStringList>

// "KORVALIN-VESKA Version 1.2.695": product name and this build's version.
QString Program_Caption();

// The 43 indicator names that start-up appends to Combo_Indikatoren, in their order (the
// indicator engine's list).
const QStringList& Indicator_Combo_Entries();

// The text Combo_Indikatoren shows for the stored favourite: "RSI" when it is empty or
// only blanks, else the name as stored.
QString Favourite_Indicator_Text(const QString& favourite);

struct ProgramVersion {
    int Major = 0;
    int Minor = 0;
    int Revision = 0;
};
// This build's version.
ProgramVersion Program_Version();
// A version text "m.n.rrr" split at "."; each part read as a number, a missing part is 0.
ProgramVersion Parse_Version_Text(const QString& text);
// Versions compare as (major, minor, revision) in that order: the program is up to date
// unless the server's version is higher.
bool Is_Program_Up_To_Date(const ProgramVersion& program, const ProgramVersion& server);

// _Programm/Suche_nach_Update_beim_ProgrammStart read as a number equals 1.
bool Update_Check_Wanted(const QString& updateCheckFlag);
// _Programm/Stocks_initial_Update is exactly "No".
bool Initial_Download_Wanted(const QString& initialUpdateSetting);
// A start or end sound plays when its file exists and the mute flag reads 0.
bool Sound_Wanted(bool soundFileExists, const QString& muteFlag);
