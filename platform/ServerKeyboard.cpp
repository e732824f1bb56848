#include "platform/ServerKeyboard.h"

#include "platform/VirtualKeys.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>
// The XKB header names a member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace {
// The game's key code for an X keysym (the keysym numbers are fixed by the X protocol).
int codeOfKeysym(uint32_t sym) {
    if (sym >= 'a' && sym <= 'z')
        return vk::A + int(sym - 'a');
    if (sym >= 'A' && sym <= 'Z')
        return vk::A + int(sym - 'A');
    if (sym >= '0' && sym <= '9')
        return vk::Digit0 + int(sym - '0');
    if (sym >= 0xffb0 && sym <= 0xffb9) // keypad 0 to 9
        return vk::NumPad0 + int(sym - 0xffb0);
    if (sym >= 0xffbe && sym <= 0xffc9) // F1 to F12
        return vk::F1 + int(sym - 0xffbe);
    switch (sym) {
    case ' ':
        return vk::Space;
    case 0xff09: // Tab
    case 0xfe20: // Tab with Shift
        return vk::Tab;
    case 0xff0d: // Return
    case 0xff8d: // keypad Enter
        return vk::Enter;
    case 0xffe1: // Shift, left and right
    case 0xffe2:
        return vk::Shift;
    case 0xff51:
        return vk::Left;
    case 0xff52:
        return vk::Up;
    case 0xff53:
        return vk::Right;
    case 0xff54:
        return vk::Down;
    default:
        return 0;
    }
}
} // namespace

std::shared_ptr<ServerKeyboard> ServerKeyboard::connect() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? connect(x11->connection()) : nullptr;
}

std::shared_ptr<ServerKeyboard> ServerKeyboard::connect(xcb_connection_t* connection) {
    if (!connection || xcb_connection_has_error(connection))
        return nullptr;
    std::shared_ptr<ServerKeyboard> keyboard(new ServerKeyboard(connection));
    // A server whose keys cannot be told apart is no help.
    if (!keyboard->readKeyboardMapping())
        return nullptr;
    keyboard->releasesAreReal_ = keyboard->askForDetectableRepeat();
    return keyboard;
}

ServerKeyboard::ServerKeyboard(xcb_connection_t* connection) : connection_(connection) {}

bool ServerKeyboard::readKeyboardMapping() {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const uint8_t first = setup->min_keycode;
    const int count = setup->max_keycode - first + 1;
    auto* reply = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, first, uint8_t(count)), nullptr);
    if (!reply)
        return false;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
    const int perKeycode = reply->keysyms_per_keycode;
    // The plain and the shifted symbol of each key; a key the game knows keeps its first match.
    for (int i = 0; i < count; ++i)
        for (int level = 0; level < std::min(perKeycode, 2); ++level) {
            const int code = codeOfKeysym(syms[i * perKeycode + level]);
            uint8_t& slot = codeOfKeycode_[size_t(first + i)];
            if (code != 0 && slot == 0)
                slot = uint8_t(code);
        }
    std::free(reply);
    return std::any_of(codeOfKeycode_.begin(), codeOfKeycode_.end(),
                       [](uint8_t code) { return code != 0; });
}

// Left to itself the server sends a release and a press for every auto-repeat. The toolkit
// pairs them up only when both have arrived when it reads the release, which a busy machine
// does not promise, and an unpaired one looks like a real release and a new press. Asked for
// detectable auto-repeat the server sends the presses alone: then a release is always real.
bool ServerKeyboard::askForDetectableRepeat() {
    auto* use = xcb_xkb_use_extension_reply(
        connection_,
        xcb_xkb_use_extension(connection_, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr);
    const bool supported = use && use->supported;
    std::free(use);
    if (!supported)
        return false;
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    auto* flags = xcb_xkb_per_client_flags_reply(
        connection_,
        xcb_xkb_per_client_flags(connection_, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0),
        nullptr);
    const bool granted = flags && (flags->value & flag);
    std::free(flags);
    return granted;
}

std::optional<KeySet> ServerKeyboard::keysDown(uint64_t keyEvents) {
    const auto now = std::chrono::steady_clock::now();
    if (!answer_ || keyEvents != answeredAfter_ || now - answeredAt_ >= AnswerLifetime) {
        answer_ = askServer();
        answeredAt_ = now;
        answeredAfter_ = keyEvents;
    }
    return answer_;
}

std::optional<KeySet> ServerKeyboard::askServer() const {
    auto* reply = xcb_query_keymap_reply(connection_, xcb_query_keymap(connection_), nullptr);
    if (!reply)
        return std::nullopt;
    KeySet down;
    for (int keycode = 0; keycode < 256; ++keycode)
        if (reply->keys[keycode / 8] & (1 << (keycode % 8)))
            if (const uint8_t code = codeOfKeycode_[size_t(keycode)])
                down.set(code);
    std::free(reply);
    return down;
}
