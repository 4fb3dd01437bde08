/*
 * Names and sets up the per-user program folder. The constructor stores the root with "/"
 * separators and no trailing "/", and file() joins relative paths onto it. The static paths come
 * from Qt's standard locations and the executable's folder. prepare creates the root, clears what
 * interrupted writes left, and creates the canonical folders. It then copies each shipped file
 * whose resolved target is missing, carrying on past failures and reporting each one.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"

namespace platform {

// Trailing slashes are dropped, but a root of "/" keeps its one character: "data//" becomes "data"
// and "/" stays "/".
ProgramFolder::ProgramFolder(QString root) : root_(toSlashes(root)) {
    while (root_.size() > 1 && root_.endsWith(u'/')) root_.chop(1);
}

QString ProgramFolder::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ProgramFolder::defaultConfigPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString ProgramFolder::shippedDataPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/data");
}

QString ProgramFolder::installedDownloaderPath() {
    return QCoreApplication::applicationDirPath() + u'/' + QString::fromLatin1(kDownloaderProgramName);
}

QString ProgramFolder::defaultSettingsFilePath() {
    return defaultConfigPath() + u'/' + QString::fromLatin1(kSettingsFileName);
}

QString ProgramFolder::file(const QString& relative) const {
    // Leading slashes are removed, so "\DATA\Kurse" gives root_ + "/DATA/Kurse" without a doubled
    // "/".
    QString rel = toSlashes(relative);
    while (rel.startsWith(u'/')) rel.remove(0, 1);
    return root_ + u'/' + rel;
}

const QStringList& ProgramFolder::canonicalFolders() {
    static const QStringList folders = {
        QStringLiteral("DATA/Kurse"),      QStringLiteral("DATA/PORTFOLIOS"),
        QStringLiteral("DATA/SECTORS"),    QStringLiteral("DATA/FUNDAMENTAL"),
        QStringLiteral("DATA/HANDELS_SIM"), QStringLiteral("DATA/FILTER"),
        QStringLiteral("DATA/DEPOT"),      QStringLiteral("DATA/STOCKWATCHER"),
        QStringLiteral("Localization"),    QStringLiteral("Auswertungen"),
        QStringLiteral("Multimedia"),      QStringLiteral("bilder"),
    };
    return folders;
}

bool ProgramFolder::prepare(const QString& shippedFolder, QStringList* problems) const {
    bool ok = true;
    auto fail = [&](const QString& line) {
        ok = false;
        if (problems) problems->append(line);
    };
    // Without the root nothing below it can be made, so prepare stops here.
    if (ensureFolder(root_).isEmpty()) {
        fail(QStringLiteral("cannot create %1").arg(root_));
        return false;
    }
    // What a write cut short by a killed program left behind.
    removeInterruptedWrites(root_, true);
    for (const QString& folder : canonicalFolders())
        if (ensureFolder(file(folder)).isEmpty()) fail(QStringLiteral("cannot create %1").arg(file(folder)));

    // Having no shipped folder is no failure.
    if (shippedFolder.isEmpty() || !QFileInfo(shippedFolder).isDir()) return ok;
    const QDir source(shippedFolder);
    QDirIterator it(shippedFolder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString sourceFile = it.next();
        const QString relative = source.relativeFilePath(sourceFile);
        // The target is resolved, so a user's file in another letter case counts as present and is
        // left alone.
        const QString target = resolvePath(file(relative));
        if (QFileInfo::exists(target)) continue;
        const QString parent = QFileInfo(target).path();
        if (ensureFolder(parent).isEmpty()) {
            fail(QStringLiteral("cannot create %1").arg(parent));
            continue;
        }
        if (!QFile::copy(sourceFile, target)) {
            fail(QStringLiteral("cannot copy %1").arg(relative));
            continue;
        }
        // The copy gets owner read-write and read-only for group and others, whatever the shipped
        // file's mode.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    return ok;
}

}  // namespace platform
