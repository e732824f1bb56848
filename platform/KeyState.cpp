#include "platform/KeyState.h"

#include "platform/ServerKeyboard.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace {
const char* const PollingProperty = "scvPollsKeys";

// The top-level widget a key event is delivered to, at the window or at a widget inside it.
QWidget* topLevelOf(QObject* receiver) {
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget->window();
    if (auto* window = qobject_cast<QWindow*>(receiver))
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowHandle() == window)
                return top;
    return nullptr;
}

bool isMenu(QObject* receiver) {
    return qobject_cast<QMenu*>(receiver) || qobject_cast<QMenuBar*>(receiver);
}

// How often the server is asked about held keys while another program has the keyboard: its
// answers serve this long anyway (ServerKeyboard), and a release is seen within a tick.
constexpr int ServerWatchMs = 10;
} // namespace

KeyState::KeyState() {
    serverWatch_.setInterval(ServerWatchMs);
    connect(&serverWatch_, &QTimer::timeout, this, &KeyState::watchServer);
}

KeyState& KeyState::instance() {
    static KeyState keys;
    return keys;
}

bool KeyState::isDown(int code) const {
    return code >= 0 && code < vk::Count && down_[size_t(code)];
}

bool KeyState::isDownForPolls(int code) const {
    return isDown(code) && !spent_[size_t(code)];
}

uint32_t KeyState::presses(int code) const {
    return code >= 0 && code < vk::Count ? presses_[size_t(code)] : 0;
}

void KeyState::installOnApplication() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app || installed_)
        return;
    installed_ = true;
    app->installEventFilter(this);
    if (auto server = ServerKeyboard::connect())
        setServer([this, server] { return server->keysDown(keyEvents_); },
                  server->releasesAreReal());
    QObject::connect(app, &QGuiApplication::focusWindowChanged, this,
                     [this](QWindow* window) { focusChanged(window); });
}

void KeyState::markPolling(QWidget& window) {
    window.setProperty(PollingProperty, true);
}

void KeyState::setServer(ServerQuery query, bool releasesAreReal) {
    server_ = std::move(query);
    releasesAreReal_ = releasesAreReal;
}

void KeyState::press(int code, QWidget* window, bool counts) {
    const auto key = size_t(code);
    if (!down_[key])
        ++downCount_;
    down_[key] = true;
    pressWindow_[key] = window;
    pressedInWindow_[key] = window != nullptr;
    spent_[key] = !counts;
    typed_[key] = false;
    lastCountedCode_ = 0;
    if (counts) {
        ++presses_[key];
        lastCountedCode_ = code;
    }
    emit changed();
}

void KeyState::release(int code) {
    const auto key = size_t(code);
    const bool wasDown = down_[key];
    down_[key] = false;
    pressWindow_[key] = nullptr;
    spent_[key] = false;
    typed_[key] = false;
    if (wasDown) {
        --downCount_;
        emit changed();
    }
}

void KeyState::spendPress(int code) {
    if (code == 0 || code != lastCountedCode_)
        return;
    const auto key = size_t(code);
    --presses_[key];
    spent_[key] = true;
    lastCountedCode_ = 0;
    emit changed();
    QWidget* window = pressWindow_[key];
    if (!window)
        return;
    typed_[key] = true;
    std::erase_if(typedIn_, [](const TypedIn& entry) { return !entry.window; });
    auto entry = std::find_if(typedIn_.begin(), typedIn_.end(),
                              [window](const TypedIn& e) { return e.window == window; });
    if (entry == typedIn_.end())
        entry = typedIn_.insert(typedIn_.end(), TypedIn{window, {}});
    ++entry->presses[key];
}

uint32_t KeyState::pressesTypedIn(int code, const QWidget* window) const {
    if (code < 0 || code >= vk::Count || !window)
        return 0;
    for (const TypedIn& entry : typedIn_)
        if (entry.window == window)
            return entry.presses[size_t(code)];
    return 0;
}

bool KeyState::isDownTypedIn(int code, const QWidget* window) const {
    return isDown(code) && window && typed_[size_t(code)] && pressWindow_[size_t(code)] == window;
}

bool KeyState::serverSaysDown(int code) {
    if (!server_)
        return false;
    const std::optional<KeySet> down = server_();
    return down && (*down)[size_t(code)];
}

void KeyState::resync() {
    if (!server_ || downCount_ == 0)
        return;
    const std::optional<KeySet> reallyDown = server_();
    if (!reallyDown)
        return;
    for (int code = 0; code < vk::Count; ++code)
        if (down_[size_t(code)] && !(*reallyDown)[size_t(code)])
            release(code);
}

void KeyState::focusChanged(QWindow* window) {
    ++keyEvents_;
    if (!window) {
        keyboardLost();
        return;
    }
    keyboardAway_ = false;
    serverWatch_.stop();
    if (server_) {
        matchServer();
        return;
    }
    // With no server to ask, a key whose window has gone cannot have its release delivered
    // any more: count it as up.
    for (int code = 0; code < vk::Count; ++code) {
        const auto key = size_t(code);
        const QPointer<QWidget>& from = pressWindow_[key];
        if (down_[key] && pressedInWindow_[key] && (!from || !from->isVisible()))
            release(code);
    }
}

void KeyState::matchServer() {
    const std::optional<KeySet> reallyDown = server_();
    if (!reallyDown)
        return;
    for (int code = 0; code < vk::Count; ++code) {
        if (down_[size_t(code)] && !(*reallyDown)[size_t(code)])
            release(code);
        else if (!down_[size_t(code)] && (*reallyDown)[size_t(code)])
            heldFromBefore(code);
    }
}

void KeyState::heldFromBefore(int code) {
    const auto key = size_t(code);
    ++downCount_;
    down_[key] = true;
    pressWindow_[key] = nullptr;  // pressed in no window of the game
    pressedInWindow_[key] = true; // so that, with no server, the next change of focus lets go
    spent_[key] = true;
    typed_[key] = false;
    emit changed();
}

void KeyState::keyboardLost() {
    if (!server_) {
        for (int code = 0; code < vk::Count; ++code)
            release(code);
        return;
    }
    // The releases of the keys held now go to another program: the server tells of them.
    keyboardAway_ = true;
    resync();
    updateServerWatch();
}

void KeyState::watchServer() {
    resync();
    updateServerWatch();
}

void KeyState::updateServerWatch() {
    // Readers ask the server themselves when they look; only a sleeper needs telling.
    const bool needed = keyboardAway_ && server_ && downCount_ > 0 &&
                        isSignalConnected(QMetaMethod::fromSignal(&KeyState::changed));
    if (!needed)
        serverWatch_.stop();
    else if (!serverWatch_.isActive())
        serverWatch_.start();
}

void KeyState::connectNotify(const QMetaMethod& signal) {
    // A sleeper that leaves is noticed at the watch's next look: the toolkit tells of a
    // disconnection while it still holds the lock that isSignalConnected takes.
    if (signal == QMetaMethod::fromSignal(&KeyState::changed))
        updateServerWatch();
}

void KeyState::setDown(int code, bool down) {
    if (code <= 0 || code >= vk::Count)
        return;
    if (down && !down_[size_t(code)])
        press(code, nullptr, true);
    else if (!down)
        release(code);
}

void KeyState::tap(int code) {
    setDown(code, true);
    setDown(code, false);
}

void KeyState::releaseAll() {
    serverWatch_.stop();
    keyboardAway_ = false;
    for (int code = 0; code < vk::Count; ++code)
        release(code);
    lastCountedCode_ = 0;
    delivery_ = {};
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

// A key event reaches the filter once for every receiver it passes: first the window, then
// the widget with the keyboard focus, then each parent of a widget that ignored it. It is the
// same event object all the way; it counts once, where it is first seen.
bool KeyState::sameDelivery(const QKeyEvent& event, QObject* watched) const {
    if (&event != delivery_.event || event.type() != delivery_.type ||
        event.key() != delivery_.key || !delivery_.receiver || delivery_.receiver == watched)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return false;
    if (auto* window = qobject_cast<QWindow*>(delivery_.receiver.data()))
        return widget->window()->windowHandle() == window;
    auto* earlier = qobject_cast<QWidget*>(delivery_.receiver.data());
    // An open menu hands the keys it has no use for (Left and Right) on to the menu bar or the
    // menu that opened it, in a window of its own.
    if (qobject_cast<QMenu*>(earlier) && isMenu(widget))
        return true;
    return earlier && widget->isAncestorOf(earlier);
}

bool KeyState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The toolkit asks the window about a key before it tries the shortcuts with it.
        const auto& key = static_cast<const QKeyEvent&>(*event);
        shortcutKey_ = {codeOf(key), topLevelOf(watched)};
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Shortcut)
        return shortcutTaken();
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(watched, event);
    shortcutKey_.code = 0; // no shortcut took the key: it comes as a key event
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (sameDelivery(key, watched)) {
        delivery_.receiver = watched;
        return delivery_.eaten;
    }
    QWidget* window = topLevelOf(watched);
    // Seen at the window, the event goes on to the widget with the focus.
    QObject* target = watched;
    if (window && !qobject_cast<QWidget*>(watched) && window->focusWidget())
        target = window->focusWidget();
    // While a message box waits for its answer, the toolkit delivers no key to other windows.
    const QWidget* modal = QApplication::activeModalWidget();
    const bool blocked = modal && window != modal->window();
    const bool polling =
        window && window->property(PollingProperty).toBool() && !isMenu(target) && !blocked;
    ++keyEvents_;
    delivery_ = {event, int(event->type()), key.key(), watched, false};
    const Handled handled = handleKey(key, window, polling);
    delivery_.eaten = handled.eaten;
    if (handled.repeat && !handled.eaten && !key.isAutoRepeat()) {
        deliverAsRepeat(key, watched);
        delivery_.eaten = true;
    }
    return delivery_.eaten;
}

bool KeyState::shortcutTaken() {
    // A key that is down already is held: its repeats trigger no menu shortcut again. The
    // press that does is the menu's, spent there; its release comes as any key's does.
    const int code = std::exchange(shortcutKey_.code, 0);
    if (code == 0)
        return false;
    if (down_[size_t(code)])
        return true;
    ++keyEvents_;
    press(code, shortcutKey_.window, false);
    return false;
}

void KeyState::deliverAsRepeat(const QKeyEvent& event, QObject* receiver) {
    QKeyEvent repeat(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                     event.nativeVirtualKey(), event.nativeModifiers(), event.text(), true,
                     event.count(), event.device());
    repeat.setTimestamp(event.timestamp());
    QCoreApplication::sendEvent(receiver, &repeat);
}

KeyState::Handled KeyState::handleKey(const QKeyEvent& event, QWidget* window, bool pollingWindow) {
    const int code = codeOf(event);
    if (code == 0)
        return {};
    const auto key = size_t(code);
    const bool isPress = event.type() == QEvent::KeyPress;
    // A press of a key that is down already is auto-repeat's, whatever the toolkit says. So is
    // a release of a key the server still holds down, where the server may send fake releases:
    // it sends a release and a press for each repeat, which the toolkit does not always pair.
    const bool fakeRelease = !isPress && !releasesAreReal_ && serverSaysDown(code);
    const bool repeat = event.isAutoRepeat() || (isPress ? down_[key] : fakeRelease);
    // A repeat of a key the game saw no press of: it was pressed before the keyboard came to
    // this window, through no window of the game or while the game had lost the keyboard.
    if (repeat && !down_[key])
        heldFromBefore(code);
    // A key held since before this window had the keyboard: its repeats and its release are
    // not for the dialogs and buttons of this window.
    const bool heldFromElsewhere = down_[key] && pressWindow_[key] != window && !pollingWindow;
    if (repeat)
        return {heldFromElsewhere, true};
    if (isPress)
        press(code, window, pollingWindow);
    else
        release(code);
    return {heldFromElsewhere, false};
}
