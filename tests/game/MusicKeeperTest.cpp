#include "tests/game/GameFixture.h"

#include "screens/TrackTitles.h"
#include "screens/frmOptions.h"

namespace {
using MusicKeeperTest = GameFixture;
void watch(frmScorchvale& g) {
    g.tmrBGmusic.fire();
}
} // namespace

TEST_F(MusicKeeperTest, FreezesWhileAnotherWindowIsInFront) {
    Foreground::setOverride(nullptr);
    watch(game());
    EXPECT_FALSE(game().tmrMoves.Enabled());
    Foreground::setOverride(game().window());
    game().tmrTankShot.setTag("1");
    watch(game());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrTankShot.Enabled());
}

TEST_F(MusicKeeperTest, HeldFrozenByTheSaveDialogTheOptionsAndThePauseMenu) {
    struct Case {
        const char* name;
        bool loadForm, options, paused;
    };
    const Case cases[] = {
        {"save dialog open", true, false, false},
        {"options shown", false, true, false},
        {"pause menu up", false, false, true},
    };
    for (const Case& c : cases) {
        modSCV.LoadFormOpen = c.loadForm;
        modSCV.OptionsOpen = c.options;
        game().lblPause.Visible = c.paused;
        game().freezeGame();
        watch(game());
        EXPECT_FALSE(game().tmrMoves.Enabled()) << c.name;
    }
}

TEST_F(MusicKeeperTest, ReadingTheChoiceDoesNotShowTheOptions) {
    watch(game());
    EXPECT_TRUE(frmOptions::instance().loaded());
    EXPECT_FALSE(frmOptions::instance().visible());
    EXPECT_FALSE(modSCV.OptionsOpen);
    EXPECT_EQ(frmOptions::instance().cmbMusicText(), TrackTitles[5]);
}
