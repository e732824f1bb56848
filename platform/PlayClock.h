#pragma once

#include <cstdint>

// Where a device is in its file, in milliseconds, told from a clock: a stretch from one
// position to another plays at the clock's pace, can be paused and resumed, and ends at its end.
class PlayClock {
  public:
    enum class State { Stopped, Running, Paused };

    // Starts playing the stretch from `from` to `to` at time `now`.
    void start(double from, double to, int64_t now);
    void pause(int64_t now);
    void resume(int64_t now);
    // Stops where the play has got to.
    void stop(int64_t now);
    // Stops at `position`.
    void seek(double position);
    // Stops at the end of the stretch (the play has run out).
    void finish();
    // A running stretch goes on from where it was last set running, counting from `now`: the
    // time since then did not count.
    void countFrom(int64_t now);

    State state() const { return state_; }
    double position(int64_t now) const;
    // Where the stretch being played ends.
    double end() const { return to_; }
    // Whether a running stretch has played to its end by `now`.
    bool ranOut(int64_t now) const;

  private:
    State state_ = State::Stopped;
    double position_ = 0; // at startedAt_ while running, else where it stands
    double to_ = 0;
    int64_t startedAt_ = 0;
};
