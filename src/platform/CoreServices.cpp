#include "platform/CoreServices.h"

#include <QLocale>
#include <QNetworkInformation>
#include <QProcess>

namespace platform {

bool DetachedProcessLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool NetworkConnectionState::isConnected() {
    static bool loaded = QNetworkInformation::loadBackendByFeatures(
        QNetworkInformation::Feature::Reachability);
    QNetworkInformation* info = loaded ? QNetworkInformation::instance() : nullptr;
    if (!info) return true;  // no backend: the request itself reports a failure
    auto reach = info->reachability();
    return reach == QNetworkInformation::Reachability::Online ||
           reach == QNetworkInformation::Reachability::Unknown;
}

namespace {
const QString kSection = QStringLiteral("International");
}

FileRegionalSettings::FileRegionalSettings(const QString& filePath) : store_(filePath) {
    if (!store_.contains(kSection, QStringLiteral("sDecimal"))) {
        const QLocale locale = QLocale::system();
        store_.beginBatch();
        store_.setValue(kSection, QStringLiteral("sDecimal"), locale.decimalPoint());
        store_.setValue(kSection, QStringLiteral("sThousand"), locale.groupSeparator());
        store_.endBatch();
    }
}

QString FileRegionalSettings::value(const QString& name) { return store_.value(kSection, name); }

bool FileRegionalSettings::setValue(const QString& name, const QString& text) {
    return store_.setValue(kSection, name, text);
}

}  // namespace platform
