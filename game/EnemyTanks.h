#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class Surface;

// One side's table of enemy tanks, a view on the shared arrays: slot k is the (k+1)-th tank
// that entered from that side this level. Slots are never removed or reused; a tank that has
// finished exploding keeps its slot with the empty state and Y -1111.
struct TankTable {
    bool enteredLeft; // slides in from the left, faces and fires to the right
    int16_t& count;
    std::vector<QString>& state;
    std::vector<double>& x;
    std::vector<double>& y;
    std::vector<QString>& shotState;
    std::vector<double>& shotX;
    std::vector<double>& shotY;
    std::vector<double>& hp;
    std::vector<double>& attack;
    std::vector<double>& def;
    std::vector<int16_t>& hitFlash;
    std::vector<double>& flashTicks;

    // The side's state texts: "Alive Left", "Shoot Left", "Explode1 Left" .. "Explode4 Left",
    // or their "Right" twins.
    const QString& alive() const;
    const QString& shoot() const;
    const std::array<QString, 4>& explode() const;

    // The slots to walk, 0 to slotsInUse() - 1: the count, but never more than every array
    // holds.
    int slotsInUse() const;
};
TankTable leftTanks();
TankTable rightTanks();

// The small tanks that slide in from both sides and fire across the field.
namespace EnemyTanks {
void waveGate();                   // with the counters: a cleared field starts a new wave
void fire();                       // once a second, alternating sides
void entry();                      // entering tanks slide into the field
void spawn();                      // new tanks while the wave allows
void drawLeftSide(Surface& image); // their shots fly and are drawn, then the tanks
void drawRightSide(Surface& image);
void clearTables(); // a new level: both tables empty, one spare slot each
// A new tank of the level's strength in a new last slot of the side, at the given row, just
// outside its edge (the spawn's creation step; the wave's bookkeeping is the caller's).
// False, and nothing added, when the side's count stands at its 16-bit limit.
bool addTank(const TankTable& side, double row);

// The most tanks a wave puts on the field, and the most of their shots in flight: the level
// plus one, at most 14.
bool belowWaveLimit(int16_t value);
} // namespace EnemyTanks
