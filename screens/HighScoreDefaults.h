#pragma once

#include <QString>
#include <array>

// The table the game ships with and the options dialog's reset writes back.
struct HighScoreRow {
    const char* name;
    const char* score;
    const char* level;
};

inline constexpr std::array<HighScoreRow, 10> DefaultHighScores = {{
    {"Tavish", "50000", "100"},
    {"Orlo", "45000", "90"},
    {"Pimbo", "40000", "80"},
    {"Rastel", "35000", "70"},
    {"Corwen", "30000", "60"},
    {"Velmora", "25000", "50"},
    {"Inc.", "20000", "40"},
    {"Quorrix", "15000", "30"},
    {"Inc.", "10000", "20"},
    {"Enjoy!", "5000", "10"},
}};
