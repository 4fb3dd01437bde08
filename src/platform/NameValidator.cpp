#include "platform/NameValidator.h"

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

}  // namespace platform
