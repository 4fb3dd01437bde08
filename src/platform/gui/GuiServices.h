#pragma once
// The real message box, opener and sound player of the desktop.
#include <memory>

#include "platform/Services.h"

class QSoundEffect;

namespace platform {

// A box's text as it is shown: the texts of the program join their sentences with CR LF,
// as the language files end their lines; on this desktop a line ends with LF alone, and a
// CR without one (from a file or an answer) would run two sentences into one line. So CR
// LF and a lone CR both become LF: what the box shows, and what a screen reader reads of
// it, holds no CR.
QString boxLines(const QString& prompt);

class QtMessageBoxBackend final : public MessageBoxBackend {
public:
    int show(const QString& title, const QString& prompt, int style) override;
};

class DesktopOpener final : public Opener {
public:
    bool open(const QString& target) override;
};

class WavSoundPlayer final : public SoundPlayer {
public:
    WavSoundPlayer();
    ~WavSoundPlayer() override;
    void play(const QString& path) override;

private:
    std::unique_ptr<QSoundEffect> effect_;
};

// The services of a running program with its windows.
PlatformServices makeDesktopServices(const QString& configFolder);

}  // namespace platform
