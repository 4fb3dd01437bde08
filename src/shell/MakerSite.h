#pragma once
// The maker's web site as the help menu and the windows open it. Its address is a
// setting (_Programm/Homepage_Adresse) so a moved site needs no new build; without one
// the built-in address is used.
#include <QString>

class ProgramSettings;

QString Maker_Home_Page(ProgramSettings& settings);
// A page of the site: the home page address followed by the path ("/index.php/...").
QString Maker_Site_Page(ProgramSettings& settings, const QString& path);
