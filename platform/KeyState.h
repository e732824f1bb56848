#pragma once

#include <QObject>
#include <array>
#include <cstdint>

class QKeyEvent;

// The asynchronous key-state query the game polls on its ticks.
// A key counts when it is down now or was pressed since the previous query of that key,
// so a quick tap between two ticks is not lost.
class KeyState : public QObject {
    Q_OBJECT
  public:
    static KeyState& instance();

    // Non-zero when the key is down or was pressed since the last query of this key.
    int16_t query(int code);

    // Feeds the state from the real keyboard: install once on the application.
    void installOnApplication();

    // Test hooks.
    void setDown(int code, bool down);
    void tap(int code); // pressed and released again before the next query
    void releaseAll();
    // No window of the game has the keyboard any more: every key counts as up.
    void keyboardLost();

    // The code of a Qt key event, 0 when the game knows no such key.
    static int codeOf(const QKeyEvent& event);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    KeyState() = default;
    std::array<bool, 256> down_{};
    std::array<bool, 256> pressedSinceQuery_{};
    bool focusWatched_ = false;
};

inline int16_t GetAsyncKeyState(int code) {
    return KeyState::instance().query(code);
}

// A key counts as pressed when the query answers anything but 0.
inline bool KeyPressed(int code) {
    return GetAsyncKeyState(code) != 0;
}
