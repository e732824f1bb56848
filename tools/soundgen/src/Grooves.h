#pragma once

#include "Drums.h"

#include <string>

// Drum patterns the tunes share. One character per sixteenth, as in Drums.h.
namespace soundgen::grooves {

inline Groove kit(std::string kick, std::string snare, std::string hat = {}, std::string open = {},
                  std::string highTom = {}, std::string lowTom = {}) {
    Groove groove;
    groove.kick = std::move(kick);
    groove.snare = std::move(snare);
    groove.hat = std::move(hat);
    groove.open = std::move(open);
    groove.highTom = std::move(highTom);
    groove.lowTom = std::move(lowTom);
    return groove;
}

// Four on the floor with a backbeat and busy hats: the action tracks.
inline Groove drive() {
    return kit("x...x...x...x...", "....X.......X...", "x.gxx.gxx.gxx.gx", "..............x.");
}
// A rock beat with a syncopated kick.
inline Groove rock() {
    return kit("x.....x.x.x.....", "....X.......X...", "x.x.x.x.x.x.x.x.");
}
// Half time: the snare only on beat three, heavy and slow.
inline Groove halftime() {
    return kit("x.........x.....", "........X.......", "x.g.x.g.x.g.x.g.");
}
// Just kick and hats, for intros that build up.
inline Groove pulse() {
    return kit("x...x...x...x...", "", "..x...x...x...x.");
}
// Soft and sparse for the calm tracks.
inline Groove gentle() {
    return kit("x.......x.......", "....g.......g...", "..g...g...g...g.");
}
// Marching snare for the martial tracks.
inline Groove march() {
    return kit("x.......x.......", "x.gxx.g.x.gxx.xg", "", "");
}

inline Groove snareFill() {
    return kit("x.......x.......", "....x...x.x.xxXX", "x.x.x.x.........");
}
inline Groove tomFill() {
    return kit("x.......x.......", "....x.......X...", "", "", "x.x.x.x.........",
               "........x.x.x.x.");
}
inline Groove rollFill() {
    return kit("x.......x.......", "gggxgggxxxxxXXXX", "");
}
// A last bar: one hit on the downbeat, then a fill that leads back to the start.
inline Groove endFill() {
    return kit("X.......x.......", "........x.x.xxXX", "", "", "", "........x...x...");
}

} // namespace soundgen::grooves
