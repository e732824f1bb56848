#include "tests/game/GameFixture.h"

#include "game/EnemyTanks.h"

namespace {
using CollisionsTest = GameFixture;

// The bee stands at (150, 100), away from everything a new game puts on the field.
constexpr int beeX = 150, beeY = 100;

void placeBee(const QString& state = PlayerStates::Alive) {
    auto& s = modSCV;
    frmScorchvale::instance().PlayerFlashTicks = 0; // a flash shows two ticks from here
    s.PlayerX = beeX;
    s.PlayerY = beeY;
    s.PlayerState = state;
    s.ShotX = s.ShotHomeX = beeX + 16;
    s.ShotY = s.ShotHomeY = beeY + 32;
    s.ShotWidth = s.ShotHeight = 14;
    s.SpawningOn = false; // no new tanks in these ticks
    s.EnemiesOnScreen = 1;
}

// A tank as a spawn of this level makes it, standing where the test wants it.
size_t placeTank(const TankTable& side, double x, double y) {
    EnemyTanks::addTank(side, y);
    const size_t k = static_cast<size_t>(side.count) - 1;
    side.x[k] = x;
    return k;
}

// A volley in flight whose shots stand, after this tick's climb of 4 px, at these places.
void placeVolley(std::array<double, 4> x, int y) {
    auto& s = modSCV;
    s.TankShotActive = true;
    s.TankShotX = x;
    s.TankShotY = static_cast<int16_t>(y + 4);
    s.TankShotStep0 = 0;
    s.TankShotStep3 = 0;
    s.TankShotState = {"Shoot", "Shoot", "Shoot", "Shoot"};
}
} // namespace

// Enough bonus points buy a life, one per tick, the price included; the rest stays.
TEST_F(CollisionsTest, ExtraLife) {
    struct Case {
        int step;
        double bonus;
        int livesAfterOne, livesAfterTwo;
        double bonusAfterTwo;
    };
    const Case cases[] = {
        {1000, 100, 6, 6, 0}, {1000, 99.5, 5, 5, 99.5}, {1000, 250, 6, 7, 50},
        {2000, 200, 6, 6, 0}, {2000, 199, 5, 5, 199},   {32767, 3276.7, 6, 6, 0},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        s.Lives = 5;
        s.ExtraLifeStep = static_cast<int16_t>(c.step);
        s.BonusPoints = c.bonus;
        tick();
        EXPECT_EQ(s.Lives, c.livesAfterOne) << c.step << " " << c.bonus;
        tick();
        EXPECT_EQ(s.Lives, c.livesAfterTwo) << c.step << " " << c.bonus;
        EXPECT_DOUBLE_EQ(s.BonusPoints, c.bonusAfterTwo) << c.step << " " << c.bonus;
    }
}

// Each volley shot costs 1 HP and is gone; once the bee explodes nothing more is tested.
TEST_F(CollisionsTest, VolleyShotsStrikeOneByOne) {
    struct Case {
        int hpBefore, hpAfter;
        const char* stateAfter;
        const char* shot3After;
    };
    const Case cases[] = {
        {5, 3, "Flashing", ""},
        {2, 0, "Explode", ""},
        {1, 0, "Explode", "Shoot"}, // the first hit leaves 0: shot 3 is no longer tested
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        placeBee();
        s.HP = static_cast<int16_t>(c.hpBefore);
        // Both outer shots over the bee, the inner ones in their columns beside it.
        placeVolley({beeX + 5, 101, 218, beeX + 10}, beeY);
        tick();
        EXPECT_EQ(s.HP, c.hpAfter) << c.hpBefore;
        EXPECT_EQ(s.PlayerState, c.stateAfter) << c.hpBefore;
        EXPECT_EQ(s.TankShotState[0], "");
        EXPECT_EQ(s.TankShotState[1], "Shoot");
        EXPECT_EQ(s.TankShotState[3], c.shot3After) << c.hpBefore;
    }
}

// A tank's shot costs its attack less the bee's defence, at least 1, and goes back to its
// tank; a dead tank's shot still counts.
TEST_F(CollisionsTest, EnemyShotDamageAgainstDefence) {
    struct Case {
        bool left;
        int def, attack, hpBefore, hpAfter;
        const char* tankState;
        const char* beeAfter;
    };
    const Case cases[] = {
        {true, 3, 2, 5, 4, "Alive Left", "Flashing"},
        {true, 0, 3, 5, 2, "Alive Left", "Flashing"},
        {false, 1, 3, 5, 3, "Alive Right", "Flashing"},
        {false, 0, 3, 2, -1, "Alive Right", "Explode"},
        {true, 0, 1, 1, 0, "", "Explode"},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        EnemyTanks::clearTables();
        placeBee();
        s.Def = static_cast<int16_t>(c.def);
        s.HP = static_cast<int16_t>(c.hpBefore);
        const TankTable side = c.left ? leftTanks() : rightTanks();
        const size_t k = placeTank(side, c.left ? 3 : 293, 250);
        side.state[k] = c.tankState;
        side.attack[k] = c.attack;
        side.shotState[k] = "Shoot";
        side.shotX[k] = beeX + 5;
        side.shotY[k] = beeY + 5;
        s.EnemyShotsInFlight = 1;
        tick();
        EXPECT_EQ(s.HP, c.hpAfter) << c.def << " vs " << c.attack;
        EXPECT_EQ(s.PlayerState, c.beeAfter) << c.def << " vs " << c.attack;
        EXPECT_EQ(side.shotState[k], "");
        EXPECT_EQ(s.EnemyShotsInFlight, 0);
        EXPECT_EQ(side.shotX[k], c.left ? 35 : 293);
        EXPECT_EQ(side.shotY[k], beeY + 5) << "the shot keeps its row";
    }
}

// Touching a tank destroys both; only a left-entering tank also takes the bee's HP to 0.
// Tanks firing, exploding or gone cannot be rammed.
TEST_F(CollisionsTest, Ramming) {
    struct Case {
        bool left;
        const char* tankState;
        bool rammed;
        const char* captionNext;
    };
    const Case cases[] = {
        {true, "Alive Left", true, "Level:1 Score:0 Lives:5 HP:0 $0"},
        {false, "Alive Right", true, "Level:1 Score:0 Lives:5 HP:5 $0"},
        {true, "Shoot Left", false, "Level:1 Score:0 Lives:5 HP:5 $0"},
        {false, "Explode1 Right", false, "Level:1 Score:0 Lives:5 HP:5 $0"},
        {true, "", false, "Level:1 Score:0 Lives:5 HP:5 $0"},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        EnemyTanks::clearTables();
        placeBee();
        s.HP = 5;
        s.Lives = 5;
        s.PlayerExplodeFrame = 0;
        s.EnemiesOnScreen = 2;
        const TankTable side = c.left ? leftTanks() : rightTanks();
        const size_t k = placeTank(side, beeX + 10, beeY + 5);
        side.state[k] = c.tankState;
        tick();
        EXPECT_EQ(s.PlayerState, c.rammed ? "Explode" : "Alive") << c.tankState;
        EXPECT_EQ(s.EnemiesOnScreen, c.rammed ? 1 : 2) << c.tankState;
        if (c.rammed) {
            EXPECT_EQ(side.hp[k], 0);
            // Explode1 was drawn in the same tick, so the tank shows its second frame next.
            EXPECT_EQ(side.state[k], c.left ? "Explode2 Left" : "Explode2 Right");
            EXPECT_EQ(s.Score, 0) << "rammed tanks pay nothing";
        }
        tick();
        EXPECT_EQ(game().caption(), c.captionNext) << c.tankState;
    }
}

// The bee's shot costs a tank its attack less the tank's defence, at least 1; a kill pays
// 5 points, the level in money and half a bonus point. Either way the shot goes home.
TEST_F(CollisionsTest, ShotAgainstTankDefence) {
    struct Case {
        int level, attack, hits;
    };
    const Case cases[] = {
        {1, 1, 1}, {2, 3, 2}, {2, 4, 1}, {13, 1, 13}, {13, 9, 7}, {13, 20, 1},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        EnemyTanks::clearTables();
        s.Level = static_cast<int16_t>(c.level);
        s.Attack = static_cast<int16_t>(c.attack);
        s.Score = 0;
        s.Money = 0;
        s.BonusPoints = 0;
        const size_t k = placeTank(rightTanks(), 250, 200);
        int hits = 0;
        while (s.EnemyRState[k] == "Alive Right" && hits < 20) {
            placeBee();
            s.EnemiesOnScreen = 1;
            s.ShotFlying = 1;
            s.ShotX = 255; // inside the tank after this tick's collisions, before the flight
            s.ShotY = 205;
            tick();
            ++hits;
            EXPECT_EQ(s.ShotFlying, 0);
            EXPECT_EQ(s.ShotX, s.ShotHomeX);
            EXPECT_EQ(s.ShotY, s.ShotHomeY);
        }
        EXPECT_EQ(hits, c.hits) << "level " << c.level << " attack " << c.attack;
        EXPECT_EQ(s.Score, 5);
        EXPECT_EQ(s.Money, c.level);
        EXPECT_EQ(s.BonusPoints, 0.5);
        EXPECT_EQ(s.EnemiesOnScreen, 0);
        EXPECT_EQ(s.EnemyRHitFlash[k], 0);
    }
}

// A hit that does not kill starts the flash again: three drawn ticks after the second hit.
TEST_F(CollisionsTest, SecondHitRestartsTheTanksFlash) {
    auto& s = modSCV;
    s.Level = 13;
    const size_t k = placeTank(leftTanks(), 3, 200);
    std::vector<int16_t> flash;
    for (int t = 0; t < 6; ++t) {
        placeBee();
        if (t == 0 || t == 1) {
            s.ShotFlying = 1;
            s.ShotX = 8;
            s.ShotY = 205;
        }
        tick();
        flash.push_back(s.EnemyLHitFlash[k]);
    }
    EXPECT_EQ(flash, (std::vector<int16_t>{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(s.EnemyLHP[k], 11);
}

// The bee's shot hits at most one tank per tick, a right-entering one first.
TEST_F(CollisionsTest, ShotHitsOneTankRightFirst) {
    auto& s = modSCV;
    const size_t left = placeTank(leftTanks(), 200, 200);
    const size_t right = placeTank(rightTanks(), 200, 200);
    placeBee();
    s.ShotFlying = 1;
    s.ShotX = 205;
    s.ShotY = 205;
    tick();
    EXPECT_EQ(s.EnemyRState[right], "Explode2 Right");
    EXPECT_EQ(s.EnemyLState[left], "Alive Left");
}

// Which box comes first decides: the thing that strikes must have a tested corner inside the
// thing struck. Each placement below is a hit in the game's order only, or in neither.
TEST_F(CollisionsTest, BoxOrderOfEachTest) {
    enum Kind { InnerVolley, OuterVolley, EnemyShot, Ram, BeeShot };
    struct Case {
        const char* name;
        Kind kind;
        int dx, dy; // from the bee's corner, or from the tank's for the bee's shot
        bool hit;
    };
    const Case cases[] = {
        {"inner volley shot inside the bee", InnerVolley, 10, 5, true},
        {"inner volley shot reaching in from above", InnerVolley, 10, -30, true},
        {"inner volley shot with no corner inside", InnerVolley, -5, 20, false},
        {"outer volley shot inside the bee", OuterVolley, 10, 10, true},
        {"enemy shot with only its bottom right inside", EnemyShot, -5, 5, true},
        {"enemy shot with only its bottom left inside", EnemyShot, 25, -10, false},
        {"tank inside the bee's height", Ram, 10, 5, true},
        {"tank overlapping with no tested corner inside", Ram, 10, -10, false},
        {"bee's shot inside the tank", BeeShot, 5, 5, true},
        {"bee's shot with only its bottom right inside", BeeShot, -5, 5, true},
        {"bee's shot with only its top right inside", BeeShot, -5, 15, false},
    };
    auto& s = modSCV;
    for (const Case& c : cases) {
        EnemyTanks::clearTables();
        placeBee();
        s.HP = 5;
        s.TankShotActive = false;
        s.TankShotState = {"", "", "", ""};
        bool hit = false;
        switch (c.kind) {
        case InnerVolley:
            placeVolley({0, double(beeX + c.dx), 218, 308}, beeY + c.dy);
            s.TankShotState = {"", "Shoot", "", ""};
            tick();
            hit = s.TankShotState[1].isEmpty();
            break;
        case OuterVolley:
            placeVolley({double(beeX + c.dx), 101, 218, 308}, beeY + c.dy);
            s.TankShotState = {"Shoot", "", "", ""};
            tick();
            hit = s.TankShotState[0].isEmpty();
            break;
        case EnemyShot: {
            const size_t k = placeTank(leftTanks(), 3, 250);
            s.EnemyLShotState[k] = "Shoot";
            s.EnemyLShotX[k] = beeX + c.dx;
            s.EnemyLShotY[k] = beeY + c.dy;
            s.EnemyShotsInFlight = 1;
            tick();
            hit = s.EnemyLShotState[k].isEmpty();
            break;
        }
        case Ram: {
            placeTank(rightTanks(), beeX + c.dx, beeY + c.dy);
            tick();
            hit = s.PlayerState == "Explode";
            break;
        }
        case BeeShot: {
            const size_t k = placeTank(rightTanks(), 250, 200);
            s.ShotFlying = 1;
            s.ShotX = static_cast<int16_t>(250 + c.dx);
            s.ShotY = static_cast<int16_t>(200 + c.dy);
            tick();
            hit = s.EnemyRState[k] != "Alive Right";
            break;
        }
        }
        EXPECT_EQ(hit, c.hit) << c.name;
    }
}

// Only an "Alive" or "Flashing" bee can be hurt.
TEST_F(CollisionsTest, BlinkingOrExplodingBeeIsNotHurt) {
    auto& s = modSCV;
    for (const char* state : {"Blinking", "Explode", "Flashing", "Alive"}) {
        EnemyTanks::clearTables();
        placeBee(state);
        s.HP = 5;
        s.PlayerBlinkTicks = 0;
        placeVolley({beeX + 5, 101, 218, 308}, beeY);
        s.TankShotState = {"Shoot", "", "", ""};
        tick();
        const bool vulnerable = QString(state) == "Alive" || QString(state) == "Flashing";
        EXPECT_EQ(s.HP, vulnerable ? 4 : 5) << state;
    }
}
