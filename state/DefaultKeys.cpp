/*
 * Every call resets all twelve bindings, whatever they held before. The letters are stored as
 * their character codes in the 16-bit fields.
 */
#include "state/DefaultKeys.h"

#include "platform/VirtualKeys.h"
#include "state/modSCV.h"

void setDefaultKeyBindings(SharedState& s) {
    // Letter keys' codes are their capitals.
    s.KeyA = vk::Space;
    s.KeyB = 'M';
    s.KeyC = 'N';
    s.KeyX = 'O';
    s.KeyY = 'P';
    s.KeyZ = 'Q';
    s.KeyUp = vk::Up;
    s.KeyDown = vk::Down;
    s.KeyLeft = vk::Left;
    s.KeyRight = vk::Right;
    s.KeyStart = vk::Enter;
    s.KeySelect = vk::Shift;
}
