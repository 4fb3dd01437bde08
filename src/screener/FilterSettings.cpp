/*
 * Turns the record's texts into check states, positions and lenient numbers through the platform
 * number readers, and maps Option_INPUT's position to the input list.
 */
#include "screener/FilterSettings.h"

#include "platform/QtNumberText.h"

namespace screener {

bool FilterSettings::checked(const QString& control) const { return platform::wholeNumberOf(text(control)) == 1; }

int FilterSettings::position(const QString& control) const { return platform::wholeNumberOf(text(control)); }

double FilterSettings::number(const QString& control) const { return platform::lenientNumberOf(text(control)); }

InputOption inputOption(const FilterSettings& settings) {
    // Any position other than 1 or 2, such as 0 or 7, chooses the index list.
    switch (settings.position(QStringLiteral("Option_INPUT"))) {
    case 1:
        return InputOption::Sector;
    case 2:
        return InputOption::Folder;
    default:
        return InputOption::Index;
    }
}

}  // namespace screener
