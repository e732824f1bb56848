#include "forms/Form.h"
#include "game/EnemyTanks.h"
#include "game/frmScorchvale.h"
#include "platform/Foreground.h"
#include "platform/KeyState.h"
#include "platform/Random.h"
#include "platform/VirtualKeys.h"
#include "shop/frmUpgrades.h"
#include "state/DefaultKeys.h"
#include "state/modSCV.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <random>

// One whole game tick (rules, composing and presenting the frame) in the situations that cost
// the most: a full wave with all its shots, a level whose tables have grown long, a frame
// stretched over a full-HD screen, and a game that has run for a long time. Each figure is
// also given as the share of the 50 ms a tick may take ("of_tick": 4m is 0.4 %).
namespace {
frmScorchvale& newGame() {
    Form::destroyAll();
    modSCV = SharedState{};
    auto& s = modSCV;
    KeyState::instance().releaseAll();
    Random::setSource({});
    Random::restart();
    setDefaultKeyBindings(s);
    auto& game = frmScorchvale::instance();
    game.show();
    Foreground::setOverride(game.window());
    return game;
}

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

// Runs the tick again and again from the same starting point.
void tickFrom(benchmark::State& state, frmScorchvale& game, int tickCycle) {
    const SharedState start = modSCV;
    const auto earth = game.EarthTileX, stars = game.StarsTileX;
    for (auto _ : state) {
        state.PauseTiming();
        modSCV = start;
        modSCV.TickCycle = static_cast<int16_t>(tickCycle);
        game.EarthTileX = earth;
        game.StarsTileX = stars;
        state.ResumeTiming();
        game.tmrMoves.fire();
    }
    reportBudget(state);
}

// Arg 0: an ordinary tick, every shot flying; arg 1: the tick of the enemy firing, in which all
// fourteen tanks fire in turn, each pass walking the tables again.
void TickFullWave(benchmark::State& state) {
    auto& game = newGame();
    const bool firing = state.range(0) == 1;
    fullField(0, !firing);
    tickFrom(state, game, firing ? 19 : 5);
}
BENCHMARK(TickFullWave)->Arg(0)->Arg(1)->ArgName("firing");

void TickTables2000(benchmark::State& state) {
    auto& game = newGame();
    const bool firing = state.range(0) == 1;
    fullField(2000 - 7, !firing);
    tickFrom(state, game, firing ? 19 : 5);
}
BENCHMARK(TickTables2000)->Arg(0)->Arg(1)->ArgName("firing");

bool stretchTo(frmScorchvale& game, int width, int height) {
    QWidget* window = game.window();
    const int extra = window->height() - game.clientHeight();
    window->resize(width, height + extra);
    QApplication::processEvents();
    return game.clientWidth() == width && game.clientHeight() == height;
}

void PresentFullHd(benchmark::State& state) {
    auto& game = newGame();
    if (!stretchTo(game, 1920, 1080)) {
        state.SkipWithError("the window could not be sized to 1920 x 1080");
        return;
    }
    for (auto _ : state)
        game.presentFrame();
    reportBudget(state);
}
BENCHMARK(PresentFullHd);

void TickFullWaveFullHd(benchmark::State& state) {
    auto& game = newGame();
    if (!stretchTo(game, 1920, 1080)) {
        state.SkipWithError("the window could not be sized to 1920 x 1080");
        return;
    }
    fullField(0);
    tickFrom(state, game, 5);
}
BENCHMARK(TickFullWaveFullHd);

// 100 000 ticks of play by a fixed random key script, the bee's lives topped up and the
// shop's "Next Level" taken at once; played once, then measured from where it stood.
void TickAfterLongPlay(benchmark::State& state) {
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
BENCHMARK(TickAfterLongPlay)->Iterations(2000);
} // namespace
