#pragma once

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

struct xcb_connection_t;

// The X server's word on the keyboard focus. Without a window manager nothing gives the
// keyboard to another window when the one that had it closes: the server leaves it on the root,
// where no window gets it.
class ServerFocus {
  public:
    // The server of the X display the game runs on; nothing on any other platform.
    static std::shared_ptr<ServerFocus> connect();

    // Where keys typed now go while no window has the keyboard and no window manager runs that
    // would give it to one: with the keyboard on none, nowhere (0); on the root, or following
    // the pointer, to the top-level window under the pointer (0: none, the keys reach the root
    // itself). std::nullopt: a window has the keyboard, or a window manager runs.
    std::optional<WId> keysUnderPointer() const;
    // The top-level windows on the screen, the bottom one first.
    std::vector<WId> stacking() const;

  private:
    ServerFocus(xcb_connection_t* connection, uint32_t root, uint32_t wmCheckAtom);
    bool windowManagerRuns() const;

    xcb_connection_t* connection_;
    uint32_t root_;
    uint32_t wmCheckAtom_; // _NET_SUPPORTING_WM_CHECK: a window manager names its window there
};
