#include "tests/game/GameFixture.h"

#include "game/EnemyTanks.h"
#include "platform/Random.h"
#include "sprites/frmPics.h"

#include <deque>

namespace {
using EnemyTanksTest = GameFixture;

// The random numbers that give these spawn rows (Int(r * 240) + 36), then the last again.
void scriptRows(std::vector<int> rows) {
    std::deque<float> numbers;
    for (int row : rows)
        numbers.push_back((static_cast<float>(row) - 36 + 0.5f) / 240);
    Random::setSource([numbers]() mutable {
        const float r = numbers.front();
        if (numbers.size() > 1)
            numbers.pop_front();
        return r;
    });
}

// A level begins: empty tables, the wave filling, no shots, the first turns as at a new game.
void startLevel(int level) {
    auto& s = modSCV;
    EnemyTanks::clearTables();
    s.Level = static_cast<int16_t>(level);
    s.EnemiesOnScreen = 0;
    s.SpawningOn = true;
    s.SpawnLeftNext = false;
    s.RightSideTurn = false;
    s.EnemyShotsInFlight = 0;
    s.TickCycle = 0;
}

// A tank as a spawn makes it, then put where the test wants it.
void placeTank(const TankTable& side, const QString& state, double x, double y) {
    EnemyTanks::addTank(side, y);
    const size_t k = static_cast<size_t>(side.count) - 1;
    side.state[k] = state;
    side.x[k] = x;
}

// No spawn in the ticks of a test that placed its own tanks.
void holdSpawning() {
    modSCV.SpawningOn = false;
    modSCV.EnemiesOnScreen = 1;
}
} // namespace

// Waves of Level + 1 tanks, at most 14, each tank as strong as its level says.
TEST_F(EnemyTanksTest, WaveSizeAndStrengthByLevel) {
    struct Case {
        int level, wave;
        double hp, attack, defence;
    };
    const Case cases[] = {
        {1, 2, 1, 1, 0}, {2, 3, 2, 2, 2},    {3, 4, 3, 2, 2},
        {4, 5, 4, 3, 3}, {13, 14, 13, 7, 7}, {20, 14, 20, 11, 11},
    };
    auto& s = modSCV;
    // Seven rows 34 px apart on each side never conflict: right, left, right, left...
    std::vector<int> rows;
    for (int j = 0; j < 7; ++j)
        rows.insert(rows.end(), {36 + 34 * j, 36 + 34 * j});
    for (const Case& c : cases) {
        startLevel(c.level);
        scriptRows(rows);
        tick(16);
        EXPECT_EQ(s.EnemiesOnScreen, c.wave) << "level " << c.level;
        EXPECT_EQ(s.EnemyLCount + s.EnemyRCount, c.wave) << "level " << c.level;
        EXPECT_FALSE(s.SpawningOn) << "level " << c.level;
        for (const TankTable& t : {leftTanks(), rightTanks()})
            for (int i = 0; i < t.count; ++i) {
                EXPECT_EQ(t.hp[i], c.hp);
                EXPECT_EQ(t.attack[i], c.attack);
                EXPECT_EQ(t.def[i], c.defence);
            }
    }
}

// The first attempt of a game is on the right; a refused attempt flips the side as well.
TEST_F(EnemyTanksTest, FirstSpawnOnTheRightAndSidesAlternate) {
    auto& s = modSCV;
    s.Level = 3;
    scriptRows({100, 150, 120, 130, 200});
    tick();
    ASSERT_EQ(s.EnemyRCount, 1);
    EXPECT_EQ(s.EnemyLCount, 0);
    EXPECT_EQ(s.EnemyRState[0], "Alive Right");
    EXPECT_EQ(s.EnemyRY[0], 100);
    EXPECT_EQ(s.EnemyRShotState[0], "");
    EXPECT_EQ(s.EnemyRShotX[0], 299);
    EXPECT_EQ(s.EnemyRShotY[0], 104);
    EXPECT_EQ(s.EnemyRState.size(), 2u); // one spare
    tick();
    ASSERT_EQ(s.EnemyLCount, 1);
    EXPECT_EQ(s.EnemyLX[0], -33);
    EXPECT_EQ(s.EnemyLShotX[0], -1);
    tick(); // right: row 120 lies within 33 px of 100
    EXPECT_EQ(s.EnemyRCount, 1);
    EXPECT_EQ(s.SpawnConflicts, 1);
    EXPECT_TRUE(s.SpawnLeftNext);
    tick(); // left: row 130 lies within 33 px of 150
    EXPECT_EQ(s.EnemyLCount, 1);
    EXPECT_FALSE(s.SpawnLeftNext);
    tick();
    EXPECT_EQ(s.EnemyRCount, 2);
    EXPECT_EQ(s.EnemyRY[1], 200);
    EXPECT_EQ(s.EnemiesOnScreen, 3);
}

// A row within 33 px (inclusive) of a tank of the same side is refused, whatever that tank's
// state, unless it is gone; the other side's tanks do not count.
TEST_F(EnemyTanksTest, SpawnRowConflicts) {
    struct Case {
        int candidate;
        bool sameSide;
        const char* blockerState;
        bool accepted;
    };
    const Case cases[] = {
        {67, true, "Alive Right", false},  {66, true, "Alive Right", true},
        {133, true, "Alive Right", false}, {134, true, "Alive Right", true},
        {100, false, "Alive Right", true}, {100, true, "Explode3 Right", false},
        {100, true, "Shoot Right", false}, {100, true, "", true},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        startLevel(1);
        placeTank(rightTanks(), c.blockerState, 293, 100);
        if (s.EnemyRState[0].isEmpty())
            s.EnemyRY[0] = -1111; // a gone tank's row
        s.SpawnLeftNext = !c.sameSide;
        scriptRows({c.candidate});
        tick();
        const int added = s.EnemyLCount + s.EnemyRCount - 1;
        EXPECT_EQ(added, c.accepted ? 1 : 0) << c.candidate << " " << c.blockerState;
        EXPECT_EQ(s.SpawnConflicts, c.accepted ? 0 : 1) << c.candidate;
        EXPECT_EQ(s.SpawnLeftNext, c.sameSide) << "the side flips either way";
    }
}

// Left-entering tanks slide in 4 px a tick and stop at 3, right-entering ones at 293.
TEST_F(EnemyTanksTest, EntryStopsAt3And293) {
    auto& s = modSCV;
    scriptRows({250, 250});
    std::vector<double> right, left;
    for (int t = 1; t <= 24; ++t) {
        tick();
        right.push_back(s.EnemyRX[0]);
        if (t >= 2)
            left.push_back(s.EnemyLX[0]);
        if (t == 19) {
            EXPECT_EQ(s.EnemyRShotX[0], 299) << "the shot's place does not move with its tank";
        }
    }
    std::vector<double> expectedRight, expectedLeft;
    for (int k = 0; k < 24; ++k)
        expectedRight.push_back(std::max(361 - 4 * k, 293));
    for (int k = 0; k < 23; ++k)
        expectedLeft.push_back(std::min(-33 + 4 * k, 3));
    EXPECT_EQ(right, expectedRight);
    EXPECT_EQ(left, expectedLeft);
}

// Within one firing the sides take turns, lowest eligible slot first, until the shot limit or
// until the side whose turn it is has nobody to fire; a side of only gone slots passes on.
TEST_F(EnemyTanksTest, FiringAlternatesBetweenTheSides) {
    // Tanks by letter: r ready, e still entering, f its shot in flight, x exploding, g gone.
    struct Case {
        const char* name;
        int level;
        bool rightTurn;
        const char* left;
        const char* right;
        const char* leftFired; // 1 where a tank fired in this step
        const char* rightFired;
        bool rightTurnAfter;
    };
    const Case cases[] = {
        {"alternating", 13, false, "rr", "rr", "11", "11", false},
        {"shot limit of level 1", 1, false, "rr", "rr", "10", "10", false},
        {"the turn carries over", 13, true, "r", "r", "1", "1", true},
        {"lowest eligible slot", 13, false, "xfer", "gr", "0001", "01", false},
        {"left all gone", 13, false, "gg", "rrr", "00", "111", true},
        {"left present, none eligible", 13, false, "efx", "rr", "000", "00", false},
        {"left without slots", 13, false, "", "rr", "", "00", false},
        {"right all gone", 13, true, "rrr", "g", "111", "0", false},
        {"limit counts shots already flying", 2, false, "rf", "rr", "10", "10", false},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        startLevel(c.level);
        s.RightSideTurn = c.rightTurn;
        for (const auto& [text, side] :
             {std::pair{c.left, leftTanks()}, std::pair{c.right, rightTanks()}}) {
            const bool left = side.enteredLeft;
            for (const char* k = text; *k; ++k) {
                const QString alive = left ? "Alive Left" : "Alive Right";
                const double in = left ? 3 : 293;
                switch (*k) {
                case 'r':
                    placeTank(side, alive, in, 200);
                    break;
                case 'e':
                    placeTank(side, alive, left ? -1 : 297, 200);
                    break;
                case 'x':
                    placeTank(side, left ? "Explode2 Left" : "Explode2 Right", in, 200);
                    break;
                case 'g':
                    placeTank(side, "", in, -1111);
                    break;
                case 'f':
                    placeTank(side, alive, in, 200);
                    side.shotState[side.count - 1] = "Shoot";
                    side.shotX[side.count - 1] = 150;
                    ++s.EnemyShotsInFlight;
                    break;
                }
            }
        }
        holdSpawning();
        const int flyingBefore = s.EnemyShotsInFlight;
        s.TickCycle = 19;
        tick();
        auto fired = [&](const TankTable& t, const char* layout) {
            std::string marks;
            for (int i = 0; i < t.count; ++i)
                marks += layout[i] != 'f' && t.shotState[i] == "Shoot" ? '1' : '0';
            return marks;
        };
        EXPECT_EQ(fired(leftTanks(), c.left), c.leftFired) << c.name;
        EXPECT_EQ(fired(rightTanks(), c.right), c.rightFired) << c.name;
        const auto count = [](const char* marks) {
            return static_cast<int>(std::count(marks, marks + strlen(marks), '1'));
        };
        EXPECT_EQ(s.EnemyShotsInFlight, flyingBefore + count(c.leftFired) + count(c.rightFired))
            << c.name;
        EXPECT_EQ(s.RightSideTurn, c.rightTurnAfter) << c.name;
    }
}

// Shots fly 10 px a tick and end the tick after they pass the far edge; the next starts where
// its tank stands: 3 + 32 on the left, 293 on the right.
TEST_F(EnemyTanksTest, ShotsCrossTheFieldAndGoBackToTheirTank) {
    auto& s = modSCV;
    scriptRows({250, 250});
    tick(19);
    std::vector<double> left, right;
    int leftEnd = 0, rightEnd = 0;
    for (int t = 20; t < 100; ++t) {
        tick();
        if (s.EnemyLShotState[0] == "Shoot")
            left.push_back(s.EnemyLShotX[0]);
        else if (!left.empty() && leftEnd == 0)
            leftEnd = t;
        if (s.EnemyRShotState[0] == "Shoot")
            right.push_back(s.EnemyRShotX[0]);
        else if (!right.empty() && rightEnd == 0)
            rightEnd = t;
    }
    // Fired together at tick 20; the next firings find them back at 60 (at 40 both fly).
    std::vector<double> expectedLeft, expectedRight;
    for (int x = 9; x <= 329; x += 10)
        expectedLeft.push_back(x);
    for (int x = 289; x >= -1; x -= 10)
        expectedRight.push_back(x);
    for (int x = 45; x <= 335; x += 10)
        expectedLeft.push_back(x);
    for (int x = 283; x >= -7; x -= 10)
        expectedRight.push_back(x);
    EXPECT_EQ(left, expectedLeft);
    EXPECT_EQ(right, expectedRight);
    EXPECT_EQ(leftEnd, 53);
    EXPECT_EQ(rightEnd, 50);
    EXPECT_EQ(s.EnemyLShotX[0], 35);
    EXPECT_EQ(s.EnemyRShotX[0], 293);
    EXPECT_EQ(s.EnemyLShotY[0], 254);
    EXPECT_EQ(s.EnemyShotsInFlight, 0);
}

// Each state draws its own pictures, mask first, and moves on as the drawing says.
TEST_F(EnemyTanksTest, TanksAreDrawnByStateAndFlash) {
    struct Case {
        bool left;
        const char* state;
        int flash;
        const char* mask;
        int maskFrame;
        const char* picture;
        int frame;
        int dy; // the explosion stands 8 px higher, at the bee's size
        const char* after;
        int flashAfter;
    };
    const Case cases[] = {
        {true, "Alive Left", 0, "enemyrightmask", 0, "enemyright", 1, 0, "Alive Left", 0},
        {true, "Shoot Left", 0, "enemyrightshotmask", 0, "enemyrightshot", 0, 0, "Alive Left", 0},
        {true, "Alive Left", 1, "enemyrightmask", 0, "enemyrightf", 1, 0, "Alive Left", 1},
        {true, "Shoot Left", 1, "enemyrightshotmask", 0, "enemyrightshotf", 0, 0, "Alive Left", 1},
        {true, "Explode1 Left", 1, "explodemask", 0, "explode", 0, -8, "Explode2 Left", 1},
        {true, "Explode4 Left", 0, "explodemask", 3, "explode", 3, -8, "", 0},
        {false, "Alive Right", 0, "enemyleftmask", 0, "enemyleft", 1, 0, "Alive Right", 0},
        {false, "Shoot Right", 1, "enemyleftshotmask", 0, "enemyleftshotf", 0, 0, "Alive Right", 1},
        {false, "Explode3 Right", 0, "explodemask", 2, "explode", 2, -8, "Explode4 Right", 0},
        {true, "", 0, nullptr, 0, nullptr, 0, 0, "", 0},
    };
    auto& s = modSCV;
    auto& pics = frmPics::instance();
    s.EnemyFrame = 2;
    for (const Case& c : cases) {
        startLevel(1);
        const TankTable side = c.left ? leftTanks() : rightTanks();
        placeTank(side, c.state, 100, 150);
        side.hitFlash[0] = static_cast<int16_t>(c.flash);
        game().image.startRecording();
        c.left ? EnemyTanks::drawLeftSide(game().image) : EnemyTanks::drawRightSide(game().image);
        const auto& blits = game().image.blits();
        EXPECT_EQ(side.state[0], c.after) << c.state;
        EXPECT_EQ(side.hitFlash[0], c.flashAfter) << c.state;
        if (!c.mask) {
            EXPECT_TRUE(blits.empty());
            continue;
        }
        ASSERT_EQ(blits.size(), 2u) << c.state;
        EXPECT_EQ(blits[0].source, &pics.pic(c.mask, c.maskFrame)) << c.state;
        EXPECT_EQ(blits[0].op, RasterOp::And);
        EXPECT_EQ(blits[1].source, &pics.pic(c.picture, c.frame)) << c.state;
        EXPECT_EQ(blits[1].op, RasterOp::Or);
        const bool explosion = c.dy != 0;
        EXPECT_EQ(std::tie(blits[1].dx, blits[1].dy, blits[1].width, blits[1].height),
                  std::make_tuple(100, 150 + c.dy, 33, explosion ? 42 : 24))
            << c.state;
        if (std::string(c.state).starts_with("Explode4")) {
            EXPECT_EQ(side.y[0], -1111);
        }
    }
}

// A flash shows on three drawn ticks; the last explosion frame leaves a gone slot whose shot
// still flies and, at its end, goes back to the gone tank's place.
TEST_F(EnemyTanksTest, FlashRunsOutAndAGoneTanksShotFliesOn) {
    auto& s = modSCV;
    placeTank(leftTanks(), "Alive Left", 3, 150);
    s.EnemyLHitFlash[0] = 1;
    std::vector<int16_t> flash;
    for (int i = 0; i < 4; ++i) {
        EnemyTanks::drawLeftSide(game().image);
        flash.push_back(s.EnemyLHitFlash[0]);
    }
    EXPECT_EQ(flash, (std::vector<int16_t>{1, 1, 0, 0}));

    s.EnemyLState[0] = "Explode4 Left";
    s.EnemyLShotState[0] = "Shoot";
    s.EnemyLShotX[0] = 315;
    s.EnemyShotsInFlight = 1;
    EnemyTanks::drawLeftSide(game().image);
    EXPECT_EQ(s.EnemyLState[0], "");
    EXPECT_EQ(s.EnemyLY[0], -1111);
    EXPECT_EQ(s.EnemyLShotX[0], 325);
    EnemyTanks::drawLeftSide(game().image);
    EXPECT_EQ(s.EnemyLShotX[0], 335);
    EnemyTanks::drawLeftSide(game().image);
    EXPECT_EQ(s.EnemyLShotState[0], "");
    EXPECT_EQ(s.EnemyLShotX[0], 35);
    EXPECT_EQ(s.EnemyLShotY[0], -1107);
    EXPECT_EQ(s.EnemyShotsInFlight, 0);
}

// A side whose count stands at the 16-bit limit takes no more tanks in this level; the other
// side still does.
TEST_F(EnemyTanksTest, AFullSideRefusesNewTanks) {
    auto& s = modSCV;
    const TankTable right = rightTanks();
    right.count = 32767;
    const size_t size = 32768;
    right.state.assign(size, "");
    right.x.assign(size, 293);
    right.y.assign(size, -1111);
    right.shotState.assign(size, "");
    right.shotX.assign(size, 293);
    right.shotY.assign(size, -1107);
    right.hp.assign(size, 0);
    right.attack.assign(size, 1);
    right.def.assign(size, 0);
    right.hitFlash.assign(size, 0);
    right.flashTicks.assign(size, 0);
    scriptRows({200});
    tick();
    EXPECT_EQ(s.EnemyRCount, 32767);
    EXPECT_EQ(s.EnemiesOnScreen, 0);
    EXPECT_TRUE(s.SpawnLeftNext);
    tick();
    EXPECT_EQ(s.EnemyLCount, 1);
    EXPECT_EQ(s.EnemiesOnScreen, 1);
}

// A count that names more slots than the arrays hold walks only the slots that exist.
TEST_F(EnemyTanksTest, CountsBeyondTheArraysAreNotWalked) {
    auto& s = modSCV;
    EnemyTanks::clearTables();
    s.EnemyLCount = 5;
    EXPECT_EQ(leftTanks().slotsInUse(), 1);
    s.TickCycle = 19; // the firing walks them too
    tick(2);
    EXPECT_EQ(s.EnemyRCount, 1);
    EXPECT_EQ(s.EnemyLCount, 6);
    EXPECT_EQ(s.EnemyLState.size(), 7u);
    EXPECT_EQ(s.EnemyLState[5], "Alive Left");
}
