#pragma once

#include "Dsp.h"

// The game's sound effects, each made to the exact length the game expects of it.
namespace soundgen {

Samples enemyShot(double seconds);  // an enemy tank's cannon
Samples explosion(double seconds);  // a tank goes up
Samples menuMove(double seconds);   // the menu cursor steps: a blip and its echo
Samples playerShot(double seconds); // the bee's stinger shot
// The big tank's volley. The game replays it back to back while the shells climb, so
// its four launches are evenly spaced over the whole length and the rumble under them
// runs on seamlessly from the end into the start.
Samples tankVolley(double seconds);

} // namespace soundgen
