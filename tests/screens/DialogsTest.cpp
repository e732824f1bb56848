#include "tests/game/GameFixture.h"

#include "keyconfig/frmBSF.h"
#include "platform/AppFolder.h"
#include "platform/KeyboardKeeper.h"
#include "screens/TrackTitles.h"
#include "screens/frmAbout.h"
#include "screens/frmHighScores.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"
#include "screens/frmName.h"
#include "screens/frmOptions.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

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

// Nothing but the game hands the keyboard on when a dialog closes where there is no window
// manager: the key configuration, the options, the credits box and the load/save dialog give
// it back to the window that had it when they opened, so the focus watch lets the game go on.
// A dialog closed while another window has the keyboard leaves the keyboard there.
TEST_F(DialogsTest, DialogsGiveTheKeyboardBack) {
    Foreground::clearOverride(); // the window that really has the keyboard
    struct Case {
        const char* name;
        Form& dialog;
        std::function<void()> open, close;
        bool elsewhere = false; // another window has the keyboard when the dialog closes
    };
    frmBSF& keys = frmBSF::instance();
    frmOptions& options = frmOptions::instance();
    frmAbout& about = frmAbout::instance();
    frmLoad& load = frmLoad::instance();
    const auto frameClose = [](Form& form) { return [&form] { form.window()->close(); }; };
    const Case cases[] = {
        {"key configuration's Ok", keys, [this] { game().mnuButtonConfig_Click(); },
         [&keys] { keys.cmdSave_Click(); }},
        {"key configuration closed by its frame", keys, [this] { game().mnuButtonConfig_Click(); },
         frameClose(keys)},
        {"options' Okay", options, [this] { game().mnuOptionss_Click(); },
         [&options] { options.cmdOkay_Click(); }},
        {"options closed by its frame", options, [this] { game().mnuOptionss_Click(); },
         frameClose(options)},
        {"credits' Okay", about, [this] { game().mnuAbout_Click(); },
         [&about] { about.lblokayy_Click(); }},
        {"credits closed by its frame", about, [this] { game().mnuAbout_Click(); },
         frameClose(about)},
        {"load/save dialog's Okay", load, [this] { game().mnuSave_Click(); },
         [&load] { load.lblOkay_Click(); }},
        {"key configuration's Ok, another window in front", keys,
         [this] { game().mnuButtonConfig_Click(); }, [&keys] { keys.cmdSave_Click(); }, true},
        {"credits' Okay, another window in front", about, [this] { game().mnuAbout_Click(); },
         [&about] { about.lblokayy_Click(); }, true},
    };
    for (const Case& c : cases) {
        game().window()->activateWindow();
        QApplication::processEvents();
        if (QApplication::activeWindow() != game().window())
            GTEST_SKIP() << "this platform moves no keyboard focus";
        c.open();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), c.dialog.window()) << c.name;
        QWidget other;
        if (c.elsewhere) {
            other.show();
            other.activateWindow();
            QApplication::processEvents();
        }
        c.close();
        QApplication::processEvents();
        const QWidget* expected = c.elsewhere ? &other : game().window();
        EXPECT_EQ(QApplication::activeWindow(), expected) << c.name;
        game().tmrBGmusic.fire();
        EXPECT_EQ(game().tmrMoves.Enabled(), !c.elsewhere) << c.name;
    }
}

// The labels that act as buttons act as push buttons do: when the mouse button is let go over
// the label it went down on. A press alone, a press slid off the label and a release over a
// label pressed elsewhere do nothing.
TEST_F(DialogsTest, LabelButtonsActOnTheReleaseOverTheLabelPressed) {
    frmAbout& about = frmAbout::instance();
    frmHighScores& table = frmHighScores::instance();
    frmLoad& load = frmLoad::instance();
    struct Case {
        const char* name;
        Form& window;
        std::function<void()> open;
        std::function<QRect()> label;
        std::function<bool()> acted;
    };
    int asked = 0;
    MsgBox::setAnswerer([&asked](const MsgBox::Request&) {
        ++asked;
        return MsgBox::Answer::No;
    });
    const auto closed = [](Form& form) { return [&form] { return !form.loaded(); }; };
    const auto openLoad = [&load](bool loadMode) {
        return [&load, loadMode] {
            load.unload();
            modSCV.LoadMode = loadMode;
            load.show();
        };
    };
    const Case cases[] = {
        {"credits' Okay", about, [this] { game().mnuAbout_Click(); },
         [&about] { return labelBox(about.lblokayy); }, closed(about)},
        {"high scores' Okay", table, [&table] { table.show(); },
         [&table] { return table.lblOkay.Box; }, closed(table)},
        {"load/save dialog's Okay", load, openLoad(false),
         [&load] { return labelBox(load.lblOkay); }, closed(load)},
        {"load/save dialog's Cancel", load, openLoad(true),
         [&load] { return labelBox(load.lblcancel); }, closed(load)},
        {"a slot to save in", load, openLoad(false),
         [&load] { return labelBox(*load.lblFileName[1]); }, [&asked] { return asked > 0; }},
    };
    for (const Case& c : cases) {
        struct Gesture {
            const char* name;
            bool pressOn, releaseOn, acts;
        };
        const Gesture gestures[] = {{"a press slid off", true, false, false},
                                    {"a release over it, pressed beside it", false, true, false},
                                    {"a click", true, true, true}};
        for (const Gesture& g : gestures) {
            asked = 0;
            c.open();
            ASSERT_TRUE(c.window.visible()) << c.name;
            const QRect label = c.label();
            const QPoint beside(label.right() + 6, label.center().y());
            QWidget* canvas = c.window.canvas();
            QTest::mousePress(canvas, Qt::LeftButton, {}, g.pressOn ? label.center() : beside);
            EXPECT_FALSE(c.acted()) << c.name << ": acted on the press";
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, g.releaseOn ? label.center() : beside);
            EXPECT_EQ(c.acted(), g.acts) << c.name << ", " << g.name;
        }
    }
}

namespace {
// Answers the real message boxes that come up, one button each, in turn.
class BoxClicks {
  public:
    explicit BoxClicks(std::vector<QMessageBox::StandardButton> buttons)
        : buttons_(std::move(buttons)) {
        MsgBox::setAnswerer({});
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
    }
    ~BoxClicks() { MsgBox::setAnswerer({}); }

  private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (clicked_ < buttons_.size())
            box->button(buttons_[clicked_++])->click();
        else
            box->reject();
    }
    std::vector<QMessageBox::StandardButton> buttons_;
    size_t clicked_ = 0;
    QTimer timer_;
};
} // namespace

// Whatever closes, the keyboard does not stay on no window while a window of the game is shown:
// where the display says no window has it (as X does without a window manager, when the window
// that had it closed), the game's window in front gets it. So too when there is no window left to
// give it back to (a box after a box), or when a window closed as it was taking the keyboard.
TEST_F(DialogsTest, TheKeyboardNeverStaysOnNoWindow) {
    Foreground::clearOverride(); // the window that really has the keyboard
    KeyboardKeeper& keeper = KeyboardKeeper::instance();
    keeper.installOnApplication();
    keeper.setDisplay({[]() -> std::optional<WId> {
                           const QWindow* focus = QGuiApplication::focusWindow();
                           if (!focus || !focus->isVisible())
                               return WId(0); // the keys would reach no window
                           return std::nullopt;
                       },
                       {}});
    frmAbout& about = frmAbout::instance();
    frmOptions& options = frmOptions::instance();
    frmBSF& keys = frmBSF::instance();
    frmLoad& load = frmLoad::instance();
    struct Case {
        const char* name;
        std::function<void()> steps;
        Form& front; // where the keyboard is afterwards
    };
    // The player clicks a window, which takes the keyboard a moment after the click.
    const auto clickedAndClosed = [](Form& form, const std::function<void()>& close) {
        form.window()->activateWindow();
        close();
    };
    const Case cases[] = {
        {"credits' Okay clicked as the box takes the keyboard",
         [&] {
             game().mnuAbout_Click();
             QApplication::processEvents();
             game().window()->activateWindow(); // the game clicked, the credits left open
             QApplication::processEvents();
             clickedAndClosed(about, [&about] { about.lblokayy_Click(); });
         },
         game()},
        {"a box after a box",
         [&] {
             game().mnuOptionss_Click();
             QApplication::processEvents();
             BoxClicks clicks({QMessageBox::Yes, QMessageBox::Ok});
             options.cmdReset_Click();
         },
         options},
        {"two dialogs closed in turn",
         [&] {
             game().mnuOptionss_Click();
             QApplication::processEvents();
             game().window()->activateWindow();
             QApplication::processEvents();
             game().mnuButtonConfig_Click();
             QApplication::processEvents();
             clickedAndClosed(options, [&options] { options.cmdOkay_Click(); });
             QApplication::processEvents();
             clickedAndClosed(keys, [&keys] { keys.cmdSave_Click(); });
         },
         game()},
        {"the save question, then the kept-copy message",
         [&] {
             QFile file(AppFolder::file("scvsf.txt"));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("Ann\n3\n7\n2\n1\n500\nRegular\nRegular\n1200\n2\n");
             file.close();
             game().mnuSave_Click();
             QApplication::processEvents();
             BoxClicks clicks({QMessageBox::Yes, QMessageBox::Ok});
             load.lblFileName_Click(1);
         },
         load},
    };
    for (const Case& c : cases) {
        game().unload();
        game().show();
        game().window()->activateWindow();
        QApplication::processEvents();
        if (QApplication::activeWindow() != game().window())
            GTEST_SKIP() << "this platform moves no keyboard focus";
        c.steps();
        QApplication::processEvents();
        keeper.look();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), c.front.window()) << c.name;
        load.unload();
        options.unload();
        keys.unload();
    }
    keeper.setDisplay({});
}

// The game never takes the keyboard from another program: where keys typed now would reach
// another program's window (the keyboard following the pointer, which is over it), they stay
// that program's; where they would reach no window, or the game's own under the pointer, the
// game's window in front gets the keyboard.
TEST_F(DialogsTest, TheKeyboardIsNeverTakenFromAnotherProgram) {
    Foreground::clearOverride();
    KeyboardKeeper& keeper = KeyboardKeeper::instance();
    keeper.installOnApplication();
    const WId gameWindow = game().window()->windowHandle()->winId();
    struct Case {
        const char* name;
        std::optional<WId> keysGo;
        bool takes;
    };
    const Case cases[] = {
        {"a window has the keyboard, or a window manager runs", std::nullopt, false},
        {"the keys would reach no window", WId(0), true},
        {"the game's window is under the pointer", gameWindow, true},
        {"another program's window is under the pointer", gameWindow ^ 0x7f0000, false},
    };
    for (const Case& c : cases) {
        QWidget closing; // a window of the game that had the keyboard closes
        closing.show();
        closing.activateWindow();
        QApplication::processEvents();
        if (QApplication::activeWindow() != &closing)
            GTEST_SKIP() << "this platform moves no keyboard focus";
        closing.hide();
        QApplication::processEvents();
        ASSERT_NE(QApplication::activeWindow(), game().window()) << c.name;
        keeper.setDisplay({[&c] { return c.keysGo; }, {}});
        keeper.look();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow() == game().window(), c.takes) << c.name;
    }
    keeper.setDisplay({});
}

// A box gives the keyboard back to the window whose handler opened it, the one the player is in
// after it, also when that window did not have the keyboard yet: under a window manager the name
// prompt gets it a moment after it shows, and a Start still held from the title menu brings its
// refusal at its first tick, while the title menu still has the keyboard.
TEST_F(DialogsTest, ABoxGivesTheKeyboardBackToTheWindowItBelongsTo) {
    game().unload();
    Foreground::clearOverride();
    frmMainForm& title = frmMainForm::instance();
    frmName& prompt = frmName::instance();
    title.show();
    prompt.show();
    title.window()->activateWindow();
    QApplication::processEvents();
    if (QApplication::activeWindow() != title.window())
        GTEST_SKIP() << "this platform moves no keyboard focus";
    KeyState::instance().setDown(vk::Enter, true);
    {
        BoxClicks clicks({QMessageBox::Ok});
        prompt.tmrEnter.fire();
    }
    KeyState::instance().setDown(vk::Enter, false);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), prompt.window());
    EXPECT_TRUE(prompt.loaded());
}
