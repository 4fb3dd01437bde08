#pragma once
// A step of the program that still does what it did, and counts how often it ran.
#include "platform/Steps.h"

namespace testsupport {

template <class... Args>
void countRuns(platform::Step<void(Args...)>& step, int& runs) {
    const auto run = step.function();
    step = [&runs, run](Args... args) {
        ++runs;
        run(args...);
    };
}

}  // namespace testsupport
