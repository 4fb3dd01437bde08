#pragma once
// Steps: the places where one part of the program calls into another part that is built
// on top of it (a window's command that opens another subsystem's window, a stage of the
// share display that a web module fills ...). The owner declares the step with its name;
// the application plugs a function in when it wires the parts together. An unplugged step
// does nothing and returns a default value.
//
// Every step registers itself with its owner's StepList, so the application can list the
// steps nobody plugged: a test compares that list with the parts not built yet, so a step
// that is left empty by mistake shows up instead of silently doing nothing.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class StepList {
public:
    explicit StepList(std::string owner) : owner_(std::move(owner)) {}
    StepList(const StepList&) = delete;
    StepList& operator=(const StepList&) = delete;

    const std::string& owner() const { return owner_; }
    void add(std::string name, std::function<bool()> plugged) {
        entries_.push_back({std::move(name), std::move(plugged)});
    }
    // "Owner::Step" of every step without a function.
    std::vector<std::string> unplugged() const {
        std::vector<std::string> names;
        for (const Entry& entry : entries_)
            if (!entry.plugged()) names.push_back(owner_ + "::" + entry.name);
        return names;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> all;
        for (const Entry& entry : entries_) all.push_back(entry.name);
        return all;
    }

private:
    struct Entry {
        std::string name;
        std::function<bool()> plugged;
    };
    std::string owner_;
    std::vector<Entry> entries_;
};

template <class Signature>
class Step;

template <class R, class... Args>
class Step<R(Args...)> {
public:
    Step(StepList& list, std::string name) { list.add(std::move(name), [this] { return static_cast<bool>(function_); }); }
    // The step lives where its owner put it: the list holds its address.
    Step(const Step&) = delete;
    Step& operator=(const Step&) = delete;

    template <class F>
    Step& operator=(F&& function) {
        function_ = std::forward<F>(function);
        return *this;
    }
    explicit operator bool() const { return static_cast<bool>(function_); }
    // The plugged function, for a caller that wraps it in one of its own.
    std::function<R(Args...)> function() const { return function_; }
    // Runs the plugged function; an unplugged step returns R's default value.
    R operator()(Args... args) const {
        if (!function_) return R();
        return function_(std::forward<Args>(args)...);
    }

private:
    std::function<R(Args...)> function_;
};

}  // namespace platform
