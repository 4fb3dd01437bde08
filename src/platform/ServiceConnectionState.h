#pragma once
// The connection test of the web commands: the system's connection state and, when it
// says connected, one short request to the service the command is about to use. Any HTTP
// answer counts as connected (the service is there); no answer within the probe's
// time-out means no connection, so a command shows its no-connection message before it
// writes a file or starts a download.
#include <QUrl>
#include <functional>

#include "platform/Services.h"

namespace platform {

class HttpClient;

class ServiceConnectionState final : public ConnectionState {
public:
    // probeAddress is asked at every test, so a changed address setting counts at once.
    ServiceConnectionState(ConnectionState& system, HttpClient& client, std::function<QUrl()> probeAddress,
                           int probeTimeoutMs = 5000);
    bool isConnected() override;

private:
    ConnectionState& system_;
    HttpClient& client_;
    std::function<QUrl()> probeAddress_;
    int probeTimeoutMs_;
};

}  // namespace platform
