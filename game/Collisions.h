#pragma once

// Hits between shots, tanks and the bee, the damage they deal, and the rewards.
namespace Collisions {
void extraLife(); // enough bonus points buy a life, one per tick
void hitTests();  // the eight tests, in their order
} // namespace Collisions
