/*
 * Reports the window in front: Qt's active window, or, while a test override is set, the window
 * given, which may be nullptr.
 */
#include "platform/Foreground.h"

#include <QApplication>
#include <QWidget>

namespace {
struct Override {
    bool active = false;
    const QWidget* window = nullptr;
};
Override& override_() {
    static Override value;
    return value;
}
} // namespace

const QWidget* Foreground::window() {
    if (override_().active)
        return override_().window;
    return QApplication::activeWindow();
}

void Foreground::setOverride(const QWidget* window) {
    override_() = {true, window};
}

void Foreground::clearOverride() {
    override_() = {};
}
