/*
 * Tests of the game window's freeze and resume rules, its menu, click and focus handlers, how it
 * draws Line1, and the values a freshly shown window and new game start with. Every test drives
 * the single game() window and the shared modSCV state that GameFixture sets up. Most tests set
 * the pause label, the tmrTankShot tag or a timer, call one handler, then read back which timers
 * run. The tag on tmrTankShot is the state the resume paths read: "1" marks a volley in flight, so
 * the volley timer may be restarted.
 */
#include "tests/game/GameFixture.h"

#include "screens/frmMainForm.h"
#include "sprites/frmPics.h"

#include <QApplication>
#include <algorithm>

namespace {
using GameWindowTest = GameFixture;

} // namespace

// The four idioms, each against the pause label and the volley timer's tag.
TEST_F(GameWindowTest, FreezeAndResumeIdioms) {
    enum Idiom { UnlessPaused, Resume, WithVolley };
    struct Case {
        const char* name;
        Idiom idiom;
        bool paused;
        const char* tag;
        bool moves, tankShot;
    };
    // Each row traces one path. For example, "resume, under the pause menu" starts the tick and,
    // because the tag is "1", the volley timer too, although the pause label stays up. "unless
    // paused" with the label up starts nothing.
    const Case cases[] = {
        {"unless paused, running free", UnlessPaused, false, "0", true, false},
        {"unless paused, volley flying", UnlessPaused, false, "1", true, true},
        {"unless paused, under the pause menu", UnlessPaused, true, "1", false, false},
        {"resume, under the pause menu", Resume, true, "1", true, true},
        {"resume, no volley", Resume, false, "0", true, false},
        {"with volley sound, no volley", WithVolley, false, "0", true, false},
        {"with volley sound, paused", WithVolley, true, "1", true, true},
    };
    for (const Case& c : cases) {
        game().lblPause.Visible = c.paused;
        game().tmrTankShot.setTag(c.tag);
        game().tmrTankShot.setEnabled(true);
        // Freezing stops both timers but leaves the tag as it was; the checks below rely on that,
        // because the tag is all a resume call has to decide whether the volley restarts.
        game().freezeGame();
        EXPECT_FALSE(game().tmrMoves.Enabled()) << c.name;
        EXPECT_FALSE(game().tmrTankShot.Enabled()) << c.name;
        EXPECT_EQ(game().tmrTankShot.Tag(), c.tag) << c.name;
        switch (c.idiom) {
        case UnlessPaused:
            game().resumeGameUnlessPaused();
            break;
        case Resume:
            game().resumeGame();
            break;
        case WithVolley:
            game().resumeGameWithVolleySound();
            break;
        }
        EXPECT_EQ(game().tmrMoves.Enabled(), c.moves) << c.name;
        EXPECT_EQ(game().tmrTankShot.Enabled(), c.tankShot) << c.name;
        // No resume call touches the pause label; it keeps the value the row set.
        EXPECT_EQ(game().lblPause.Visible, c.paused) << c.name;
    }
}

TEST_F(GameWindowTest, ResumeUnlessPausedLeavesARunningTickAlone) {
    game().tmrTankShot.setTag("1");
    // The fixture leaves tmrMoves running. So even with the tag at "1" the volley timer stays off,
    // because resume-unless-paused does nothing here.
    game().resumeGameUnlessPaused(); // the tick already runs
    EXPECT_FALSE(game().tmrTankShot.Enabled());
}

// The order matters: opening File freezes and a click resumes; losing focus freezes and getting it
// back resumes. With Help opened and the pause label shown, a click leaves the tick stopped.
TEST_F(GameWindowTest, ClickFocusAndMenusFreezeOrResume) {
    game().mnuFile_Click();
    EXPECT_FALSE(game().tmrMoves.Enabled());
    game().Form_Click(10, 10);
    EXPECT_TRUE(game().tmrMoves.Enabled());
    game().Form_LostFocus();
    EXPECT_FALSE(game().tmrMoves.Enabled());
    game().Form_GotFocus();
    EXPECT_TRUE(game().tmrMoves.Enabled());
    game().mnuHelp_Click();
    game().lblPause.Visible = true;
    game().Form_Click(10, 10);
    EXPECT_FALSE(game().tmrMoves.Enabled());
}

TEST_F(GameWindowTest, AnyKeyReleaseClearsFireHeld) {
    modSCV.FireHeld = true;
    // Left is a plain movement key, which shows the release of any key clears FireHeld, not only
    // the fire key.
    game().Form_KeyUp(vk::Left);
    EXPECT_FALSE(modSCV.FireHeld);
}

TEST_F(GameWindowTest, ExitAnsweredNoGoesOnWithTheVolleySound) {
    game().tmrTankShot.setTag("1");
    // The answer is matched by the prompt text; the title checked below is a different string.
    answers.expect("Are you sure you want to exit?", MsgBox::Answer::No);
    game().mnuExit_Click();
    ASSERT_EQ(answers.shown().size(), 1u);
    const MsgBox::Request& box = answers.shown()[0];
    EXPECT_EQ(box.title, "Do you want to exit?");
    EXPECT_EQ(box.buttons, MsgBox::Buttons::YesNo);
    EXPECT_EQ(box.icon, MsgBox::Icon::Question);
    EXPECT_EQ(box.defaultButton, 2);
    EXPECT_TRUE(game().loaded());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    // Answered No, both timers run again, the volley timer because the tag was "1".
    EXPECT_TRUE(game().tmrTankShot.Enabled());
}

TEST_F(GameWindowTest, ExitAnsweredNoUnderThePauseMenuRunsTheTickUnderIt) {
    game().lblPause.Visible = true;
    game().tmrPause.setEnabled(true);
    game().tmrMoves.setEnabled(false);
    answers.expect("Are you sure you want to exit?", MsgBox::Answer::No);
    game().mnuExit_Click();
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrPause.Enabled());
    EXPECT_TRUE(game().lblPause.Visible);
    // Under the pause menu, No still restarts the tick and keeps tmrPause and the label. The
    // volley timer stays off because its tag is left at the fixture's value.
    EXPECT_FALSE(game().tmrTankShot.Enabled());
}

TEST_F(GameWindowTest, ExitAnsweredYesReturnsToTheTitleWithoutRecording) {
    modSCV.PlayerName = "Ann";
    frmPics::instance().load();
    answers.expect("Are you sure you want to exit?", MsgBox::Answer::Yes);
    // Answered Yes: the game unloads, the title screen loads, frmPics is unloaded and the player's
    // name is cleared.
    game().mnuExit_Click();
    EXPECT_FALSE(game().loaded());
    EXPECT_FALSE(modSCV.GameOpen);
    EXPECT_TRUE(frmMainForm::instance().loaded());
    EXPECT_FALSE(frmPics::instance().loaded());
    EXPECT_TRUE(modSCV.PlayerName.isEmpty());
}

TEST_F(GameWindowTest, SaveHidesTheGameBehindTheDialog) {
    // Saving keeps the game loaded but hidden with its tick stopped. LoadMode false marks the
    // dialog as a save.
    game().mnuSave_Click();
    EXPECT_FALSE(modSCV.LoadMode);
    EXPECT_TRUE(modSCV.LoadFormOpen);
    EXPECT_FALSE(modSCV.GameOpen);
    EXPECT_TRUE(game().loaded());
    EXPECT_FALSE(game().visible());
    EXPECT_FALSE(game().tmrMoves.Enabled());
}

TEST_F(GameWindowTest, LoadClosesTheGame) {
    // Loading sets LoadMode and unloads the game instead of hiding it.
    game().mnuLoad_Click();
    EXPECT_TRUE(modSCV.LoadMode);
    EXPECT_TRUE(modSCV.LoadFormOpen);
    EXPECT_FALSE(game().loaded());
}

TEST_F(GameWindowTest, FullscreenTogglesAndStretchesTheFrame) {
    // Open File first so the game is frozen; the fullscreen click must start the tick again.
    game().mnuFile_Click();
    game().mnuFullScree_Click();
    EXPECT_TRUE(game().maximised());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    game().mnuFullScree_Click();
    EXPECT_FALSE(game().maximised());
}

// Fullscreen reads the state the window really has, also one its frame gave it: normal
// becomes maximised, any other state normal.
TEST_F(GameWindowTest, FullscreenTogglesFromTheWindowsRealState) {
    struct Case {
        const char* name;
        Qt::WindowState byTheFrame;
        int after;
    };
    const Case cases[] = {
        {"normal", Qt::WindowNoState, 2},
        {"maximised by the frame", Qt::WindowMaximized, 0},
        {"minimised by the frame", Qt::WindowMinimized, 0},
        {"full screen by the frame", Qt::WindowFullScreen, 0},
    };
    // The frame's state is set straight on the widget, so only mnuFullScree_Click's reading of the
    // real state decides the result. Normal gives 2 and every other state gives 0. The second
    // check ties 0 to Qt::WindowNoState.
    for (const Case& c : cases) {
        game().window()->setWindowState(c.byTheFrame);
        game().mnuFullScree_Click();
        EXPECT_EQ(game().WindowState(), c.after) << c.name;
        EXPECT_EQ(game().window()->windowState() == Qt::WindowNoState, c.after == 0) << c.name;
    }
}

// Line1 stands over the frame: 328 px along the top edge of the client area, from its
// top-left corner, whatever the size of the window.
TEST_F(GameWindowTest, Line1IsDrawnAtTheTopLeftCorner) {
    // A white image leaves black only where Line1 is drawn. States 0 and 2 cover a normal and a
    // maximised window.
    game().image.clear(Qt::white);
    for (const int state : {0, 2}) {
        game().setWindowState(state);
        game().presentFrame();
        const QImage shot = game().canvas()->grab().toImage();
        // The canvas can be narrower than 328 px, so only the columns it actually has are checked.
        const int shown = std::min(shot.width(), 328);
        for (int x = 0; x < shown; ++x) {
            // The mask drops the alpha byte. Row 0 must be black and row 1 white, so the line is
            // exactly one pixel high.
            EXPECT_EQ(shot.pixel(x, 0) & 0xffffff, 0u) << "state " << state << " x " << x;
            EXPECT_EQ(shot.pixel(x, 1) & 0xffffff, 0xffffffu) << "state " << state << " x " << x;
        }
        if (shot.width() > 328) {
            EXPECT_EQ(shot.pixel(328, 0) & 0xffffff, 0xffffffu) << "state " << state;
        }
    }
}

// The game's own message boxes only borrow the keyboard: while File > Exit asks its question
// the game keeps its focus, so only the tick stops and the volley sound goes on; another
// window taking the keyboard is a loss of focus and freezes the game.
TEST_F(GameWindowTest, TheExitQuestionIsNotALossOfFocus) {
    struct Case {
        const char* name;
        bool messageBox;
        bool tankShotWhileAsked;
    };
    const Case cases[] = {
        {"the exit question", true, true},
        {"another window", false, false},
    };
    // Unload and show give each case a fresh, active game window with the volley marked and
    // running.
    for (const Case& c : cases) {
        game().unload();
        game().show();
        game().window()->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), game().window()) << c.name;
        game().tmrTankShot.setTag("1");
        game().tmrTankShot.setEnabled(true);

        QWidget other;
        other.setWindowTitle(c.name);
        auto takeTheKeyboard = [&] {
            other.show();
            other.activateWindow();
            QCoreApplication::processEvents();
            EXPECT_EQ(QApplication::activeWindow(), &other) << c.name;
        };
        if (c.messageBox) {
            bool asked = false;
            // The answerer runs while the exit question is up. Even after another widget takes the
            // keyboard there, only the tick has stopped and the volley timer still runs.
            MsgBox::setAnswerer([&](const MsgBox::Request&) {
                asked = true;
                takeTheKeyboard();
                EXPECT_FALSE(game().tmrMoves.Enabled()) << c.name;
                EXPECT_TRUE(game().tmrTankShot.Enabled()) << c.name;
                other.hide();
                return MsgBox::Answer::No;
            });
            game().mnuExit_Click();
            EXPECT_TRUE(asked) << c.name;
            EXPECT_TRUE(game().tmrMoves.Enabled()) << c.name;
        } else {
            // Without a message box, the same loss of the keyboard freezes the game, volley timer
            // included.
            takeTheKeyboard();
            EXPECT_FALSE(game().tmrMoves.Enabled()) << c.name;
        }
        EXPECT_EQ(game().tmrTankShot.Enabled(), c.tankShotWhileAsked) << c.name;
        other.hide();
        QCoreApplication::processEvents();
    }
}

TEST_F(GameWindowTest, DesignValuesComeBackWithANewGameWindow) {
    game().tmrTankShot.setTag("1");
    game().lblResume.Tag = "0";
    game().lblMainMenu.Tag = "1";
    // The tick runs once with the changed tags before unload, so any carry-over of the tick's
    // state into the next window would also show.
    tick();
    game().unload();
    game().show();
    // Unload and show bring back the design values: tag "0", lblResume tag "1", a 324 by 359
    // client area, tick and music on, pause and level-up timers off.
    EXPECT_EQ(game().tmrTankShot.Tag(), "0");
    EXPECT_EQ(game().lblResume.Tag, "1");
    EXPECT_EQ(game().caption(), "Scorchvale");
    EXPECT_EQ(game().clientWidth(), 324);
    EXPECT_EQ(game().clientHeight(), 359);
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrBGmusic.Enabled());
    EXPECT_FALSE(game().tmrPause.Enabled());
    EXPECT_FALSE(game().tmrLevelup.Enabled());
    EXPECT_EQ(game().tmrMoves.Interval(), 50);
    EXPECT_EQ(game().tmrTankShot.Interval(), 1811);
}

TEST_F(GameWindowTest, NewGameValues) {
    // These are the values of the fixture's new game; nothing has ticked yet.
    const auto& s = modSCV;
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Lives, 5);
    EXPECT_EQ(s.HP, 5);
    EXPECT_EQ(s.MaxHP, 5);
    EXPECT_EQ(s.Attack, 1);
    EXPECT_EQ(s.Def, 0);
    EXPECT_EQ(s.GunType, "Regular");
    EXPECT_EQ(s.ShotType, "Regular");
    EXPECT_EQ(s.ExtraLifeStep, 1000);
    EXPECT_TRUE(s.GameOpen);
    EXPECT_EQ(s.PlayerState, "Alive");
    EXPECT_EQ(s.PlayerX, 162);
    EXPECT_EQ(s.PlayerY, 0);
    EXPECT_TRUE(s.FacingRight);
    EXPECT_EQ(s.ShotX, 178);
    EXPECT_EQ(s.ShotY, 32);
    EXPECT_EQ(s.ShotWidth, 14);
    EXPECT_EQ(s.TankY, 296);
    EXPECT_EQ(s.TankHP, 100);
    EXPECT_EQ(s.TankShotX, (std::array<double, 4>{11, 101, 218, 308}));
    EXPECT_EQ(s.TankShotY, 310);
    EXPECT_EQ(s.TankShotFlightTicks, 81.75);
    EXPECT_TRUE(s.SpawningOn);
    EXPECT_EQ(s.EnemyFrame, 1);
    EXPECT_EQ(s.EnemyWidth, 33);
    EXPECT_EQ(s.EarthY, 200);
    EXPECT_EQ(game().StarsTileX, (std::vector<double>{-242, 238, 0}));
    EXPECT_EQ(game().EarthTileCount, 2);
    EXPECT_FALSE(game().InputArmed);
}

// A second game in the same run keeps the animation counters the first one left.
TEST_F(GameWindowTest, SecondGameKeepsWhatTheNewGameDoesNotSet) {
    auto& s = modSCV;
    // Three ticks advance PlayerFrame and ShotFrame from their start values, so keeping them is a
    // real check.
    tick(3);
    s.PlayerExplodeFrame = 3;
    s.TankShotState[2] = "Shoot";
    game().PlayerFlashTicks = 2;
    const int16_t playerFrame = s.PlayerFrame, shotFrame = s.ShotFrame;
    s.Score = 500;
    s.Level = 4;
    game().unload();
    game().show();
    EXPECT_EQ(s.PlayerFrame, playerFrame);
    EXPECT_EQ(s.ShotFrame, shotFrame);
    EXPECT_EQ(s.PlayerExplodeFrame, 3);
    EXPECT_EQ(s.TankShotState[2], "Shoot");
    EXPECT_EQ(game().PlayerFlashTicks, 2);
    // Score and Level go back to 0 and 1, while the frame and state counters set above survive the
    // reload.
    EXPECT_EQ(s.Score, 0);
    EXPECT_EQ(s.Level, 1);
}
