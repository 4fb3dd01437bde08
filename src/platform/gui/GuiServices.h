#pragma once
// The real message box, opener and sound player of the desktop.
#include <memory>

#include "platform/Services.h"

class QSoundEffect;

namespace platform {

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
