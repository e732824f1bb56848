#include "platform/KeyState.h"

#include "platform/VirtualKeys.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWindow>

KeyState& KeyState::instance() {
    static KeyState keys;
    return keys;
}

int16_t KeyState::query(int code) {
    if (code < 0 || code >= vk::Count)
        return 0;
    const bool pressed = pressedSinceQuery_[code];
    pressedSinceQuery_[code] = false;
    if (down_[code])
        return static_cast<int16_t>(0x8000 | (pressed ? 1 : 0));
    return pressed ? 1 : 0;
}

void KeyState::installOnApplication() {
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
    // When none of the game's windows has the keyboard, releases no longer reach the game;
    // a key held at that moment would count as down for ever, so count them all as up.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !focusWatched_) {
        focusWatched_ = true;
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, this,
                         [this](QWindow* window) {
                             if (!window)
                                 keyboardLost();
                         });
    }
}

void KeyState::keyboardLost() {
    down_.fill(false);
}

void KeyState::setDown(int code, bool down) {
    if (code < 0 || code >= vk::Count)
        return;
    if (down && !down_[code])
        pressedSinceQuery_[code] = true;
    down_[code] = down;
}

void KeyState::tap(int code) {
    setDown(code, true);
    setDown(code, false);
}

void KeyState::releaseAll() {
    down_.fill(false);
    pressedSinceQuery_.fill(false);
}

int KeyState::codeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return (keypad ? vk::NumPad0 : vk::Digit0) + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return vk::A + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return vk::F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return vk::Enter;
    case Qt::Key_Shift:
        return vk::Shift;
    case Qt::Key_Space:
        return vk::Space;
    case Qt::Key_Left:
        return vk::Left;
    case Qt::Key_Up:
        return vk::Up;
    case Qt::Key_Right:
        return vk::Right;
    case Qt::Key_Down:
        return vk::Down;
    default:
        return 0;
    }
}

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees a key event once for every receiver it passes through; setting the
    // same state twice is harmless, so no event is counted twice.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!key.isAutoRepeat()) {
            const int code = codeOf(key);
            if (code != 0)
                setDown(code, event->type() == QEvent::KeyPress);
        }
    }
    return QObject::eventFilter(watched, event);
}
