#include "tests/game/GameFixture.h"

#include "screens/frmHighScores.h"
#include "screens/frmMainForm.h"

namespace {
class PauseMenuTest : public GameFixture {
  protected:
    // Pauses with Start and lets the key go, as a player would.
    void pause() {
        startPlaying();
        hold(vk::Enter);
        tick();
        hold(vk::Enter, false);
        ASSERT_TRUE(game().lblPause.Visible);
    }
    void poll() { game().tmrPause.fire(); }
    bool resumeSelected() { return game().lblResume.tagValue() == 1; }
};
} // namespace

TEST_F(PauseMenuTest, UpAndDownMoveTheSelectionBothTogetherNothing) {
    pause();
    EXPECT_TRUE(resumeSelected());
    hold(vk::Down);
    poll();
    EXPECT_FALSE(resumeSelected());
    EXPECT_EQ(game().lblMainMenu.ForeColor, QColor(0, 255, 0));
    EXPECT_EQ(game().lblResume.ForeColor, QColor(255, 255, 0));
    poll(); // held: moves again every event
    EXPECT_TRUE(resumeSelected());
    hold(vk::Up);
    poll();
    EXPECT_TRUE(resumeSelected());
}

// The press of Start that paused the game does not choose an item; the next one does.
TEST_F(PauseMenuTest, StartActsOnlyAfterItWasLetGo) {
    startPlaying();
    hold(vk::Enter);
    tick();
    poll(); // Start still held from the pause
    EXPECT_TRUE(game().lblPause.Visible);
    hold(vk::Enter, false);
    poll();
    game().tmrTankShot.setTag("1");
    hold(vk::Enter);
    poll();
    EXPECT_FALSE(game().lblPause.Visible);
    EXPECT_FALSE(game().lblResume.Visible);
    EXPECT_FALSE(game().lblMainMenu.Visible);
    EXPECT_FALSE(game().tmrPause.Enabled());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrTankShot.Enabled());
    EXPECT_FALSE(game().InputArmed);
    // The same press does not pause again: keys wait for the next arming.
    tick();
    EXPECT_FALSE(game().lblPause.Visible);
}

TEST_F(PauseMenuTest, MainMenuAsksAndRecordsNothing) {
    pause();
    hold(vk::Down);
    poll();
    hold(vk::Down, false);
    poll();
    hold(vk::Enter);
    answers.expect("Are you sure you want to return to the main menu? You score will not be "
                   "saved!",
                   MsgBox::Answer::No);
    poll();
    EXPECT_TRUE(game().loaded());
    EXPECT_TRUE(game().lblPause.Visible);
    // The press that answered No asks nothing more while it is held.
    poll();
    poll();
    hold(vk::Enter, false);
    poll();
    hold(vk::Enter);
    answers.expect("Are you sure you want to return to the main menu? You score will not be "
                   "saved!",
                   MsgBox::Answer::Yes);
    poll();
    EXPECT_FALSE(game().loaded());
    EXPECT_TRUE(frmMainForm::instance().loaded());
    EXPECT_FALSE(frmHighScores::instance().loaded());
}

TEST_F(PauseMenuTest, SelectionStaysUntilANewGameWindow) {
    pause();
    hold(vk::Down);
    poll();
    hold(vk::Down, false);
    game().lblPause.Visible = false;
    EXPECT_EQ(game().lblMainMenu.tagValue(), 1);
    game().unload();
    game().show();
    EXPECT_TRUE(resumeSelected());
}
