#pragma once
// The share click's history page read as the program reads it (off the window's thread,
// behind the wait of its request), with the test's own work run first on the reading's
// thread: a reading held until the window's thread has taken an event, or until the user's
// "Abbrechen" has reached it, whatever the machine's speed. And a stored share long enough
// for the chart, so its click draws it.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "marketdata/StalePrices.h"

namespace testsupport {

inline void holdPageReading(marketdata::StalePrices& stale, std::function<void(const std::atomic<bool>&)> held) {
    const auto reading = stale.Read_Page_Step.function();
    ASSERT_TRUE(reading) << "the program reads its pages where it pleases";
    stale.Read_Page_Step = [reading, held](const QUrl& page, const QString& subject,
                                           const marketdata::PageReading& read) {
        return reading(page, subject, [&](const std::atomic<bool>& cancelled) {
            held(cancelled);
            read(cancelled);
        });
    };
}

// On the reading's thread: waits until 'cancelled' is set, as the user's "Abbrechen" sets
// it; true once it is. Only a failure waits the minute.
inline bool untilCancelled(const std::atomic<bool>& cancelled) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!cancelled && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return cancelled;
}

// A price file of 'days' weekdays up to 'last', each at 10.
inline QByteArray storedWeekdaysUpTo(const QDate& last, int days) {
    QByteArray text;
    QDate day = last;
    for (int k = 0; k < days; day = day.addDays(-1)) {
        if (day.dayOfWeek() > 5) continue;
        text.prepend(day.toString("yyyy/MM/dd").toLatin1() + ",10,10,10,10,1000\r\n");
        ++k;
    }
    return text;
}

}  // namespace testsupport
