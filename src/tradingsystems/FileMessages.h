#pragma once
// The messages of the trading-system window's file commands (save a system, export the
// results) when nothing can be written: the user is told, the command writes nothing.
#include <QString>

class LanguageTexts;
namespace platform {
class MessageBoxService;
}

namespace tradingsystems {

// A chosen file name that is no safe name: the wrong-entry message naming it.
void Show_Unsafe_File_Name(platform::MessageBoxService& msg, const LanguageTexts& texts, const QString& fileName);
// A file that could not be written is said with the shell's Show_File_Not_Written.

}  // namespace tradingsystems
