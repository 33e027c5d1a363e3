#include "platform/core/Timer.h"

#include "platform/core/Clock.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

// Every live timer; a destroyed timer leaves a null slot that the next tick sweeps, so a callback may
// destroy timers while tickAll walks the list.
std::vector<Timer*>& timers() {
    static std::vector<Timer*> list;
    return list;
}

bool& ticking() {
    static bool flag = false;
    return flag;
}

}  // namespace

Timer::Timer(double delayMs, int repeatCount)
    : delayMs_(std::max(0.0, delayMs)), repeatCount_(std::max(0, repeatCount)) {
    timers().push_back(this);
}

Timer::~Timer() {
    auto& list = timers();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    if (ticking())
        *it = nullptr;
    else
        list.erase(it);
}

void Timer::start() {
    if (running_) return;
    running_ = true;
    dueMs_ = static_cast<double>(Clock::nowMs()) + delayMs_;
}

void Timer::stop() {
    running_ = false;
}

void Timer::reset() {
    running_ = false;
    currentCount_ = 0;
}

void Timer::setDelay(double delayMs) {
    delayMs_ = std::max(0.0, delayMs);
}

void Timer::fire(std::int64_t now) {
    const double t = static_cast<double>(now);
    if (!running_ || t < dueMs_) return;
    ++currentCount_;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) {
        running_ = false;
    } else {
        dueMs_ += delayMs_;
        // More than a whole period behind: drop the missed periods rather than catch up.
        if (dueMs_ <= t) dueMs_ = t + delayMs_;
    }
    if (callback_) callback_();  // last: the callback may destroy this timer
}

void Timer::tickAll() {
    auto& list = timers();
    const bool outer = !ticking();
    ticking() = true;
    const std::int64_t now = Clock::nowMs();
    // Timers created by a callback wait for the next tick.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i)
        if (list[i] != nullptr) list[i]->fire(now);
    if (outer) {
        ticking() = false;
        std::erase(list, nullptr);
    }
}

}  // namespace platform
