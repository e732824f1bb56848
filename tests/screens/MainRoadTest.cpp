#include "tests/screens/ScreensFixture.h"

#include "game/frmScorchvale.h"
#include "platform/AppFolder.h"
#include "platform/TextFile.h"
#include "shell/ff.h"

#include <QLineEdit>

namespace {
using MainRoadTest = ScreensTest;

bool anyWindowFlag() {
    const auto& s = modSCV;
    return s.MainMenuOpen || s.GameOpen || s.HighScoresOpen || s.NameFormOpen || s.AboutOpen ||
           s.LoadFormOpen || s.ButtonConfigOpen || s.OptionsOpen;
}
} // namespace

// One game from start to end with the keys a player would press: title, New Game, a name, a
// game that is lost, the high-score table with the new row lit, Okay, the title again, Quit.
TEST_F(MainRoadTest, TitleNameGameTableTitleQuit) {
    writeDefaultScores();
    LineWriter marker; // no first run: the media are not written again
    marker.line("No");
    ASSERT_TRUE(marker.writeTo(AppFolder::file("ws.txt")));
    ff& start = FormRegistry::get<ff>();
    start.load();
    ASSERT_TRUE(title().loaded());

    // The title menu: its keys live after a second in front; Start on New Game.
    Foreground::setOverride(title().window());
    tickTitle(10);
    hold(vk::Enter);
    tickTitle();
    ASSERT_TRUE(namePrompt().loaded());
    hold(vk::Enter, false);

    // The prompt comes to the front; the player types a name and presses Start.
    Foreground::setOverride(namePrompt().window());
    tickTitle(); // behind the prompt, the menu no longer takes keys
    namePrompt().txtName()->setText("Ann, \"the Bee\"");
    KeyState::instance().tap(vk::Enter);
    namePrompt().tmrEnter.fire();
    frmScorchvale& game = frmScorchvale::instance();
    ASSERT_TRUE(game.loaded());
    EXPECT_FALSE(title().loaded() || namePrompt().loaded());

    // A game that is lost with 47000 points on level 4.
    Foreground::setOverride(game.window());
    for (int tick = 0; tick < 5; ++tick)
        game.tmrMoves.fire();
    modSCV.Score = 47000;
    modSCV.Level = 4;
    modSCV.Lives = 0;
    answers.expect("Game Over", MsgBox::Answer::Ok);
    game.tmrMoves.fire();
    EXPECT_FALSE(game.loaded());
    ASSERT_TRUE(table().loaded());

    // The new row stands second, lit; the file holds it.
    start.Timer1.fire(); // the table is open: the watchdog waits
    EXPECT_TRUE(table().loaded());
    table().Timer1.fire();
    EXPECT_EQ(table().Rows[1].Name, "Ann, \"the Bee\"");
    EXPECT_EQ(table().lblScore[1].ForeColor, QColor(192, 192, 255));
    EXPECT_EQ(table().lblScore[0].ForeColor, QColor(0, 0, 0));
    EXPECT_EQ(HighScoreFile::read(scoresPath())[1].Score, "47000");

    // "Okay" and back on the title menu, whose load starts afresh.
    table().Form_Click(150, 445);
    EXPECT_FALSE(table().loaded());
    ASSERT_TRUE(title().loaded());
    EXPECT_TRUE(modSCV.PlayerName.isEmpty());
    EXPECT_EQ(modSCV.Score, 0);

    // Up to Quit, Start: every flag falls, and the watchdog closes everything.
    Foreground::setOverride(title().window());
    tickTitle(10);
    pressOnTitle(vk::Up);
    pressOnTitle(vk::Enter);
    EXPECT_FALSE(anyWindowFlag());
    EXPECT_TRUE(title().loaded());
    start.Timer1.fire();
    EXPECT_FALSE(title().loaded());
    EXPECT_FALSE(table().loaded());
    EXPECT_FALSE(namePrompt().loaded());
    EXPECT_FALSE(game.loaded());
    EXPECT_FALSE(start.loaded());
}
