#include "marketdata/ReplaceIfUnchanged.h"

#include <QFileInfo>

#include "platform/AtomicFile.h"

namespace marketdata {

bool replaceIfUnchanged(const QString& path, bool existed, const QByteArray& before, const QByteArray& data,
                        bool* changed, QString* error) {
    bool differs = false;
    const auto unchanged = [&] {
        QByteArray now;
        const bool exists = QFileInfo::exists(path);
        differs = exists != existed || (exists && (!platform::readFileBytes(path, now) || now != before));
        return !differs;
    };
    const bool written = platform::writeFileAtomicIf(path, data, unchanged, error);
    if (changed) *changed = differs;
    return written;
}

}  // namespace marketdata
