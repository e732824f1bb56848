#include "tests/game/GameFixture.h"

#include "keyconfig/frmBSF.h"
#include "platform/Mci.h"
#include "screens/TrackTitles.h"
#include "screens/frmAbout.h"
#include "screens/frmOptions.h"
#include "shop/frmUpgrades.h"
#include "tests/media/AudioFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>

namespace {
using MusicKeeperTest = GameFixture;
void watch(frmScorchvale& g) {
    g.tmrBGmusic.fire();
}

// The game with its ten tracks, short silent MP3s, on the silent backend.
class MusicKeeperTracksTest : public GameFixture {
  protected:
    void SetUp() override {
        Mci::instance().setBackend(MciBackend::Silent);
        GameFixture::SetUp();
        auto& s = modSCV;
        for (size_t k = 0; k < s.PathBgm.size(); ++k) {
            s.PathBgm[k] = appFolder() + QStringLiteral("/bgm%1.mp3").arg(k + 1);
            QFile file(s.PathBgm[k]);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(tinyMp3(400)); // ten seconds
        }
        game().unload();
        game().show();
        Foreground::setOverride(game().window());
    }
    void TearDown() override {
        GameFixture::TearDown();
        Mci::instance().shutdown();
        Mci::instance().setBackend(MciBackend::Automatic);
    }
    // The tracks that play, counted from 1.
    static QList<int> playing() {
        QList<int> tracks;
        for (size_t k = 0; k < modSCV.SndBgm.size(); ++k)
            if (modSCV.SndBgm[k].Status() == "playing")
                tracks << int(k + 1);
        return tracks;
    }
};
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

// What the player types into the options' track list reaches the keeper as typed: a title
// that matches only when case is ignored stops the keeper, the exact title switches the
// track, and choosing from the list switches it as ever.
TEST_F(MusicKeeperTracksTest, ATypedTitleCountsOnlyAsTyped) {
    ASSERT_EQ(playing(), QList<int>{6});
    game().mnuOptionss_Click();
    frmOptions& options = frmOptions::instance();
    QWidget* window = options.window();
    window->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != window)
        GTEST_SKIP() << "this platform moves no keyboard focus";
    auto* list = window->findChild<QComboBox*>("cmbMusic");
    ASSERT_NE(list, nullptr);
    struct Case {
        const char* typed; // nullptr: the Down arrow picks the next title of the list
        const char* chosen;
        QList<int> playing;
    };
    const Case cases[] = {
        {"iron dusk", "iron dusk", {6}},
        {"Iron Dusk ", "Iron Dusk ", {6}},
        {"Iron Dusk", "Iron Dusk", {3}},
        {nullptr, "Tread Rocker", {4}},
    };
    for (const Case& c : cases) {
        list->setFocus();
        if (c.typed) {
            QTest::keyClick(list->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(list->lineEdit(), QString::fromLatin1(c.typed));
            QTest::keyClick(list->lineEdit(), Qt::Key_Return);
        } else {
            QTest::keyClick(list->lineEdit(), Qt::Key_Down);
        }
        QTest::keyClick(list->lineEdit(), Qt::Key_Tab); // the focus leaves the list
        EXPECT_EQ(options.cmbMusicText().toStdString(), c.chosen);
        watch(game());
        EXPECT_EQ(playing(), c.playing) << c.chosen;
    }
}

// A menu of the game window, or one such a menu opens, stands in front of the game although
// the window keeps the keyboard: the focus watch keeps the game frozen while it is open, and
// its first round after the menu closed without a choice lets the game go on, as it does
// when the window comes back to the front, unless the pause menu or the options hold it.
TEST_F(MusicKeeperTest, AnOpenMenuKeepsTheGameFrozen) {
    auto* bar = game().window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QMenu* more = bar->actions().at(0)->menu()->addMenu(QStringLiteral("More"));
    more->addAction(QStringLiteral("Nothing"));
    game().tmrTankShot.setTag("1"); // a volley flies
    struct Case {
        const char* name;
        int menu;          // File, Options, Help
        bool opensAnother; // the menu opens a menu of its own
        bool paused, optionsShown;
        bool runsAfter;
    };
    const Case cases[] = {
        {"File", 0, false, false, false, true},
        {"Options", 1, false, false, false, true},
        {"Help", 2, false, false, false, true},
        {"a menu File opens", 0, true, false, false, true},
        {"File under the pause menu", 0, false, true, false, false},
        {"File with the options shown", 0, false, false, true, false},
    };
    for (const Case& c : cases) {
        game().lblPause.Visible = c.paused;
        modSCV.OptionsOpen = c.optionsShown;
        game().resumeGame();
        QAction* item = bar->actions().at(c.menu);
        item->menu()->popup(bar->mapToGlobal(bar->actionGeometry(item).bottomLeft()));
        if (c.opensAnother)
            more->popup(item->menu()->mapToGlobal(QPoint(item->menu()->width(), 0)));
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << c.name;
        for (int round = 0; round < 3; ++round) {
            watch(game());
            EXPECT_FALSE(game().tmrMoves.Enabled()) << c.name << ", round " << round;
            EXPECT_FALSE(game().tmrTankShot.Enabled()) << c.name;
        }
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
        watch(game());
        EXPECT_EQ(game().tmrMoves.Enabled(), c.runsAfter) << c.name;
    }
}

namespace {
// The four paths that resume the game whatever the pause menu, each from where it opens to
// where it closes with the resume, made while another window has the keyboard.
struct ResumePath {
    const char* name;
    std::function<void()> open;
    std::function<void()> close;
    bool fromTheMenuBar = true; // not the shop's, which the game window stands hidden behind
};

class FocusWatchTest : public GameFixture {
  protected:
    std::vector<ResumePath> resumePaths() {
        return {
            {"File > Exit answered No", [] {},
             [this] {
                 answers.expect("Are you sure you want to exit?", MsgBox::Answer::No);
                 game().mnuExit_Click();
             }},
            {"the credits' Okay", [this] { game().mnuAbout_Click(); },
             [] { frmAbout::instance().lblokayy_Click(); }},
            {"the key configuration's Ok", [this] { game().mnuButtonConfig_Click(); },
             [] { frmBSF::instance().cmdSave_Click(); }},
            {"the shop's Next Level",
             [this] {
                 frmUpgrades::instance().show();
                 game().hide();
             },
             [] { frmUpgrades::instance().cmdOkay_Click(); }, false},
        };
    }
    // A new game, played until the keys are armed, and paused when asked.
    void newGame(bool paused) {
        game().unload();
        game().show();
        Foreground::setOverride(game().window());
        startPlaying();
        noEnemies();
        if (paused)
            pauseByStart();
    }
    void pauseByStart() {
        while (!game().InputArmed)
            tick();
        hold(vk::Enter); // Start pauses
        tick();
        hold(vk::Enter, false);
    }
    // The window back in front, the keyboard arriving with it.
    void backInFront() {
        Foreground::setOverride(game().window());
        game().Form_GotFocus();
    }
};
} // namespace

// The paths that run the game under the pause menu hold, also when the focus watch looks
// before the keyboard is back in the game window: it freezes the game while another window is
// in front, and lets it run on once the game window is in front again, pause menu or not. A game
// frozen for another reason after such a resume stays frozen under the pause menu.
TEST_F(FocusWatchTest, AResumeUnderThePauseMenuHoldsWhileTheKeyboardComesBack) {
    for (const ResumePath& path : resumePaths()) {
        for (const bool frozenAgain : {false, true}) { // a menu opened and closed after it
            const std::string name = path.name + std::string(frozenAgain ? ", then a menu" : "");
            newGame(true);
            ASSERT_TRUE(game().lblPause.Visible) << name;
            Foreground::setOverride(nullptr); // a box or a dialog has the keyboard
            path.open();
            path.close();
            ASSERT_TRUE(game().tmrMoves.Enabled()) << name;
            watch(game()); // before the keyboard is back
            EXPECT_FALSE(game().tmrMoves.Enabled()) << name << ": runs while not in front";
            watch(game());
            if (frozenAgain)
                game().mnuFile_Click();
            Foreground::setOverride(game().window());
            watch(game());
            EXPECT_EQ(game().tmrMoves.Enabled(), !frozenAgain) << name;
            EXPECT_TRUE(game().lblPause.Visible) << name;
            EXPECT_TRUE(game().tmrPause.Enabled()) << name;
        }
    }
}

// The resume the focus watch owes lasts only its moment. Settled when the keyboard comes back
// after the watch froze the game, it is not paid again at the player's next pause, which holds.
TEST_F(FocusWatchTest, ThePauseAfterAnOwedResumeHolds) {
    for (const ResumePath& path : resumePaths()) {
        newGame(false);
        Foreground::setOverride(nullptr);
        path.open();
        path.close();
        watch(game()); // the window not yet in front: frozen, the resume owed
        ASSERT_FALSE(game().tmrMoves.Enabled()) << path.name;
        backInFront();
        EXPECT_TRUE(game().tmrMoves.Enabled()) << path.name << ": runs once in front";
        pauseByStart();
        ASSERT_TRUE(game().lblPause.Visible) << path.name;
        for (int round = 0; round < 3; ++round) {
            watch(game());
            EXPECT_FALSE(game().tmrMoves.Enabled()) << path.name << ": runs under the pause";
        }
    }
}

// A window the player minimised is not on its way to the front: a pause the player chose stays
// when the window is restored, whether it was minimised before the resume or after the watch
// froze the game.
TEST_F(FocusWatchTest, NoResumeIsOwedToAMinimisedWindow) {
    for (const ResumePath& path : resumePaths()) {
        if (!path.fromTheMenuBar)
            continue;
        for (const bool minimisedFirst : {true, false}) {
            const std::string name =
                path.name + std::string(minimisedFirst ? ", minimised first" : ", minimised after");
            newGame(true);
            Foreground::setOverride(nullptr);
            path.open();
            if (minimisedFirst)
                game().setWindowState(1);
            path.close();
            watch(game());
            if (!minimisedFirst)
                game().setWindowState(1);
            watch(game());
            game().setWindowState(0); // restored
            backInFront();
            watch(game());
            EXPECT_FALSE(game().tmrMoves.Enabled()) << name;
            EXPECT_TRUE(game().lblPause.Visible) << name;
        }
    }
}
