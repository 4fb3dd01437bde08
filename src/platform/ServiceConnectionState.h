#pragma once
// The connection test of the web commands: the system's connection state and, when it
// says connected, one short request to the service the command is about to use. Any HTTP
// answer counts as connected (the service is there), and so does a connection the server
// took and closed unanswered (HttpAnswer::closedUnanswered); a service that cannot be reached
// means no connection, so a command shows its no-connection message before it writes a
// file or starts a download. A probe that runs to its time-out or whose wait the user
// cancels is told apart (test()): the service was there but silent, or the user ended the
// wait, and neither is a missing connection.
#include <QString>
#include <QUrl>
#include <functional>

#include "platform/Services.h"

namespace platform {

class HttpClient;

class ServiceConnectionState final : public ConnectionState {
public:
    // probeAddress is asked at every test, so a changed address setting counts at once;
    // probeSubject names the probe while the user waits for it ("Verbindungstest").
    ServiceConnectionState(ConnectionState& system, HttpClient& client, std::function<QUrl()> probeAddress,
                           int probeTimeoutMs = 5000, std::function<QString()> probeSubject = {});
    bool isConnected() override;
    Found test() override;

private:
    ConnectionState& system_;
    HttpClient& client_;
    std::function<QUrl()> probeAddress_;
    int probeTimeoutMs_;
    std::function<QString()> probeSubject_;
};

}  // namespace platform
