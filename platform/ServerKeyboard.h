#pragma once

#include "platform/KeyState.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

struct xcb_connection_t;

// The X server's own record of which keys are down. It knows of a release that reached no
// window of the game, and it still holds a key down while auto-repeat sends its fake releases.
class ServerKeyboard {
  public:
    // The keyboard of the X display the game runs on; nothing on any other platform.
    static std::shared_ptr<ServerKeyboard> connect();
    // The keyboard of the server at the other end of this connection, which must outlive it.
    static std::shared_ptr<ServerKeyboard> connect(xcb_connection_t* connection);

    // The game's key codes that are down on the server; nothing when it did not answer. Asks
    // within a few milliseconds of each other share one round trip to the server, as long as
    // no key event came in between (a new `keyEvents` count).
    std::optional<KeySet> keysDown(uint64_t keyEvents);

    // The server sends no release while a key is held, only repeated presses (it agreed to
    // report auto-repeat detectably), so every release it sends is a real one.
    bool releasesAreReal() const { return releasesAreReal_; }

    // How long one answer serves further asks.
    static constexpr std::chrono::milliseconds AnswerLifetime{10};

  private:
    explicit ServerKeyboard(xcb_connection_t* connection);
    bool readKeyboardMapping();
    bool askForDetectableRepeat();
    std::optional<KeySet> askServer() const;

    xcb_connection_t* connection_;
    bool releasesAreReal_ = false;
    // The game's key code of each X key code, 0 for keys the game does not know.
    std::array<uint8_t, 256> codeOfKeycode_{};
    // The last answer, when it was asked for and after how many key events.
    std::optional<KeySet> answer_;
    std::chrono::steady_clock::time_point answeredAt_;
    uint64_t answeredAfter_ = 0;
};
