// Every danger against the bee and the bee's shot against the enemy tanks, in a fixed order,
// with the damage, states, sounds and rewards each hit brings at once.
#include "game/Collisions.h"

#include "game/EnemyTanks.h"
#include "state/modSCV.h"

namespace {
bool beeVulnerable() {
    const QString& state = modSCV.PlayerState;
    return state == PlayerStates::Alive || state == PlayerStates::Flashing;
}

// The bee is box 1 in every test against it.
void checkAgainstBee(double height, double width, double x, double y) {
    const auto& s = modSCV;
    CheckHit(s.PlayerHeight, s.PlayerWidth, s.PlayerX, s.PlayerY, height, width, x, y);
}

// After its hit points have been taken: a flash while some are left, else the explosion.
void beeStruck() {
    auto& s = modSCV;
    if (s.HP > 0) {
        s.PlayerState = PlayerStates::Flashing;
    } else {
        s.PlayerState = PlayerStates::Explode;
        s.SndExplosion.SoundPlay();
    }
}

// Inner shots 1 and 2 have a box of their own; the outer shots 0 and 3 take the bee's shot
// size. Each costs 1 HP and is gone for the rest of its volley.
void volleyHits(std::initializer_list<int> shots, bool inner) {
    auto& s = modSCV;
    for (int i : shots) {
        if (!beeVulnerable() || s.TankShotState[i] != ShotStates::Shoot)
            continue;
        checkAgainstBee(inner ? s.TankShotHeight : s.ShotHeight,
                        inner ? s.TankShotWidth : s.ShotWidth, s.TankShotX[i], s.TankShotY);
        if (!s.Hit)
            continue;
        s.HP = clamp16(s.HP - 1);
        s.TankShotState[i].clear();
        beeStruck();
    }
}

// A tank's shot costs its attack less the bee's defence, at least 1; the shot ends and goes
// back to its tank (its row stays the one it was fired from).
void enemyShotHits(const TankTable& t) {
    auto& s = modSCV;
    const int n = t.slotsInUse();
    for (int i = 0; i < n; ++i) {
        if (!beeVulnerable() || t.shotState[i] != ShotStates::Shoot)
            continue;
        checkAgainstBee(s.ShotHeight, s.ShotWidth, t.shotX[i], t.shotY[i]);
        if (!s.Hit)
            continue;
        const double attack = t.attack[i];
        const double damage = s.Def >= attack ? 1 : attack - s.Def;
        s.HP = clamp16(static_cast<long long>(s.HP - damage)); // at worst -32768
        beeStruck();
        t.shotState[i].clear();
        s.EnemyShotsInFlight = clamp16(s.EnemyShotsInFlight - 1);
        t.shotX[i] = t.enteredLeft ? t.x[i] + 32 : t.x[i];
    }
}

// Touching a tank destroys both. A left-entering tank also takes the bee's hit points to 0;
// a right-entering one leaves them as they were (the status line shows the difference until
// the bee comes back).
void rammings(const TankTable& t) {
    auto& s = modSCV;
    const int n = t.slotsInUse();
    for (int i = 0; i < n; ++i) {
        if (!beeVulnerable() || t.state[i] != t.alive())
            continue;
        checkAgainstBee(s.EnemyHeight, s.EnemyWidth, t.x[i], t.y[i]);
        if (!s.Hit)
            continue;
        if (t.enteredLeft)
            s.HP = 0;
        s.PlayerState = PlayerStates::Explode;
        t.hp[i] = 0;
        t.state[i] = t.explode()[0];
        s.EnemiesOnScreen = clamp16(s.EnemiesOnScreen - 1);
        s.SndExplosion.SoundPlay();
    }
}

// The bee's shot against a tank, the tank being box 1: at least 1 HP, more when the attack
// beats the tank's defence. A kill pays score, money and half a bonus point. Either way the
// shot goes home, which ends the shot tests for this tick.
void shotHits(const TankTable& t) {
    auto& s = modSCV;
    const int n = t.slotsInUse();
    for (int i = 0; i < n; ++i) {
        if (s.ShotFlying != 1 || t.state[i] != t.alive())
            continue;
        CheckHit(s.EnemyHeight, s.EnemyWidth, t.x[i], t.y[i], s.ShotHeight, s.ShotWidth, s.ShotX,
                 s.ShotY);
        if (!s.Hit)
            continue;
        const double defence = t.def[i];
        t.hp[i] -= defence >= s.Attack ? 1 : s.Attack - defence;
        if (t.hp[i] <= 0) {
            s.SndExplosion.SoundPlay();
            // Score and money stop at the 32-bit limit rather than turn negative.
            s.Score = clamp32(static_cast<long long>(s.Score) + 5);
            s.Money = clamp32(static_cast<long long>(s.Money) + s.Level);
            s.BonusPoints += 0.5;
            s.EnemiesOnScreen = clamp16(s.EnemiesOnScreen - 1);
            t.state[i] = t.explode()[0];
            t.hitFlash[i] = 0;
        } else {
            t.hitFlash[i] = 1;
            t.flashTicks[i] = 0;
        }
        s.ShotFlying = 0;
        s.ShotX = s.ShotHomeX;
        s.ShotY = s.ShotHomeY;
    }
}
} // namespace

void Collisions::extraLife() {
    auto& s = modSCV;
    const double price = s.ExtraLifeStep / 10.0;
    if (price > s.BonusPoints)
        return;
    s.Lives = clamp16(s.Lives + 1); // lives stop at 32767
    s.SndExtraLife.SoundPlay();
    s.BonusPoints -= price;
}

void Collisions::hitTests() {
    const TankTable left = leftTanks();
    const TankTable right = rightTanks();
    volleyHits({1, 2}, true);
    volleyHits({0, 3}, false);
    enemyShotHits(left);
    enemyShotHits(right);
    rammings(left);
    rammings(right);
    shotHits(right); // a right-entering tank is struck before a left-entering one
    shotHits(left);
}
