#include "tests/game/GameFixture.h"

#include "platform/Random.h"

// A minute of a new game (1200 ticks) with a fixed key script; every expected value below is
// worked out from the rules by hand.
//
// The field: every spawn row is 273 (r = 0.99), so the first wave's two tanks (right at tick
// 1, left at tick 2) stand at (293, 273) and (3, 273) and their shots fly along rows 277 to
// 291, far below the bee. Nobody shoots them, so the wave stays full and no third tank comes.
//
// The volleys start at ticks 49 + 99m (m = 0..11) with the bee at (162, 0), so they aim at
// it. The bee's column 162..195 lies between the inner shots' columns (101..112, 218..229).
// It dives 100 px in the ten ticks after each start: at Y 100 the outer shots cross its rows
// in flight ticks 42 to 56, while shot 0 is still at X 90..135 and shot 3 at X 225..249, a
// good 25 px beside it. Each volley has ended (tick 86 of its flight) before the bee climbs
// back to Y 0, three ticks before the next start. So nothing touches the bee all minute.
TEST_F(GameFixture, ScriptedMinute) {
    auto& s = modSCV;
    Random::setSource([] { return 0.99f; });
    struct Press {
        int from, to; // ticks, counted from 1, during which the key is held
        int key;
    };
    std::vector<Press> script = {
        {3, 24, vk::Left},      // armed from tick 2: 162 -> 2 in 16 steps, one more to -8, stuck
        {25, 41, vk::Right},    // 17 steps back to 162, facing right
        {1160, 1160, vk::Left}, // turns left, one step to 152
    };
    for (int start = 49; start <= 1200; start += 99) {
        script.push_back({start + 1, start + 10, vk::Down}); // 0 -> 100
        script.push_back({start + 87, start + 96, vk::Up});  // 100 -> 0
    }
    for (int t = 1; t <= 1200; ++t) {
        for (int key : {vk::Left, vk::Right, vk::Up, vk::Down}) {
            bool down = false;
            for (const Press& p : script)
                down = down || (p.key == key && t >= p.from && t <= p.to);
            hold(key, down);
        }
        tick();
        if (t == 1) {
            EXPECT_EQ(game().caption(), "Level:1 Score:0 Lives:5 HP:5 $0");
        }
        if (t == 19 || t == 24) {
            EXPECT_EQ(s.PlayerX, -8) << "tick " << t;
        }
    }
    EXPECT_EQ(game().caption(), "Level:1 Score:0 Lives:5 HP:5 $0");
    EXPECT_EQ(s.PlayerState, "Alive");
    EXPECT_EQ(s.PlayerX, 152);
    EXPECT_EQ(s.PlayerY, 100); // the last volley (tick 1138) is still climbing
    EXPECT_TRUE(s.FacingLeft);
    EXPECT_EQ(s.ShotHomeX, 168);
    EXPECT_EQ(s.ShotHomeY, 132);
    EXPECT_EQ(s.TankShotFlightTicks, 81.75 - 10 * 2.5);
    EXPECT_EQ(s.TickCycle, 20);
    EXPECT_TRUE(s.TankShotActive);
    EXPECT_EQ(s.TankShotY, 310 - 4 * 62);

    // Both tanks fire together at tick 20 and every 40 ticks from tick 60 on (their shots take
    // 30 ticks to cross); the last pair left at tick 1180: 45 + 200 and 283 - 200.
    EXPECT_EQ(s.EnemyLCount, 1);
    EXPECT_EQ(s.EnemyRCount, 1);
    EXPECT_EQ(s.EnemiesOnScreen, 2);
    EXPECT_EQ(s.EnemyShotsInFlight, 2);
    EXPECT_EQ(s.EnemyLShotX[0], 245);
    EXPECT_EQ(s.EnemyRShotX[0], 83);

    // The tile that started at -242 has left the list; 238 is at -362; the one appended at
    // 480 on tick 476 has moved 724 half-pixels.
    const std::vector<double> tiles{-362, 118};
    EXPECT_EQ(std::vector<double>(game().EarthTileX.begin(),
                                  game().EarthTileX.begin() + game().EarthTileCount),
              tiles);
    EXPECT_EQ(game().StarsTileX, game().EarthTileX);
}
