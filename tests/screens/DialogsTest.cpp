#include "tests/game/GameFixture.h"

#include "platform/AppFolder.h"
#include "screens/TrackTitles.h"
#include "screens/frmAbout.h"
#include "screens/frmLoad.h"
#include "screens/frmOptions.h"

#include <QFile>

namespace {
using DialogsTest = GameFixture;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST_F(DialogsTest, AboutOkayResumesWithTheVolleyWhateverThePause) {
    game().mnuAbout_Click();
    EXPECT_TRUE(modSCV.AboutOpen);
    EXPECT_FALSE(game().tmrMoves.Enabled());
    game().lblPause.Visible = true;
    game().tmrTankShot.setTag("1");
    frmAbout::instance().lblokayy_Click();
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrTankShot.Enabled());
    EXPECT_FALSE(modSCV.AboutOpen);
    EXPECT_FALSE(frmAbout::instance().loaded());
}

TEST_F(DialogsTest, AboutOkayWithoutAGameOnlyCloses) {
    game().unload();
    frmAbout::instance().show();
    frmAbout::instance().lblokayy_Click();
    EXPECT_FALSE(frmAbout::instance().loaded());
    EXPECT_FALSE(game().loaded());
}

TEST_F(DialogsTest, OptionsFlagFollowsShowingNotReading) {
    EXPECT_EQ(frmOptions::instance().cmbMusicText(), TrackTitles[5]);
    EXPECT_TRUE(frmOptions::instance().loaded());
    EXPECT_FALSE(modSCV.OptionsOpen);
    game().mnuOptionss_Click();
    EXPECT_TRUE(modSCV.OptionsOpen);
    EXPECT_FALSE(game().tmrMoves.Enabled());
    frmOptions::instance().cmdOkay_Click();
    EXPECT_FALSE(modSCV.OptionsOpen);
    EXPECT_TRUE(game().tmrMoves.Enabled());
}

TEST_F(DialogsTest, OptionsOkayKeepsAPausedGamePausedButClosingRunsIt) {
    game().mnuOptionss_Click();
    game().lblPause.Visible = true;
    frmOptions::instance().cmdOkay_Click();
    EXPECT_FALSE(game().tmrMoves.Enabled());
    game().mnuOptionss_Click();
    frmOptions::instance().unload();
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_FALSE(modSCV.OptionsOpen);
}

TEST_F(DialogsTest, ClosedOptionsComeBackWithTrackSix) {
    frmOptions::instance().setCmbMusicText(TrackTitles[1]);
    frmOptions::instance().unload();
    EXPECT_EQ(frmOptions::instance().cmbMusicText(), TrackTitles[5]);
}

TEST_F(DialogsTest, ResetWritesTheDefaultTableEachTime) {
    const QString path = AppFolder::file("scvhs.txt");
    for (int round = 0; round < 2; ++round) {
        answers.expect("Are you sure you want to reset the high scores? There is no way to "
                       "undo this!",
                       MsgBox::Answer::Yes);
        answers.expect("High scores have been reset.", MsgBox::Answer::Ok);
        frmOptions::instance().cmdReset_Click();
    }
    const QByteArray bytes = fileBytes(path);
    EXPECT_TRUE(bytes.startsWith("Tavish\r\n50000\r\n100\r\nOrlo\r\n"));
    EXPECT_TRUE(bytes.endsWith("Enjoy!\r\n5000\r\n10\r\n"));
    EXPECT_EQ(bytes.count('\n'), 30);
    answers.expect("Are you sure you want to reset the high scores? There is no way to "
                   "undo this!",
                   MsgBox::Answer::No);
    QFile::remove(path);
    frmOptions::instance().cmdReset_Click();
    EXPECT_FALSE(QFile::exists(path));
}

// The credits box and the load/save dialog open where the desktop places new windows; the
// other dialogs open centred.
TEST_F(DialogsTest, OnlyTheCreditsAndTheLoadSaveDialogAreLeftToTheDesktop) {
    QFile(AppFolder::file("scvsf.txt")).open(QIODevice::WriteOnly);
    struct Case {
        const char* name;
        Form& form;
        bool centred;
    };
    const Case cases[] = {
        {"credits", frmAbout::instance(), false},
        {"load/save", frmLoad::instance(), false},
        {"options", frmOptions::instance(), true},
        {"game", game(), true},
    };
    for (const Case& c : cases) {
        c.form.unload();
        c.form.show();
        ASSERT_NE(c.form.window(), nullptr) << c.name;
        // A window the program never moved is placed by the desktop.
        EXPECT_EQ(c.form.window()->testAttribute(Qt::WA_Moved), c.centred) << c.name;
    }
}
