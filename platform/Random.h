#pragma once

#include <functional>

// The game's random numbers: uniform in [0, 1), single precision. The generator is never
// reseeded, so every run of the program draws the same sequence.
float Rnd();

namespace Random {
// Test hook: draw from this function instead (an empty function restores the generator).
void setSource(std::function<float()> source);
// Starts the sequence again from its first number, as at program start (for tests).
void restart();
} // namespace Random
