#pragma once

#include "platform/KeyState.h"

#include <array>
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

    // The game's key codes that are down on the server now; nothing when it did not answer.
    std::optional<KeySet> keysDown() const;

  private:
    explicit ServerKeyboard(xcb_connection_t* connection);
    bool readKeyboardMapping();
    xcb_connection_t* connection_;
    // The game's key code of each X key code, 0 for keys the game does not know.
    std::array<uint8_t, 256> codeOfKeycode_{};
};
