#pragma once

#include <cstdint>

// The key codes the game's bindings hold: the desktop's classic virtual-key numbers.
namespace vk {
constexpr int16_t Tab = 9;
constexpr int16_t Enter = 13;
constexpr int16_t Shift = 16;
constexpr int16_t Space = 32;
constexpr int16_t Left = 37;
constexpr int16_t Up = 38;
constexpr int16_t Right = 39;
constexpr int16_t Down = 40;
constexpr int16_t Digit0 = 48;  // to 57
constexpr int16_t A = 65;       // to 90
constexpr int16_t NumPad0 = 96; // to 105
constexpr int16_t F1 = 112;
constexpr int16_t F2 = 113;
constexpr int16_t F12 = 123;
constexpr int Count = 256;
} // namespace vk
