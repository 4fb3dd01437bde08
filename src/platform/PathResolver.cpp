/*
 * Maps a path written in any letter case and with "\" or "/" onto the spelling found on disk, one
 * component at a time. resolvePath walks the components from the front: it keeps each component
 * that exists as written, and otherwise takes the match that findComponent finds in a
 * case-insensitive listing. At the first component with no match in any case it stops and appends
 * the rest unchanged. ensureFolder resolves first and creates only that remainder, so folders that
 * already exist in another letter case are reused.
 */
#include "platform/PathResolver.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {
namespace {

QString findComponent(const QString& folder, const QString& name) {
    // An empty folder is the start of a relative path, so the working folder is listed.
    QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDir::Name | QDir::IgnoreCase);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return QString();
}

QString join(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return name;
    if (folder.endsWith(u'/')) return folder + name;
    return folder + u'/' + name;
}

}  // namespace

QString toSlashes(const QString& path) {
    QString out = path;
    out.replace(u'\\', u'/');
    return out;
}

QString resolvePath(const QString& path) {
    QString slashed = toSlashes(path);
    if (slashed.isEmpty()) return slashed;
    if (QFileInfo::exists(slashed)) return slashed;
    bool absolute = slashed.startsWith(u'/');
    bool trailing = slashed.endsWith(u'/');
    const QStringList parts = slashed.split(u'/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    qsizetype k = 0;
    for (; k < parts.size(); ++k) {
        const QString& part = parts[k];
        // "." and ".." are kept as written and never looked up in a listing.
        if (part == u"." || part == u"..") {
            current = join(current, part);
            continue;
        }
        QString exact = join(current, part);
        if (QFileInfo::exists(exact)) {
            current = exact;
            continue;
        }
        QString found = findComponent(current, part);
        // No entry matches in any case, so nothing below this component can exist, and the loop
        // that follows appends the rest as written.
        if (found.isEmpty()) break;
        current = join(current, found);
    }
    for (; k < parts.size(); ++k) current = join(current, parts[k]);
    if (trailing && !current.endsWith(u'/')) current += u'/';
    return current;
}

QString ensureFolder(const QString& path) {
    QString resolved = resolvePath(path);
    if (resolved.isEmpty()) return resolved;
    QFileInfo info(resolved);
    if (info.isDir()) return resolved;
    // A file stands where the folder should be.
    if (info.exists()) return QString();
    if (!QDir().mkpath(resolved)) return QString();
    return resolved;
}

}  // namespace platform
