#pragma once

#include <QPointer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

// One polling window's view of the keyboard, the asynchronous key-state query of the game:
// a key counts when it is down now or was pressed since this reader last looked at it, so a
// tap between two ticks is not lost, and another window's look never uses it up.
//
// Within one tick every query of a key gives the same answer: a tap between two ticks counts
// for the whole tick, however often the tick asks. Presses made before the reader started (its
// window loaded, its timer switched on) are not its own.
class KeyReader {
  public:
    KeyReader();
    // Forgets every press so far: from now on only new presses and keys down count.
    void restart();
    // The next query starts a new tick.
    void newTick() { tickAnswered_ = false; }

    // Non-zero when the key is down now (the DownNow bit) or was pressed since this reader's
    // previous tick (the PressedSince bit).
    static constexpr int16_t DownNow = int16_t(0x8000);
    static constexpr int16_t PressedSince = 1;
    int16_t query(int code);
    bool pressed(int code) { return query(code) != 0; }

    // Keys typed into the edit fields of this window count for this reader too, as keys
    // pressed anywhere else do (the window is asked for at every tick: a window is made anew
    // at each load).
    void countTypingIn(std::function<QWidget*()> window) { typingWindow_ = std::move(window); }

  private:
    // Takes the typing of the window as it stands now as seen.
    void startTypingFrom(QWidget* window);

    std::array<uint32_t, 256> seen_{};
    // This tick's answers, for the keys asked so far.
    std::array<int16_t, 256> answer_{};
    std::array<bool, 256> asked_{};
    bool tickAnswered_ = false;
    std::function<QWidget*()> typingWindow_;
    QPointer<QWidget> typedWindow_; // the window seenTyped_ counts for
    std::array<uint32_t, 256> seenTyped_{};
};
