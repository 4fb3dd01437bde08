#pragma once
// The start-up check of the user's number format. The program reads and writes numbers
// with "." as decimal point; the check asks to set the regional separators to "." and ","
// when either differs, and a user who refuses cannot use the program.
class LanguageTexts;
namespace platform {
class MessageBoxService;
class RegionalSettings;
}

// Asks when the decimal separator is not "." or the thousands separator is not ",".
// Yes stores "." and "," in the program's regional settings (never in the desktop's) and
// tells the user; when they cannot be stored, one message says so and the run goes on
// with them. No shows the end message. Returns false when start-up must end at once,
// with nothing saved.
bool Check_Number_Format(platform::RegionalSettings& regional, platform::MessageBoxService& msg,
                         const LanguageTexts& texts);
