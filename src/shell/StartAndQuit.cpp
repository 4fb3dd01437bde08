/*
 * Turns the build's version constants, the indicator engine's name list and stored setting texts
 * into what start-up and quit need: the caption, the combo entries, version comparisons and yes/no
 * answers for the update check, the initial download and the sounds. The functions do not depend
 * on one another, and none keeps state except the indicator list, which is built once.
 */
#include "shell/StartAndQuit.h"

#include "indicators/IndicatorNames.h"
#include "platform/ProgramFolder.h"
#include "platform/QtNumberText.h"
#include "shell/Version.h"

#include <tuple>

QString Program_Caption() {
    return QStringLiteral("%1 Version %2.%3.%4")
        .arg(QLatin1String(platform::kProductName))
        .arg(version::Major)
        .arg(version::Minor)
        .arg(version::Revision);
}

const QStringList& Indicator_Combo_Entries() {
    // Built on the first call and kept for the run, so every later call returns the same list.
    static const QStringList names = [] {
        QStringList list;
        for (const std::string& name : Indicator_List_Names()) list << QString::fromStdString(name);
        return list;
    }();
    return names;
}

QString Favourite_Indicator_Text(const QString& favourite) {
    return favourite.trimmed().isEmpty() ? QStringLiteral("RSI") : favourite;
}

ProgramVersion Program_Version() { return {version::Major, version::Minor, version::Revision}; }

ProgramVersion Parse_Version_Text(const QString& text) {
    const QStringList parts = text.split(u'.');
    // A part past the end counts as 0, so "1.2" reads as 1.2.0 and an empty text as 0.0.0.
    auto part = [&](int k) { return k < parts.size() ? platform::wholeNumberOf(parts[k]) : 0; };
    return {part(0), part(1), part(2)};
}

bool Is_Program_Up_To_Date(const ProgramVersion& program, const ProgramVersion& server) {
    // std::tie compares in order: program 1.3.0 against server 1.2.900 is up to date, because the
    // minor 3 beats 2 before the revision is looked at.
    return std::tie(program.Major, program.Minor, program.Revision) >=
           std::tie(server.Major, server.Minor, server.Revision);
}

bool Update_Check_Wanted(const QString& updateCheckFlag) { return platform::lenientNumberOf(updateCheckFlag) == 1.0; }

bool Initial_Download_Wanted(const QString& initialUpdateSetting) {
    return initialUpdateSetting == QLatin1String("No");
}

bool Sound_Wanted(bool soundFileExists, const QString& muteFlag) {
    return soundFileExists && platform::lenientNumberOf(muteFlag) == 0.0;
}
