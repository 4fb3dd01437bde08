#include "platform/ServiceConnectionState.h"

#include "platform/HttpClient.h"

namespace platform {

ServiceConnectionState::ServiceConnectionState(ConnectionState& system, HttpClient& client,
                                               std::function<QUrl()> probeAddress, int probeTimeoutMs)
    : system_(system), client_(client), probeAddress_(std::move(probeAddress)), probeTimeoutMs_(probeTimeoutMs) {}

bool ServiceConnectionState::isConnected() {
    if (!system_.isConnected()) return false;
    if (!probeAddress_) return true;
    return client_.get(probeAddress_(), probeTimeoutMs_).reachedServer();
}

}  // namespace platform
