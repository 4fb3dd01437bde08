/*
 * Checks single names that come from outside and joins checked relative paths to a folder.
 */
#include "platform/NameValidator.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform {

bool isSafeName(const QString& name) {
    if (name.isEmpty() || name == u".") return false;
    // Any two dots in a row fail, so "a..b" is refused as well as "..".
    if (name.contains(QStringLiteral(".."))) return false;
    for (QChar c : name) {
        ushort u = c.unicode();
        if (u < 0x20 || u == 0x7F) return false;
        switch (u) {
            case '/': case '\\': case ':': case '*': case '?':
            case '"': case '<': case '>': case '|':
                return false;
            default:
                break;
        }
    }
    return true;
}

QString safeJoin(const QString& folder, const QString& relative, int names) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = relative.split(separators);
    // Split keeps empty parts, so "a//b" or a trailing separator yields an empty name, which
    // fails; with names 1, "x/y" gives two parts and so "".
    if (names > 0 && parts.size() != names) return QString();
    for (const QString& name : parts)
        if (!isSafeName(name)) return QString();
    // No separator is added after the folder, so the folder must end in one.
    return folder + parts.join(u'/');
}

}  // namespace platform
