#pragma once

class QWidget;

// Which top-level window is in front and takes the keyboard.
namespace Foreground {
// The window in front, or nullptr when none of the program's windows is.
const QWidget* window();
// Test hook: pretend this window is in front (nullptr: none). Cleared by clearOverride().
void setOverride(const QWidget* window);
void clearOverride();
} // namespace Foreground

inline const QWidget* GetForegroundWindow() {
    return Foreground::window();
}
