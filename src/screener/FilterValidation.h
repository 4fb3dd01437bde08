#pragma once
// The checks of a run's settings before anything is filtered. Every check runs; when one
// or more fail, one message box shows the texts of the last failing check.
#include "screener/FilterSettings.h"

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace screener {

// True when the settings are sound; otherwise shows the message and gives false.
bool Validate_Filter_Settings(platform::MessageBoxService& msg, const LanguageTexts& texts,
                              const FilterSettings& settings);

}  // namespace screener
