#include "game/EnemyTanks.h"

#include "game/Drawing.h"
#include "platform/Random.h"
#include "state/modSCV.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int fieldLimit = 14;
constexpr double goneY = -1111;
constexpr int leftStop = 0;    // a left-entering tank slides while its X is below this
constexpr int rightStop = 296; // a right-entering one while its X is above this

struct SideTexts {
    QString alive, shoot;
    std::array<QString, 4> explode;
};

SideTexts textsFor(const QString& side) {
    return {"Alive " + side,
            "Shoot " + side,
            {"Explode1 " + side, "Explode2 " + side, "Explode3 " + side, "Explode4 " + side}};
}

const SideTexts& texts(bool enteredLeft) {
    static const SideTexts left = textsFor("Left"), right = textsFor("Right");
    return enteredLeft ? left : right;
}

// A left-entering tank faces right, so it is drawn with the "enemyright" pictures.
struct SidePictures {
    QString plain, flash, mask, pose, poseFlash, poseMask;
};

SidePictures picturesFor(const QString& facing) {
    return {facing,          facing + "f",     facing + "mask",
            facing + "shot", facing + "shotf", facing + "shotmask"};
}

const SidePictures& pictures(bool enteredLeft) {
    static const SidePictures left = picturesFor("enemyright"), right = picturesFor("enemyleft");
    return enteredLeft ? left : right;
}

template <class T> void growTo(std::vector<T>& values, size_t size) {
    values.resize(size);
    values.back() = T{}; // the spare holds nothing, whatever an earlier game left there
}

template <class T> void makeNew(std::vector<T>& values) {
    values.assign(1, T{});
}

// One side's half of a firing pass: the lowest-numbered eligible tank of the side whose turn
// it is fires; a side whose every slot is gone hands the turn over. True when it changed
// anything.
bool firingPass(const TankTable& t) {
    auto& s = modSCV;
    const bool rightSide = !t.enteredLeft;
    const int n = t.slotsInUse();
    int gone = 0;
    for (int i = 0; i < n; ++i) {
        const bool fullyIn = t.enteredLeft ? t.x[i] >= leftStop : t.x[i] <= rightStop;
        if (EnemyTanks::belowWaveLimit(s.EnemyShotsInFlight) && s.RightSideTurn == rightSide &&
            t.state[i] == t.alive() && fullyIn && t.shotState[i].isEmpty()) {
            t.state[i] = t.shoot();
            ++s.EnemyShotsInFlight; // below 14 here
            s.RightSideTurn = !rightSide;
            t.shotState[i] = ShotStates::Shoot;
            s.SndEnemyShot.SoundPlay();
            return true;
        }
        if (t.state[i].isEmpty() && ++gone == t.count && s.RightSideTurn == rightSide) {
            s.RightSideTurn = !rightSide;
            return true;
        }
    }
    return false;
}

// A shot flies ten pixels a tick across the field and ends beyond the far edge; its next
// flight starts from the tank's place at that moment (a gone tank's place, too).
void shotStep(const TankTable& t, size_t i, Surface& image) {
    auto& s = modSCV;
    if (t.shotState[i] != ShotStates::Shoot)
        return;
    const bool flies = t.enteredLeft ? t.shotX[i] < 328 : t.shotX[i] > 0;
    if (flies) {
        t.shotX[i] += t.enteredLeft ? 10 : -10;
        const int frame = s.ShotFrame - 1;
        drawSprite(image, roundHalfEven(t.shotX[i]), roundHalfEven(t.shotY[i]), s.ShotWidth,
                   s.ShotHeight, QStringLiteral("enemyshotmask"), frame,
                   QStringLiteral("enemyshot"), frame);
        return;
    }
    // A right-entering tank's shot moves in steps of ten from 299 or 293, so it never
    // stands at exactly 0; left there it would neither move nor end.
    if (!t.enteredLeft && t.shotX[i] >= 0)
        return;
    t.shotState[i].clear();
    s.EnemyShotsInFlight = clamp16(s.EnemyShotsInFlight - 1);
    t.shotX[i] = t.enteredLeft ? t.x[i] + 32 : t.x[i];
    t.shotY[i] = t.y[i] + 4;
}

// The tank by its state: plain or firing pose, each with its hit flash, or its explosion.
void tankStep(const TankTable& t, size_t i, Surface& image) {
    const auto& s = modSCV;
    const QString& state = t.state[i];
    const int x = roundHalfEven(t.x[i]);
    const int y = roundHalfEven(t.y[i]);
    const bool posing = state == t.shoot();
    if (posing || state == t.alive()) {
        const SidePictures& pics = pictures(t.enteredLeft);
        const bool flash = t.hitFlash[i] != 0;
        const int frame = posing ? 0 : s.EnemyFrame - 1;
        const QString& picture =
            posing ? (flash ? pics.poseFlash : pics.pose) : (flash ? pics.flash : pics.plain);
        drawSprite(image, x, y, roundHalfEven(s.EnemyWidth), roundHalfEven(s.EnemyHeight),
                   posing ? pics.poseMask : pics.mask, 0, picture, frame);
        if (posing)
            t.state[i] = t.alive(); // the firing pose shows for one tick
        if (flash && ++t.flashTicks[i] >= 3) {
            t.flashTicks[i] = 0;
            t.hitFlash[i] = 0;
        }
        return;
    }
    const auto& explode = t.explode();
    for (int k = 0; k < 4; ++k) {
        if (state != explode[k])
            continue;
        // The explosion is the bee's size, drawn a little above the tank's box.
        drawSprite(image, x, y - 8, 33, 42, QStringLiteral("explodemask"), k,
                   QStringLiteral("explode"), k);
        if (k < 3) {
            t.state[i] = explode[k + 1];
        } else {
            t.state[i].clear();
            t.y[i] = goneY;
        }
        return;
    }
}

void drawSide(const TankTable& t, Surface& image) {
    const int n = t.slotsInUse();
    for (int i = 0; i < n; ++i) {
        shotStep(t, i, image);
        tankStep(t, i, image);
    }
}
} // namespace

// Slot count - 1 receives the new tank; every array grows to count + 1 elements.
bool EnemyTanks::addTank(const TankTable& t, double row) {
    auto& s = modSCV;
    if (t.count >= std::numeric_limits<int16_t>::max())
        return false;
    ++t.count;
    const size_t size = static_cast<size_t>(t.count) + 1;
    growTo(t.state, size);
    growTo(t.x, size);
    growTo(t.y, size);
    growTo(t.shotState, size);
    growTo(t.shotX, size);
    growTo(t.shotY, size);
    growTo(t.hp, size);
    growTo(t.attack, size);
    growTo(t.def, size);
    growTo(t.hitFlash, size);
    growTo(t.flashTicks, size);

    const size_t k = size - 2;
    const double halfLevel = std::floor(s.Level / 2.0);
    t.def[k] = s.Level == 1 ? 0 : halfLevel + 1;
    t.flashTicks[k] = 0;
    t.hitFlash[k] = 0;
    t.attack[k] = halfLevel + 1;
    t.hp[k] = s.Level;
    t.shotState[k].clear();
    t.y[k] = row;
    t.state[k] = t.alive();
    t.x[k] = t.enteredLeft ? -s.EnemyWidth : 328 + s.EnemyWidth;
    t.shotX[k] = t.enteredLeft ? t.x[k] + 32 : t.x[k] - 62;
    t.shotY[k] = row + 4;
    return true;
}

const QString& TankTable::alive() const {
    return texts(enteredLeft).alive;
}
const QString& TankTable::shoot() const {
    return texts(enteredLeft).shoot;
}
const std::array<QString, 4>& TankTable::explode() const {
    return texts(enteredLeft).explode;
}

int TankTable::slotsInUse() const {
    size_t size = std::numeric_limits<size_t>::max();
    for (size_t n : {state.size(), x.size(), y.size(), shotState.size(), shotX.size(), shotY.size(),
                     hp.size(), attack.size(), def.size(), hitFlash.size(), flashTicks.size()})
        size = std::min(size, n);
    return static_cast<int>(std::clamp<long long>(count, 0, static_cast<long long>(size)));
}

TankTable leftTanks() {
    auto& s = modSCV;
    return {true,
            s.EnemyLCount,
            s.EnemyLState,
            s.EnemyLX,
            s.EnemyLY,
            s.EnemyLShotState,
            s.EnemyLShotX,
            s.EnemyLShotY,
            s.EnemyLHP,
            s.EnemyLAttack,
            s.EnemyLDef,
            s.EnemyLHitFlash,
            s.EnemyLFlashTicks};
}

TankTable rightTanks() {
    auto& s = modSCV;
    return {false,
            s.EnemyRCount,
            s.EnemyRState,
            s.EnemyRX,
            s.EnemyRY,
            s.EnemyRShotState,
            s.EnemyRShotX,
            s.EnemyRShotY,
            s.EnemyRHP,
            s.EnemyRAttack,
            s.EnemyRDef,
            s.EnemyRHitFlash,
            s.EnemyRFlashTicks};
}

bool EnemyTanks::belowWaveLimit(int16_t value) {
    return value < modSCV.Level + 1 && value < fieldLimit;
}

void EnemyTanks::waveGate() {
    auto& s = modSCV;
    if (s.EnemiesOnScreen < 1) {
        s.SpawningOn = true;
        s.EnemiesOnScreen = 0;
    }
}

void EnemyTanks::fire() {
    auto& s = modSCV;
    if (s.TickCycle != 20)
        return;
    const long passes = static_cast<long>(s.EnemyLCount) + s.EnemyRCount + 1;
    for (long pass = 0; pass < passes; ++pass) {
        const bool leftChanged = firingPass(leftTanks());
        const bool rightChanged = firingPass(rightTanks());
        // A pass that changed nothing leaves the next one the very same field, so the
        // remaining passes would change nothing either: a long level's tables are not
        // walked once per slot.
        if (!leftChanged && !rightChanged)
            break;
    }
}

void EnemyTanks::entry() {
    for (const TankTable& t : {leftTanks(), rightTanks()}) {
        const int n = t.slotsInUse();
        for (int i = 0; i < n; ++i) {
            if (t.enteredLeft && t.x[i] < leftStop)
                t.x[i] += 4;
            else if (!t.enteredLeft && t.x[i] > rightStop)
                t.x[i] -= 4;
        }
    }
}

void EnemyTanks::spawn() {
    auto& s = modSCV;
    if (!(s.EnemiesOnScreen < s.Level + 1 && s.SpawningOn && s.EnemiesOnScreen < fieldLimit)) {
        if (s.EnemiesOnScreen == s.Level + 1 || s.EnemiesOnScreen == fieldLimit)
            s.SpawningOn = false;
        return;
    }
    s.SpawnConflicts = 0;
    // Int(r * 240) in single precision: a row from 36 to 275 with the bee's width of 33.
    const float row = std::floor(Rnd() * 240.0f) + s.PlayerWidth + 3;
    const TankTable side = s.SpawnLeftNext ? leftTanks() : rightTanks();
    const int n = side.slotsInUse();
    for (int i = 0; i < n; ++i) {
        const bool apart = row > side.y[i] + s.EnemyWidth || row + s.EnemyWidth < side.y[i];
        if (!apart)
            s.SpawnConflicts = clamp16(s.SpawnConflicts + 1);
    }
    // A side whose count has reached its 16-bit limit (some 32767 tanks into one level) takes
    // no more tanks this level: the attempt is refused like one in conflict.
    if (s.SpawnConflicts == 0 && EnemyTanks::addTank(side, row))
        s.EnemiesOnScreen = clamp16(s.EnemiesOnScreen + 1);
    s.SpawnLeftNext = !s.SpawnLeftNext;
}

void EnemyTanks::drawLeftSide(Surface& image) {
    drawSide(leftTanks(), image);
}

void EnemyTanks::drawRightSide(Surface& image) {
    drawSide(rightTanks(), image);
}

void EnemyTanks::clearTables() {
    auto& s = modSCV;
    s.EnemyRCount = 0;
    s.EnemyLCount = 0;
    for (const TankTable& t : {leftTanks(), rightTanks()}) {
        makeNew(t.state);
        makeNew(t.x);
        makeNew(t.y);
        makeNew(t.shotState);
        makeNew(t.shotX);
        makeNew(t.shotY);
        makeNew(t.hp);
        makeNew(t.attack);
        makeNew(t.def);
        makeNew(t.hitFlash);
        makeNew(t.flashTicks);
    }
}
