/*
 * Keeps the keyboard with the game. It records the order in which the game's windows gain focus,
 * and once none has it for SettleMs it asks the display server which window keys go to. When that
 * is no window or one of the game's shown windows, it activates the one in front: by the server's
 * stacking, else the waiting modal box, else the window that had the keyboard last, else the last
 * shown one. Without a server connection, look returns at once and nothing is taken back.
 */
#include "platform/KeyboardKeeper.h"

#include "platform/ServerFocus.h"

#include <QApplication>
#include <QWindow>
#include <algorithm>

namespace {
// Long enough for the focus events of a closing window to have come in.
constexpr int SettleMs = 50;

// Only a shown, native, focusable window that is not a popup, tooltip or desktop can be handed the
// keyboard.
bool takesKeyboard(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           window->windowHandle() && !window->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}
} // namespace

KeyboardKeeper& KeyboardKeeper::instance() {
    static KeyboardKeeper keeper;
    return keeper;
}

KeyboardKeeper::KeyboardKeeper() {
    soon_.setSingleShot(true);
    soon_.setInterval(SettleMs);
    connect(&soon_, &QTimer::timeout, this, &KeyboardKeeper::look);
}

void KeyboardKeeper::installOnApplication() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    // A second call, or a call with no GUI application, does nothing.
    if (!app || installed_)
        return;
    installed_ = true;
    if (auto server = ServerFocus::connect())
        display_ = {[server] { return server->keysUnderPointer(); },
                    [server] { return server->stacking(); }};
    connect(app, &QGuiApplication::focusWindowChanged, this, &KeyboardKeeper::focusChanged);
}

void KeyboardKeeper::focusChanged(QWindow* window) {
    if (!window) {
        lookSoon();
        return;
    }
    // Each window appears at most once, the latest to gain focus last; closed windows are dropped
    // at each gain.
    std::erase_if(hadKeyboard_, [window](const QPointer<QWindow>& w) { return !w || w == window; });
    hadKeyboard_.push_back(window);
}

void KeyboardKeeper::lookSoon() {
    soon_.start();
}

void KeyboardKeeper::look() {
    soon_.stop();
    // A window that has closed may still be taken for the one with the keyboard a moment.
    const QWindow* focus = QGuiApplication::focusWindow();
    // Returns while a visible window of the game still has focus, so the keyboard is not taken
    // from it.
    if ((focus && focus->isVisible()) || !display_.keysUnderPointer)
        return;
    const std::optional<WId> keysGo = display_.keysUnderPointer();
    if (!keysGo)
        return;
    const std::vector<QWidget*> shown = shownWindows();
    const bool ours = std::any_of(shown.begin(), shown.end(), [&keysGo](const QWidget* window) {
        return window->windowHandle()->winId() == *keysGo;
    });
    // A zero answer means keys go to no window, so the game takes them back; another program's
    // window keeps them.
    if (*keysGo != 0 && !ours)
        return;
    if (QWidget* front = windowInFront())
        front->activateWindow();
}

std::vector<QWidget*> KeyboardKeeper::shownWindows() {
    std::vector<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (takesKeyboard(window))
            shown.push_back(window);
    return shown;
}

QWidget* KeyboardKeeper::windowInFront() const {
    const std::vector<QWidget*> shown = shownWindows();
    if (shown.empty())
        return nullptr;
    const std::vector<WId> stacking = display_.stacking ? display_.stacking() : std::vector<WId>{};
    // Walks the stacking list from its end, and the first shown window of the game found there is
    // the one in front.
    for (auto id = stacking.rbegin(); id != stacking.rend(); ++id)
        for (QWidget* window : shown)
            if (window->windowHandle()->winId() == *id)
                return window;
    // Not known: a box waiting for its answer stands in front of its window; else the window
    // that had the keyboard last.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && takesKeyboard(modal))
        return modal;
    for (auto had = hadKeyboard_.rbegin(); had != hadKeyboard_.rend(); ++had)
        for (QWidget* window : shown)
            if (*had && window->windowHandle() == *had)
                return window;
    // The last window in topLevelWidgets order that takes the keyboard.
    return shown.back();
}
