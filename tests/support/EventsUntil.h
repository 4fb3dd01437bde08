#pragma once
// A test that waits for what the program's event loop brings (an answer handed over as an
// event): the thread's events run until the condition holds, at most 'ms' (a generous
// limit, never a measure).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <functional>

namespace testsupport {

inline bool processEventsUntil(const std::function<bool()>& done, int ms = 20000) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return done();
}

}  // namespace testsupport
