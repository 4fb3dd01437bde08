#include "platform/NameValidator.h"

#include <QRegularExpression>
#include <QStringList>

namespace platform {

bool isSafeName(const QString& name) {
    if (name.isEmpty() || name == u".") return false;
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

QString safeJoin(const QString& folder, const QString& relative) {
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList names = relative.split(separators);
    for (const QString& name : names)
        if (!isSafeName(name)) return QString();
    return folder + names.join(u'/');
}

}  // namespace platform
