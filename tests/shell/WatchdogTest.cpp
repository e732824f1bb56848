#include "game/frmScorchvale.h"
#include "platform/ShortPath.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"
#include "screens/frmOptions.h"
#include "shell/ff.h"
#include "shop/frmUpgrades.h"
#include "state/modSCV.h"
#include "tests/shell/ShellFixture.h"

#include <QApplication>
#include <QTimer>

namespace {
// Every window-open flag, for setting one at a time.
const std::vector<std::pair<const char*, bool SharedState::*>> Flags = {
    {"LoadFormOpen", &SharedState::LoadFormOpen},
    {"GameOpen", &SharedState::GameOpen},
    {"MainMenuOpen", &SharedState::MainMenuOpen},
    {"HighScoresOpen", &SharedState::HighScoresOpen},
    {"ButtonConfigOpen", &SharedState::ButtonConfigOpen},
    {"NameFormOpen", &SharedState::NameFormOpen},
    {"AboutOpen", &SharedState::AboutOpen},
    {"OptionsOpen", &SharedState::OptionsOpen},
};
} // namespace

// While any one window flag is set the watchdog leaves everything as it is.
TEST_F(ShellTest, WatchdogWaitsWhileAnyWindowIsOpen) {
    write("ws.txt", "No\r\n");
    ff& start = FormRegistry::get<ff>();
    start.load();
    frmMainForm::instance().unload();
    for (const auto& [name, flag] : Flags) {
        SCOPED_TRACE(name);
        modSCV.*flag = true;
        start.Timer1_Timer();
        EXPECT_TRUE(start.loaded());
        modSCV.*flag = false;
    }
}

// Once all flags are clear the watchdog unloads the windows, closes the nine media the windows
// leave open (not the background tracks, which the game window closes), and unloads itself.
TEST_F(ShellTest, WatchdogClosesEverythingOnceAllWindowsAreClosed) {
    write("ws.txt", "Yes\r\n");
    ff& start = FormRegistry::get<ff>();
    start.load();
    EXPECT_EQ(start.Timer1.Interval(), 100);
    EXPECT_TRUE(start.Timer1.Enabled());
    start.Timer1_Timer();
    EXPECT_TRUE(start.loaded()) << "the title menu is still open";

    // Every medium is open when the watchdog comes (the title menu's unload closed the title
    // music; it is opened again here).
    frmMainForm::instance().unload();
    EXPECT_FALSE(modSCV.MainMenuOpen);
    SharedState& s = modSCV;
    for (const MediaEntry& entry : MediaTable())
        if (entry.sound(s).FileName().isEmpty())
            entry.sound(s).FileOpen(entry.path(s));
    const std::vector<Sound*> closed = {&s.SndTitleIntro, &s.SndEnemyShot,  &s.SndMenuMove,
                                        &s.SndTankShot,   &s.SndPlayerShot, &s.SndExplosion,
                                        &s.SndExtraLife,  &s.SndHighScores, &s.SndTitleLoop};
    QStringList expected;
    for (Sound* sound : closed)
        for (const MediaEntry& entry : MediaTable())
            if (&entry.sound(s) == sound)
                expected.append("Close " + GetShortPathName(entry.path(s)));
    Mci::instance().startLog();

    start.Timer1_Timer();

    EXPECT_FALSE(start.loaded());
    EXPECT_FALSE(frmMainForm::instance().loaded());
    EXPECT_EQ(Mci::instance().log(), expected);
    for (Sound* sound : closed)
        EXPECT_TRUE(sound->FileName().isEmpty());
    for (const Sound& track : s.SndBgm)
        EXPECT_FALSE(track.FileName().isEmpty());
}

// Closing the title menu by its frame clears its flag, and the watchdog's next tick ends the
// program's event loop with status 0.
TEST_F(ShellTest, ClosingTheLastWindowEndsTheProgram) {
    write("ws.txt", "No\r\n");
    ff& start = FormRegistry::get<ff>();
    start.load();
    QTimer::singleShot(0, [&] {
        frmMainForm::instance().window()->close();
        start.Timer1_Timer();
    });
    // A watchdog that failed to end the loop would leave it running: end it with a failure.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(3); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_FALSE(start.loaded());
    EXPECT_FALSE(modSCV.MainMenuOpen);
}

// Real windows keep the program alive by their flags: the shop hides the game but leaves its
// flag set, the save dialog clears the game's flag but sets its own, and the options dialog
// that the music keeper read does not count. Once all are closed, everything is unloaded.
TEST_F(ShellTest, ShopAndSaveDialogKeepTheProgramAliveOptionsReadDoesNot) {
    write("ws.txt", "No\r\n");
    ff& start = FormRegistry::get<ff>();
    start.load();
    frmMainForm::instance().unload();
    auto& game = frmScorchvale::instance();
    game.show();
    game.tmrBGmusic.fire(); // reads the chosen track: the options dialog loads, hidden
    EXPECT_TRUE(frmOptions::instance().loaded());

    frmUpgrades::instance().show();
    game.hide();
    start.Timer1_Timer();
    EXPECT_TRUE(start.loaded()) << "the shop is up";
    frmUpgrades::instance().unload();

    game.mnuSave_Click();
    EXPECT_FALSE(modSCV.GameOpen);
    start.Timer1_Timer();
    EXPECT_TRUE(start.loaded()) << "the save dialog is up";
    frmLoad::instance().unload();

    start.Timer1_Timer();
    EXPECT_FALSE(start.loaded());
    EXPECT_FALSE(game.loaded());
    EXPECT_FALSE(frmOptions::instance().loaded());
}
