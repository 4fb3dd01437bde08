#pragma once
// The program's two sides of a start on folders a copy of it runs on already
// (platform::ProgramInstance): the running copy brings its main window forward when a later
// start asks, and the later start, having written nothing, ends once it has, or runs in
// the copy's place once that has ended.
#include <QString>
#include <optional>

class QWidget;

namespace platform {
class ProgramInstance;
}

// The copy that runs alone answers every later start on its folders, from its start sequence
// on (also while that asks a question): its main window, once shown, is brought back where it
// was when minimised, raised and activated, then the start is answered.
void Answer_Later_Starts(platform::ProgramInstance& instance, QWidget& mainWindow);

// A start that does not run alone asks the running copy to come forward and ends when it has
// (exit code 0). A copy that does not answer within a moment (busy in a long run, stopped,
// still starting, or not to be reached from here) is said in a box, in the language of the
// settings, above every window (the copy's own are kept on top): what the start waits for,
// said anew when that changes. The box closes by itself once the copy answers; closing it
// first ends the start (exit code 1). Nothing of the program is started or written
// meanwhile. When the copy has ended (the start took the locks), the box goes and the start
// runs as the program: no exit code then.
std::optional<int> Come_Forward_To_Running_Copy(platform::ProgramInstance& instance, const QString& programFolder,
                                                const QString& configFolder);
