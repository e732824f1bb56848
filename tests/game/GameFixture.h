#pragma once

#include "game/frmScorchvale.h"
#include "platform/Foreground.h"
#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"
#include "state/DefaultKeys.h"
#include "state/modSCV.h"
#include "tests/support/GameTest.h"

// A new game in its window, the window in front, the default keys bound.
class GameFixture : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        setDefaultKeyBindings(modSCV);
        game().show();
        Foreground::setOverride(game().window());
    }
    frmScorchvale& game() { return frmScorchvale::instance(); }
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i)
            game().tmrMoves.fire();
    }
    void hold(int code, bool down = true) { KeyState::instance().setDown(code, down); }
    // Ticks until the keys are armed (the second tick of a new game).
    void startPlaying() { tick(2); }
    // Keeps enemy tanks out of a test about something else: the wave counts one tank that is
    // not there, so it never fills.
    void noEnemies() {
        modSCV.EnemiesOnScreen = 1;
        modSCV.SpawningOn = false;
    }
};
