#include "platform/ServiceConnectionState.h"

#include <algorithm>

#include "platform/HttpClient.h"

namespace platform {

ServiceConnectionState::ServiceConnectionState(ConnectionState& system, HttpClient& client,
                                               std::function<QUrl()> probeAddress, int probeTimeoutMs,
                                               std::function<QString()> probeSubject)
    : system_(system),
      client_(client),
      probeAddress_(std::move(probeAddress)),
      probeTimeoutMs_(probeTimeoutMs),
      probeSubject_(std::move(probeSubject)) {}

bool ServiceConnectionState::isConnected() { return test() == Found::Connected; }

ConnectionState::Found ServiceConnectionState::test() {
    if (!system_.isConnected()) return Found::NoConnection;
    if (!probeAddress_) return Found::Connected;
    // A short test: never longer than a request of the client would wait.
    const int timeoutMs = std::min(probeTimeoutMs_, client_.settings().timeoutMs);
    const HttpAnswer answer = client_.get(probeAddress_(), timeoutMs, probeSubject_ ? probeSubject_() : QString());
    // A server that took the connection and closed it unanswered is there too: the command's
    // own request then says what it meets.
    if (answer.reachedServer() || answer.closedUnanswered) return Found::Connected;
    if (answer.outcome == HttpAnswer::Outcome::Cancelled) return Found::CancelledByUser;
    if (answer.noAnswerInTime()) return Found::NoAnswerInTime;
    return Found::NoConnection;
}

}  // namespace platform
