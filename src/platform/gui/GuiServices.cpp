#include "platform/gui/GuiServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QSoundEffect>
#include <QUrl>

#include "platform/CoreServices.h"
#include "platform/gui/MessageBoxFit.h"
#include "platform/gui/UserInput.h"
#include "platform/gui/WindowOpening.h"

namespace platform {

QString boxLines(const QString& prompt) {
    QString lines = prompt;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

int QtMessageBoxBackend::show(const QString& title, const QString& prompt, int style) {
    QMessageBox box;
    // Above every window of the program (the chart and indicator windows are kept above
    // the others), with the focus.
    keepAboveProgramWindows(&box);
    box.setWindowTitle(title);
    box.setText(boxLines(prompt));
    box.setTextFormat(Qt::PlainText);
    switch (style & 0x70) {
        case 16: box.setIcon(QMessageBox::Critical); break;
        case 32: box.setIcon(QMessageBox::Question); break;
        case 48: box.setIcon(QMessageBox::Warning); break;
        case 64: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (style & 0x07) {
        case 1: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case 3: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case 4: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    // The first button is the default unless the style names the second.
    if (style & MsgStyleDefaultButton2) {
        const int buttons = style & 0x07;
        if (buttons == 1) box.setDefaultButton(QMessageBox::Cancel);
        if (buttons == 3 || buttons == 4) box.setDefaultButton(QMessageBox::No);
    }
    fitMessageBoxToScreen(box);
    if (QApplication::overrideCursor()) QApplication::setOverrideCursor(Qt::ArrowCursor);
    // The mouse button that was pressed to bring the box up is let go on the box, so the
    // control it was pressed on never sees the release and would go on repeating (a
    // slider's page steps, a spin box's steps) inside the box's event loop and after it.
    // Its press ends here, and once more right after the box: a press handler that
    // opened the box starts the repeat only when it returns.
    int pressed = 0;
    {
        const ControlPressesEnded pressesEnded;
        pressed = box.exec();
    }
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    switch (pressed) {
        case QMessageBox::Yes: return MsgAnswerYes;
        case QMessageBox::No: return MsgAnswerNo;
        case QMessageBox::Cancel: return MsgAnswerCancel;
        default: return MsgAnswerOk;
    }
}

bool DesktopOpener::open(const QString& target) {
    if (target.isEmpty()) return false;
    QUrl url = QFileInfo::exists(target) ? QUrl::fromLocalFile(target) : QUrl::fromUserInput(target);
    return QDesktopServices::openUrl(url);
}

WavSoundPlayer::WavSoundPlayer() = default;
WavSoundPlayer::~WavSoundPlayer() = default;

void WavSoundPlayer::play(const QString& path) {
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
}

PlatformServices makeDesktopServices(const QString& configFolder) {
    PlatformServices services;
    services.messageBoxes = std::make_unique<QtMessageBoxBackend>();
    services.opener = std::make_unique<DesktopOpener>();
    services.launcher = std::make_unique<DetachedProcessLauncher>();
    services.clock = std::make_unique<SystemClock>();
    services.connection = std::make_unique<NetworkConnectionState>();
    services.sound = std::make_unique<WavSoundPlayer>();
    services.regional =
        std::make_unique<FileRegionalSettings>(configFolder + QStringLiteral("/regional.conf"));
    return services;
}

}  // namespace platform
