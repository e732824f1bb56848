#include "bench/BenchGame.h"
#include "bench/ScreenReader.h"
#include "forms/Form.h"
#include "game/EnemyTanks.h"
#include "game/frmScorchvale.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "screens/frmMainForm.h"
#include "shell/MediaTable.h"
#include "shop/frmUpgrades.h"
#include "state/modSCV.h"

#include <benchmark/benchmark.h>
#include <random>

// The game tick in the situations that cost the most (a full wave with all its shots, a level
// whose tables have grown long, a frame shown over a full-HD screen, a game that has run for a
// long time), and the presentation of a frame. The game's media are open from the real files,
// on SDL's dummy sound driver, as the game opens them; a benchmark whose media would not open
// fails. Each figure is also given as the share of the 50 ms a tick may take ("of_tick": 4m is
// 0.4 %).
//
// "Full HD" is the client area's pixels on the screen: 1920 x 1080 of them at scale factor 1
// ("scale:1") and at scale factor 2 ("scale:2", a window of 960 x 540), shown the way the window
// shows them: the paint the event loop delivers, into the backing store, which the display
// server has just read.
namespace {
// Level 13: seven tanks a side, fully entered, each with its shot in flight (or each ready to
// fire), behind `gone` slots per side of tanks destroyed earlier in the level; a volley
// climbing.
void fullField(int gone, bool shotsFlying = true) {
    auto& s = modSCV;
    s.Level = 13;
    for (const TankTable& side : {leftTanks(), rightTanks()}) {
        for (int i = 0; i < gone; ++i) {
            EnemyTanks::addTank(side, 100);
            side.state[side.count - 1].clear();
            side.y[side.count - 1] = -1111;
        }
        for (int i = 0; i < 7; ++i) {
            EnemyTanks::addTank(side, 36 + 34 * i);
            const size_t k = static_cast<size_t>(side.count) - 1;
            side.x[k] = side.enteredLeft ? 3 : 293;
            if (shotsFlying) {
                side.shotState[k] = ShotStates::Shoot;
                side.shotX[k] = 40 + 35 * i;
            }
        }
    }
    s.EnemiesOnScreen = 14;
    s.EnemyShotsInFlight = shotsFlying ? 14 : 0;
    s.SpawningOn = false;
    s.TankShotActive = true;
    s.TankShotY = 200;
    s.TankShotX = {60, 101, 218, 250};
    s.TankShotStep0 = s.TankShotStep3 = 2;
    s.TankShotState = {"Shoot", "Shoot", "Shoot", "Shoot"};
    s.TankFireCycle = 10;
    s.PlayerState = PlayerStates::Blinking; // the bee flies through it all unharmed
    s.PlayerY = 150;
}

void reportBudget(benchmark::State& state) {
    state.counters["of_tick"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 0.05,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Runs `step` again and again from the same starting point, `untimed` before each (not
// counted). The step runs once first, as it has in a game that has been playing: the sounds it
// plays are decoded and their command texts known to the command interface, and the starting
// point keeps them so.
template <class Step, class Untimed>
void repeatFrom(benchmark::State& state, frmScorchvale& game, int tickCycle, Step step,
                Untimed untimed) {
    if (!mediaReady(state))
        return;
    SharedState start = modSCV;
    const auto earth = game.EarthTileX, stars = game.StarsTileX;
    const auto restart = [&] {
        modSCV = start;
        modSCV.TickCycle = static_cast<int16_t>(tickCycle);
        game.EarthTileX = earth;
        game.StarsTileX = stars;
    };
    restart();
    step();
    for (const MediaEntry& entry : MediaTable())
        entry.sound(start) = entry.sound(modSCV);
    for (auto _ : state) {
        state.PauseTiming();
        untimed();
        restart();
        state.ResumeTiming();
        step();
    }
    reportBudget(state);
}

template <class Step>
void repeatFrom(benchmark::State& state, frmScorchvale& game, int tickCycle, Step step) {
    repeatFrom(state, game, tickCycle, step, [] {});
}

void tickFrom(benchmark::State& state, frmScorchvale& game, int tickCycle) {
    repeatFrom(state, game, tickCycle, [&] { game.tmrMoves.fire(); });
}

// The rules of the tick in which all fourteen tanks fire, each shot with its sound.
void BM_TickRulesFiringFullWave(benchmark::State& state) {
    auto& game = newGame();
    fullField(0, false);
    repeatFrom(state, game, 19, [&] {
        game.tmrMoves.keys().newTick(); // a tick of its own, as the timer gives it
        game.tickRules();
    });
}
BENCHMARK(BM_TickRulesFiringFullWave);

// The whole tick, drawing included, up to the frame handed to the window at design size (the
// window's paint is in the full-HD figures). Arg 0: an ordinary tick, every shot flying; arg 1:
// the tick of the enemy firing.
void BM_TickFullWave(benchmark::State& state) {
    auto& game = newGame();
    const bool firing = state.range(0) == 1;
    fullField(0, !firing);
    tickFrom(state, game, firing ? 19 : 5);
}
BENCHMARK(BM_TickFullWave)->Arg(0)->Arg(1)->ArgName("firing");

void BM_TickTables2000(benchmark::State& state) {
    auto& game = newGame();
    const bool firing = state.range(0) == 1;
    fullField(2000 - 7, !firing);
    tickFrom(state, game, firing ? 19 : 5);
}
BENCHMARK(BM_TickTables2000)->Arg(0)->Arg(1)->ArgName("firing");

// Presenting a finished frame over a full-HD client area, the way the window shows it;
// composing the frame is not counted.
template <class Window> void presentFullHd(benchmark::State& state, Window& window) {
    if (!mediaReady(state) || !showAtScale(state, window, double(state.range(0)), {1920, 1080}))
        return;
    ScreenReader server;
    for (auto _ : state) {
        state.PauseTiming();
        server.read(window);
        state.ResumeTiming();
        window.presentFrame();
        paintNow(window);
    }
    reportBudget(state);
    state.counters["ns_per_pixel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 1920 * 1080,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PresentFullHd(benchmark::State& state) {
    auto& game = newGame();
    fullField(0);
    game.tmrMoves.fire();
    presentFullHd(state, game);
}
BENCHMARK(BM_PresentFullHd)->ArgName("scale")->Arg(1)->Arg(2);

void BM_PresentTitleFullHd(benchmark::State& state) {
    auto& title = openTitle();
    title.tmrMove.fire();
    presentFullHd(state, title);
}
BENCHMARK(BM_PresentTitleFullHd)->ArgName("scale")->Arg(1)->Arg(2);

// The whole tick of a full wave, its frame shown over a full-HD client area.
void BM_TickFullWaveFullHd(benchmark::State& state) {
    auto& game = newGame();
    if (!showAtScale(state, game, double(state.range(0)), {1920, 1080}))
        return;
    fullField(0);
    ScreenReader server;
    repeatFrom(
        state, game, 5,
        [&] {
            game.tmrMoves.fire();
            paintNow(game);
        },
        [&] { server.read(game); });
}
BENCHMARK(BM_TickFullWaveFullHd)->ArgName("scale")->Arg(1)->Arg(2);

// 100 000 ticks of play by a fixed random key script, the bee's lives topped up and the
// shop's "Next Level" taken at once; played once, then measured from where it stood.
void BM_TickAfterLongPlay(benchmark::State& state) {
    auto& game = newGame();
    std::mt19937 random(7u);
    auto roll = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    for (int t = 0; t < 100000; ++t) {
        if (t % 8 == 0) {
            for (int key : {vk::Left, vk::Right, vk::Up, vk::Down})
                KeyState::instance().setDown(key, roll(3) == 0);
            KeyState::instance().setDown(vk::Space, roll(4) != 0);
        }
        modSCV.Lives = 5;
        if (game.tmrLevelup.Enabled()) {
            game.tmrLevelup.fire();
            if (frmUpgrades::instance().visible()) {
                game.show();
                game.resumeGame();
                modSCV.HP = modSCV.MaxHP;
                frmUpgrades::instance().unload();
            }
        }
        game.tmrMoves.fire();
    }
    KeyState::instance().releaseAll();
    state.counters["level"] = modSCV.Level;
    state.counters["slots"] = modSCV.EnemyLCount + modSCV.EnemyRCount;
    tickFrom(state, game, modSCV.TickCycle);
}
BENCHMARK(BM_TickAfterLongPlay)->Iterations(2000);
} // namespace
