#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

// Whatever of the game closes, the keyboard does not stay nowhere while a window of the game is
// shown: on a desktop without a window manager the keyboard would otherwise stay on no window
// at all when the window that had it closed, and the game, which runs only while its window has
// the keyboard, would stand frozen until clicked. The window in front then gets it. Under a
// window manager, which gives the keyboard on itself, the keeper does nothing.
class KeyboardKeeper : public QObject {
    Q_OBJECT
  public:
    static KeyboardKeeper& instance();

    // Watches the keyboard of the application's windows, and asks the display server.
    void installOnApplication();
    // A window of the game closed: look shortly whether the keyboard went nowhere.
    void lookSoon();
    // The look: no window of the game has the keyboard, and the display says keys typed now
    // would reach no window, or only a window of the game's under the pointer, so the game's
    // window in front gets it. Keys that would reach another program are that program's. Tests
    // call it rather than wait.
    void look();

    // What the display says: where keys go while no window has the keyboard (the top-level
    // window under the pointer, 0 for none; std::nullopt: a window has the keyboard, or a window
    // manager runs that gives it to one), and its top-level windows, the bottom one first
    // (empty: not known).
    struct Display {
        std::function<std::optional<WId>()> keysUnderPointer;
        std::function<std::vector<WId>()> stacking;
    };
    void setDisplay(Display display) { display_ = std::move(display); }

  private:
    KeyboardKeeper();
    void focusChanged(QWindow* window);
    QWidget* windowInFront() const;
    // The shown top-level windows of the game that can take the keyboard.
    static std::vector<QWidget*> shownWindows();

    QTimer soon_;
    // The windows that had the keyboard, the latest last: where the display cannot say which
    // window is in front, the one that had the keyboard last is.
    std::vector<QPointer<QWindow>> hadKeyboard_;
    Display display_;
    bool installed_ = false;
};
