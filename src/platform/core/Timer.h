#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// A main-thread timer ticked by the main loop through tickAll(). It fires at most once per tickAll():
// the game counts durations in ticks, so after a stall a repeating timer skips the missed periods
// instead of firing them in a burst. start, stop and reset are safe from inside any timer's callback,
// and so is destroying a timer.
class Timer {
public:
    using Callback = std::function<void()>;

    // repeatCount 0 repeats until stopped; 1 is a one-shot timer.
    explicit Timer(double delayMs, int repeatCount = 0);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Starts counting from now; a running timer is left as it is.
    void start();
    void stop();
    // Stops and forgets the ticks fired so far.
    void reset();
    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    double delay() const { return delayMs_; }
    // Takes effect from the next start.
    void setDelay(double delayMs);

    // Fires every due timer once, at Clock::nowMs(). The main loop calls it once per iteration.
    static void tickAll();

private:
    void fire(std::int64_t now);

    double delayMs_;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    double dueMs_ = 0;
    Callback callback_;
};

}  // namespace platform
