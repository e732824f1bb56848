/*
 * Tracks a play position in milliseconds against clock readings the caller passes in. While
 * Running, position_ is the position at startedAt_, and position(now) adds the time elapsed since
 * then, capped at to_. Otherwise position_ is where the play stands. pause and stop freeze the
 * computed position; resume and countFrom restart the count from now.
 */
#include "platform/PlayClock.h"

#include <algorithm>

void PlayClock::start(double from, double to, int64_t now) {
    position_ = from;
    // A `to` before `from` becomes `from`, so the stretch is empty and runs out at once:
    // start(500, 200, t) gives to_ 500, and ranOut(t) is true.
    to_ = std::max(from, to);
    startedAt_ = now;
    state_ = State::Running;
}

void PlayClock::pause(int64_t now) {
    if (state_ != State::Running)
        return;
    position_ = position(now);
    state_ = State::Paused;
}

void PlayClock::resume(int64_t now) {
    if (state_ != State::Paused)
        return;
    startedAt_ = now;
    state_ = State::Running;
}

void PlayClock::stop(int64_t now) {
    position_ = position(now);
    state_ = State::Stopped;
}

void PlayClock::seek(double position) {
    position_ = position;
    state_ = State::Stopped;
}

void PlayClock::finish() {
    position_ = to_;
    state_ = State::Stopped;
}

void PlayClock::countFrom(int64_t now) {
    if (state_ == State::Running)
        startedAt_ = now;
}

double PlayClock::position(int64_t now) const {
    if (state_ != State::Running)
        return position_;
    // A clock that went backwards (a test's clock) never moves the position back.
    const double played = static_cast<double>(std::max<int64_t>(0, now - startedAt_));
    return std::min(to_, position_ + played);
}

bool PlayClock::ranOut(int64_t now) const {
    return state_ == State::Running && position(now) >= to_;
}
