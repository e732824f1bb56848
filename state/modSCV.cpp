/*
 * Defines the run's one shared state and the small checks used on it: exact membership tests for
 * the state texts, the two-corner hit test, and saturating narrowing to 16 and 32 bits.
 */
#include "state/modSCV.h"

#include <algorithm>
#include <limits>

SharedState modSCV;

bool PlayerStates::contains(const QString& text) {
    return text == Alive || text == Flashing || text == Blinking || text == Explode || text == Dead;
}

bool TankStates::contains(const QString& text) {
    if (text.isEmpty())
        return true;
    // Each pose is tested with both suffixes, for example "Explode3 Left". That makes twelve
    // texts, plus the empty one.
    static const std::array<QString, 6> poses = {"Alive",    "Shoot",    "Explode1",
                                                 "Explode2", "Explode3", "Explode4"};
    for (const QString& pose : poses)
        if (text == pose + " Left" || text == pose + " Right")
            return true;
    return false;
}

bool ShotStates::contains(const QString& text) {
    return text.isEmpty() || text == Shoot;
}

void CheckHit(double H1, double W1, double X1, double Y1, double H2, double W2, double X2,
              double Y2) {
    // Hit is cleared first, so a miss leaves it false instead of keeping an earlier hit.
    modSCV.Hit = false;
    const bool topLeftInside = X2 >= X1 && X2 <= X1 + W1 && Y2 >= Y1 && Y2 <= Y1 + H1;
    const bool bottomRightInside =
        X2 + W2 >= X1 && X2 + W2 <= X1 + W1 && Y2 + H2 >= Y1 && Y2 + H2 <= Y1 + H1;
    // Example: box 1 at (0,0) is 10 x 10 and box 2 at (-5,-5) is 20 x 20. Neither (-5,-5) nor
    // (15,15) lies inside box 1, so Hit stays false although box 2 covers box 1.
    if (topLeftInside || bottomRightInside)
        modSCV.Hit = true;
}

// Example: 32767 + 1, computed as a long long, gives 32767 and not -32768.
int16_t clamp16(long long value) {
    return static_cast<int16_t>(std::clamp<long long>(value, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

int32_t clamp32(long long value) {
    return static_cast<int32_t>(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}
