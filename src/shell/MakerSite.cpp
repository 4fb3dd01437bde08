/*
 * Builds the maker's site addresses from the trimmed setting or the built-in address. Trailing
 * slashes are stripped so that appending a path starting with "/" yields exactly one slash.
 */
#include "shell/MakerSite.h"

#include "shell/ProgramSettings.h"

namespace {
const QString kDefaultHomePage = QStringLiteral("https://www.korvalin-veska.de");
}

QString Maker_Home_Page(ProgramSettings& settings) {
    QString address = settings.Setting(QStringLiteral("_Programm"), QStringLiteral("Homepage_Adresse")).trimmed();
    if (address.isEmpty()) address = kDefaultHomePage;
    while (address.endsWith(u'/')) address.chop(1);
    return address;
}

QString Maker_Site_Page(ProgramSettings& settings, const QString& path) { return Maker_Home_Page(settings) + path; }
