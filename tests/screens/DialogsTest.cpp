#include "tests/game/GameFixture.h"

#include "platform/AppFolder.h"
#include "screens/TrackTitles.h"
#include "screens/frmAbout.h"
#include "screens/frmLoad.h"
#include "screens/frmOptions.h"

#include <QFile>
#include <QTest>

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

// The credits box as designed: 29 credit labels, one under another inside the window and
// above "Okay", which stands at (184, 520) sized to its text, bold 24 point, and is the box's
// only action.
TEST_F(DialogsTest, CreditsBoxAsDesigned) {
    frmAbout& about = frmAbout::instance();
    about.show();
    const QRect window(0, 0, 475, 570);
    const QRect okay = labelBox(about.lblokayy);
    std::vector<const Label*> credits;
    for (const Label* label : about.labels())
        if (label != &about.lblokayy)
            credits.push_back(label);
    ASSERT_EQ(credits.size(), 29u);
    for (size_t i = 0; i < credits.size(); ++i) {
        const Label& label = *credits[i];
        const std::string name = label.Name.toStdString();
        EXPECT_TRUE(label.Visible) << name;
        EXPECT_FALSE(label.Caption.isEmpty()) << name;
        EXPECT_TRUE(window.contains(label.Box)) << name;
        EXPECT_LT(label.Box.bottom(), okay.top()) << name;
        if (i > 0) {
            EXPECT_GT(label.Box.top(), credits[i - 1]->Box.bottom()) << name;
        }
    }
    EXPECT_EQ(about.lblokayy.Caption, "Okay");
    EXPECT_EQ(okay.topLeft(), QPoint(184, 520));
    EXPECT_TRUE(about.lblokayy.AutoSize);
    EXPECT_EQ(about.lblokayy.FontSize, 24);
    EXPECT_TRUE(about.lblokayy.Bold);
    EXPECT_EQ(about.lblokayy.Alignment, Qt::AlignHCenter);
    EXPECT_TRUE(window.contains(okay));

    const auto click = [&about](QPoint at) {
        QTest::mouseClick(about.canvas(), Qt::LeftButton, Qt::NoModifier, at);
    };
    click(QPoint(okay.right() + 4, okay.center().y()));
    click(QPoint(okay.center().x(), okay.top() - 4));
    EXPECT_TRUE(about.loaded()) << "a click beside Okay does nothing";
    click(okay.center());
    EXPECT_FALSE(about.loaded());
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
