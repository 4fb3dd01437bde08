#pragma once
// The program folder: the per-user data folder that holds DATA, Localization, Multimedia,
// bilder, Auswertungen and Errhandler.txt. What the program ships beside its executable
// is copied into it where missing; a user's file is never overwritten.
#include <QString>
#include <QStringList>

namespace platform {

// The product name under which data, settings and the program folder live.
inline constexpr const char* kProductName = "KORVALIN-VESKA";
// The settings store's file inside the config folder.
inline constexpr const char* kSettingsFileName = "KORVALIN-VESKA.conf";
// The price downloader the program installs beside its executable.
inline constexpr const char* kDownloaderProgramName = "kv-download";

class ProgramFolder {
public:
    explicit ProgramFolder(QString root);

    // ~/.local/share/KORVALIN-VESKA (the application name must be set first).
    static QString defaultPath();
    // ~/.config/KORVALIN-VESKA
    static QString defaultConfigPath();
    // The folder the program ships beside its executable ("data").
    static QString shippedDataPath();
    // The price downloader beside the executable (the default of the downloader path).
    static QString installedDownloaderPath();
    // defaultConfigPath()/KORVALIN-VESKA.conf
    static QString defaultSettingsFilePath();

    // The folder without a trailing "/".
    const QString& path() const { return root_; }
    // The folder joined with a relative path written with "\" or "/".
    QString file(const QString& relative) const;

    // The canonical spellings of the folders the program creates.
    static const QStringList& canonicalFolders();

    // Creates the program folder and its canonical sub-folders where missing (a folder
    // that exists in another letter case is kept), removes the temporary files of writes
    // a killed program left, then copies every shipped file whose target is missing.
    // Returns false when something could not be created or copied; 'problems' receives
    // one line per failure.
    bool prepare(const QString& shippedFolder, QStringList* problems = nullptr) const;

private:
    QString root_;
};

}  // namespace platform
