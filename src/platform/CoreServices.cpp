#include "platform/CoreServices.h"

#include <QLocale>
#include <QNetworkInformation>
#include <QProcess>

#include "platform/SettingsStore.h"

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

FileRegionalSettings::FileRegionalSettings(QString filePath) : filePath_(std::move(filePath)) {
    SettingsStore store(filePath_);
    if (!store.contains(kSection, QStringLiteral("sDecimal"))) {
        const QLocale locale = QLocale::system();
        store.setValue(kSection, QStringLiteral("sDecimal"), locale.decimalPoint());
        store.setValue(kSection, QStringLiteral("sThousand"), locale.groupSeparator());
    }
}

QString FileRegionalSettings::value(const QString& name) {
    return SettingsStore(filePath_).value(kSection, name);
}

bool FileRegionalSettings::setValue(const QString& name, const QString& text) {
    SettingsStore store(filePath_);
    return store.setValue(kSection, name, text);
}

}  // namespace platform
