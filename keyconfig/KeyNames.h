/*
 * Lists the keys a button may be bound to, each paired with the code kept as its binding. The key
 * configuration fills its lists from the names in this order. It converts between a chosen name
 * and its code by searching this table from the start.
 */
#pragma once

#include <QString>
#include <array>
#include <cstdint>

// The 54 keys a button can be bound to, in the order every list shows them.
struct KeyName {
    // Shown in every list, and compared with a combo box's text when the bindings are saved.
    const char* name;
    // The value stored as a binding and compared with it; no code appears twice, so a binding
    // matches at most one name.
    int16_t code;
};

inline constexpr std::array<KeyName, 54> KeyNameTable = {{
    {"A", 65},        {"B", 66},         {"C", 67},          {"D", 68},         {"E", 69},
    {"F", 70},        {"G", 71},         {"H", 72},          {"I", 73},         {"J", 74},
    {"K", 75},        {"L", 76},         {"M", 77},          {"N", 78},         {"O", 79},
    {"P", 80},        {"Q", 81},         {"R", 82},          {"S", 83},         {"T", 84},
    {"U", 85},        {"V", 86},         {"W", 87},          {"X", 88},         {"Y", 89},
    {"Z", 90},        {"0", 48},         {"1", 49},          {"2", 50},         {"3", 51},
    {"4", 52},        {"5", 53},         {"6", 54},          {"7", 55},         {"8", 56},
    {"9", 57},        {"SpaceBar", 32},  {"Shift", 16},      {"Enter", 13},     {"Tab", 9},
    {"NumPad0", 96},  {"NumPad1", 97},   {"NumPad2", 98},    {"NumPad3", 99},   {"NumPad4", 100},
    {"NumPad5", 101}, {"NumPad6", 102},  {"NumPad7", 103},   {"NumPad8", 104},  {"NumPad9", 105},
    {"UpArrow", 38},  {"DownArrow", 40}, {"RightArrow", 39}, {"LeftArrow", 37},
}};
