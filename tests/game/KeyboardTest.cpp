// The keyboard as a player uses it: real key events reach the real windows and message boxes,
// and every press acts once, in the window where it was meant.
#include "tests/game/GameFixture.h"

#include "game/EnemyTanks.h"
#include "platform/AppFolder.h"
#include "screens/frmHighScores.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"
#include "screens/frmName.h"
#include "shop/frmUpgrades.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <vector>

namespace {

// The widget a key goes to in a window: the one with the focus, else the window itself.
QWidget* keyboardOf(QWidget* window) {
    if (!window)
        return nullptr;
    QWidget* focus = window->focusWidget();
    return focus ? focus : window;
}

void sendKey(QWidget* to, QEvent::Type type, int qtKey, bool autoRepeat = false,
             const QString& text = QString()) {
    ASSERT_NE(to, nullptr);
    QKeyEvent event(type, qtKey, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &event);
}

// Answers every message box that comes up with a press of a key, as a player would; the
// release is the test's to send, or to lose. A box the key does not close is closed after a
// while and counted as ignored, so a test fails rather than waits for ever.
class BoxKeys {
  public:
    explicit BoxKeys(int qtKey) : key_(qtKey) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answer(); });
        timer_.start();
        MsgBox::setAnswerer({});
    }
    int answered = 0;
    int ignored = 0;

  private:
    void answer() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            tries_ = 0;
            return;
        }
        if (tries_++ == 0) {
            ++answered;
            sendKey(box, QEvent::KeyPress, key_);
        } else if (tries_ > 50) {
            ++ignored;
            box->reject();
        }
    }
    int key_;
    int tries_ = 0;
    QTimer timer_;
};

// Plays a script of key events at the message box that comes up, one step per turn of the
// event loop, as the keyboard would deliver them while the box waits for its answer.
class KeysAtTheBox {
  public:
    using Step = std::function<void(QMessageBox& box)>;
    explicit KeysAtTheBox(std::vector<Step> steps) : steps_(std::move(steps)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { next(); });
        timer_.start();
        MsgBox::setAnswerer({});
    }
    int played = 0;
    bool leftWaiting = false; // the script ended with the box still up

  private:
    void next() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (size_t(played) < steps_.size()) {
            steps_[size_t(played++)](*box);
        } else {
            leftWaiting = true;
            box->reject();
        }
    }
    std::vector<Step> steps_;
    QTimer timer_;
};

class KeyboardTest : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        KeyState::instance().installOnApplication();
        KeyState::instance().setServer({});
    }
    void TearDown() override {
        KeyState::instance().setServer({});
        GameFixture::TearDown();
    }
    void press(Form& form, int qtKey) {
        sendKey(keyboardOf(form.window()), QEvent::KeyPress, qtKey);
    }
    void release(Form& form, int qtKey) {
        sendKey(keyboardOf(form.window()), QEvent::KeyRelease, qtKey);
    }
    bool paused() { return game().lblPause.Visible; }
    // Gives the game window the keyboard; false where the platform moves no keyboard focus.
    bool gameTakesKeyboard() {
        game().window()->activateWindow();
        QApplication::processEvents();
        return QApplication::activeWindow() == game().window();
    }
    frmMainForm& title() { return frmMainForm::instance(); }
    void openTitle() {
        game().unload();
        title().show();
        Foreground::setOverride(title().window());
        for (int i = 0; i < 10; ++i)
            title().tmrMove.fire();
    }
};

} // namespace

// A quick Enter on the name prompt is not used up by the title menu that stays behind it.
TEST_F(KeyboardTest, AQuickTapOnTheNamePromptStartsTheGame) {
    openTitle();
    press(title(), Qt::Key_Return);
    title().tmrMove.fire();
    frmName& prompt = frmName::instance();
    ASSERT_TRUE(prompt.loaded());
    release(prompt, Qt::Key_Return);
    Foreground::setOverride(prompt.window());
    prompt.setTxtNameText("Ann");
    title().tmrMove.fire();
    prompt.tmrEnter.fire();
    ASSERT_TRUE(prompt.loaded());

    press(prompt, Qt::Key_Return); // about 30 ms, between two ticks
    release(prompt, Qt::Key_Return);
    title().tmrMove.fire(); // the title menu looks first
    prompt.tmrEnter.fire();
    EXPECT_TRUE(game().loaded());
    EXPECT_EQ(modSCV.PlayerName, "Ann");
}

// The prompt's poll counts Start wherever the focus is: bound to a letter, Start typed into the
// name box types the letter and confirms the name. The other letters of the name, and the
// title menu behind the prompt, are not touched by the typing.
TEST_F(KeyboardTest, AStartBoundToALetterTypesAndConfirmsTheName) {
    openTitle();
    press(title(), Qt::Key_Return);
    title().tmrMove.fire();
    release(title(), Qt::Key_Return);
    frmName& prompt = frmName::instance();
    ASSERT_TRUE(prompt.loaded());
    prompt.tmrEnter.fire();
    modSCV.KeyStart = vk::A + ('P' - 'A');
    const auto type = [&prompt](int qtKey, const char* text) {
        sendKey(prompt.txtName(), QEvent::KeyPress, qtKey, false, text);
        sendKey(prompt.txtName(), QEvent::KeyRelease, qtKey, false, text);
    };
    type(Qt::Key_A, "A");
    type(Qt::Key_N, "n");
    prompt.tmrEnter.fire();
    ASSERT_TRUE(prompt.loaded()) << "no Start yet";
    type(Qt::Key_P, "p");
    EXPECT_EQ(prompt.txtNameText(), "Anp");
    EXPECT_FALSE(title().tmrMove.keys().pressed(modSCV.KeyStart))
        << "the title menu behind does not see the typing";
    prompt.tmrEnter.fire();
    EXPECT_FALSE(prompt.loaded());
    EXPECT_TRUE(game().loaded());
    EXPECT_EQ(modSCV.PlayerName, "Anp");
}

// Enter answers "Do you want to exit?" with No; that press does not pause the game after,
// though the box closed on it and it is let go only a few ticks later.
TEST_F(KeyboardTest, ExitAnsweredNoWithEnterPlaysOnUnpaused) {
    startPlaying();
    BoxKeys keys(Qt::Key_Return);
    game().mnuExit_Click();
    EXPECT_EQ(keys.answered, 1);
    EXPECT_EQ(keys.ignored, 0);
    ASSERT_TRUE(game().loaded());
    tick(3);
    release(game(), Qt::Key_Return);
    tick(3);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    // The next press of Enter in the game pauses it as ever.
    press(game(), Qt::Key_Return);
    tick();
    EXPECT_TRUE(paused());
}

// "Load this file?" answered with Enter: the loaded game comes up running, not paused, even
// when the release of Enter reached no window of the game.
TEST_F(KeyboardTest, LoadAnsweredWithEnterStartsTheGameUnpaused) {
    QFile file(AppFolder::file("scvsf.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Ann\r\n3\r\n7\r\n2\r\n1\r\n500\r\nRegular\r\nRegular\r\n1200\r\n2\r\n" +
               QByteArray("\r\n").repeated(20));
    file.close();
    game().mnuLoad_Click();
    frmLoad& dialog = frmLoad::instance();
    ASSERT_TRUE(dialog.loaded());

    BoxKeys keys(Qt::Key_Return);
    dialog.lblFileName_Click(0);
    EXPECT_EQ(keys.answered, 1);
    EXPECT_EQ(keys.ignored, 0);
    ASSERT_TRUE(game().loaded());
    EXPECT_EQ(modSCV.Level, 3);
    QApplication::processEvents();
    Foreground::setOverride(game().window());
    tick(4);
    EXPECT_FALSE(paused());
}

// Enter answers the pause menu's "Are you sure?" with No; held on, it does not ask again.
TEST_F(KeyboardTest, PauseQuestionAnsweredNoStaysClosed) {
    startPlaying();
    press(game(), Qt::Key_Return);
    tick();
    release(game(), Qt::Key_Return);
    ASSERT_TRUE(paused());
    game().tmrPause.fire();
    press(game(), Qt::Key_Down);
    release(game(), Qt::Key_Down);
    game().tmrPause.fire();
    ASSERT_EQ(game().lblMainMenu.tagValue(), 1);

    BoxKeys keys(Qt::Key_Return);
    press(game(), Qt::Key_Return);
    release(game(), Qt::Key_Return);
    game().tmrPause.fire();
    EXPECT_EQ(keys.answered, 1);
    // The box closed on the press; the key is still down for a few more events.
    for (int i = 0; i < 3; ++i)
        game().tmrPause.fire();
    release(game(), Qt::Key_Return);
    game().tmrPause.fire();
    EXPECT_EQ(keys.answered, 1);
    EXPECT_EQ(keys.ignored, 0);
    EXPECT_TRUE(paused());
    EXPECT_TRUE(game().loaded());
}

// A key held while its window closes is up afterwards: the title menu's Load chosen with Enter
// leaves no Enter down for the loaded game to pause on.
TEST_F(KeyboardTest, KeyHeldWhileItsWindowClosesIsUpAfterwards) {
    openTitle();
    press(title(), Qt::Key_Down);
    title().tmrMove.fire();
    release(title(), Qt::Key_Down);
    press(title(), Qt::Key_Return);
    title().tmrMove.fire(); // Load: the title menu closes with Enter held
    ASSERT_FALSE(title().loaded());
    frmLoad& dialog = frmLoad::instance();
    ASSERT_TRUE(dialog.loaded());
    QApplication::processEvents(); // the load dialog takes the keyboard
    EXPECT_FALSE(KeyState::instance().isDown(vk::Enter));
}

// The fire key held through the fall of the big tank: auto-repeat's fake releases do not end
// the wait, and the shop opens with the player's money untouched.
TEST_F(KeyboardTest, FireHeldThroughTheBigTanksFallBuysNothing) {
    auto& s = modSCV;
    KeySet server;
    KeyState::instance().setServer([&server] { return std::optional<KeySet>(server); });
    startPlaying();
    noEnemies();
    server.set(vk::Space);
    press(game(), Qt::Key_Space);
    // The bee's shot is about to pass the big tank's top edge with its last hit point.
    s.TankHP = 1;
    s.ShotFlying = 1;
    s.ShotGoesRight = true;
    s.ShotX = 100;
    s.ShotY = 290;
    tick();
    ASSERT_TRUE(s.TankDestroyed);
    const int32_t money = s.Money;
    for (int i = 0; i < 3; ++i) {
        release(game(), Qt::Key_Space); // auto-repeat, not recognised by the toolkit
        press(game(), Qt::Key_Space);
        game().tmrLevelup.fire();
        tick();
    }
    EXPECT_EQ(s.Level, 1);
    EXPECT_FALSE(frmUpgrades::instance().loaded());

    server.reset();
    release(game(), Qt::Key_Space);
    game().tmrLevelup.fire();
    frmUpgrades& shop = frmUpgrades::instance();
    ASSERT_TRUE(shop.visible());
    QApplication::processEvents();
    EXPECT_EQ(s.Money, money);
    EXPECT_EQ(shop.caption(), QStringLiteral("Upgrades     $%1").arg(money));
}

// The fire key pressed as the shop comes up buys once at most, and only on its release, however
// a busy machine delivers the auto-repeat of the hold: a release and a press the toolkit did not
// pair up (read apart), presses alone without the repeat flag (a server that reports repeats
// detectably), or marked repeats. Held from the game into the shop, or down before the game saw
// it go down, it buys nothing. A fresh tap after it buys once.
TEST_F(KeyboardTest, AFireKeyHeldInTheShopBuysOnceAtMost) {
    enum class Ev { PressInGame, Press, MarkedPair, UnpairedPair, BarePress, Release };
    struct Case {
        const char* name;
        bool releasesAreReal;
        std::vector<Ev> events;
        int buys;
    };
    using E = Ev;
    const Case cases[] = {
        {"pressed in the shop, repeats read as unpaired releases and presses",
         false,
         {E::Press, E::UnpairedPair, E::UnpairedPair, E::UnpairedPair, E::Release},
         1},
        {"pressed in the shop, marked and unpaired repeats mixed",
         false,
         {E::Press, E::MarkedPair, E::UnpairedPair, E::MarkedPair, E::UnpairedPair, E::Release},
         1},
        {"pressed in the shop, repeats as presses alone",
         true,
         {E::Press, E::BarePress, E::BarePress, E::BarePress, E::Release},
         1},
        {"held from the game",
         false,
         {E::PressInGame, E::UnpairedPair, E::MarkedPair, E::UnpairedPair, E::Release},
         0},
        {"held from the game, repeats as presses alone",
         true,
         {E::PressInGame, E::BarePress, E::BarePress, E::Release},
         0},
        {"down before the game saw it go down",
         false,
         {E::UnpairedPair, E::UnpairedPair, E::Release},
         0},
    };
    for (const Case& c : cases) {
        KeySet server;
        KeyState::instance().setServer([&server] { return std::optional<KeySet>(server); },
                                       c.releasesAreReal);
        KeyState::instance().releaseAll();
        game().show();
        modSCV.Money = 100000;
        frmUpgrades& shop = frmUpgrades::instance();
        shop.show();
        game().hide();
        QWidget* button = keyboardOf(shop.window());
        ASSERT_EQ(button, shop.cmdUpHP.data()) << c.name;
        int buys = 0;
        QObject::connect(shop.cmdUpHP, &QPushButton::clicked, [&buys] { ++buys; });
        const auto send = [button](QEvent::Type type, bool marked) {
            sendKey(button, type, Qt::Key_Space, marked, " ");
        };
        server.set(vk::Space);
        for (Ev ev : c.events) {
            switch (ev) {
            case Ev::PressInGame:
                sendKey(game().window(), QEvent::KeyPress, Qt::Key_Space);
                break;
            case Ev::Press:
            case Ev::BarePress:
                send(QEvent::KeyPress, false);
                break;
            case Ev::MarkedPair:
            case Ev::UnpairedPair:
                send(QEvent::KeyRelease, ev == Ev::MarkedPair);
                send(QEvent::KeyPress, ev == Ev::MarkedPair);
                break;
            case Ev::Release:
                server.reset();
                send(QEvent::KeyRelease, false);
                break;
            }
        }
        EXPECT_EQ(buys, c.buys) << c.name;
        EXPECT_FALSE(KeyState::instance().isDown(vk::Space)) << c.name;

        server.set(vk::Space);
        send(QEvent::KeyPress, false);
        server.reset();
        send(QEvent::KeyRelease, false);
        EXPECT_EQ(buys, c.buys + 1) << c.name << ": a fresh tap";
        shop.unload();
    }
}

// The fire key held from play into the "Game Over" box never answers it: neither its repeats,
// nor auto-repeat that the toolkit did not recognise on a busy machine, nor its release. This
// holds also when the keyboard passed through no window of the game on its way to the box, or
// when the game never saw the key go down. A press made while the box is up answers it.
TEST_F(KeyboardTest, TheFireKeyHeldIntoTheGameOverBoxDoesNotAnswerIt) {
    enum class Before { HeldInTheGame, KeyboardLost, NeverSeen };
    struct Case {
        const char* name;
        Before before;
    };
    const Case cases[] = {
        {"held in the game", Before::HeldInTheGame},
        {"keyboard lost on the way to the box", Before::KeyboardLost},
        {"pressed where the game did not see it", Before::NeverSeen},
    };
    for (const Case& c : cases) {
        KeySet server;
        KeyState::instance().setServer([&server] { return std::optional<KeySet>(server); });
        game().unload();
        game().show();
        Foreground::setOverride(game().window());
        startPlaying();
        server.set(vk::Space);
        if (c.before != Before::NeverSeen)
            press(game(), Qt::Key_Space);
        tick();
        if (c.before == Before::KeyboardLost)
            KeyState::instance().keyboardLost();
        modSCV.Lives = 0;

        bool upAfterRelease = false;
        const auto key = [](QMessageBox& box, QEvent::Type type, bool repeat) {
            sendKey(keyboardOf(&box), type, Qt::Key_Space, repeat, " ");
        };
        std::vector<KeysAtTheBox::Step> steps;
        for (int i = 0; i < 3; ++i) {
            steps.push_back([&](QMessageBox& box) { key(box, QEvent::KeyRelease, true); });
            steps.push_back([&](QMessageBox& box) { key(box, QEvent::KeyPress, true); });
        }
        for (int i = 0; i < 3; ++i) { // the toolkit did not see these were auto-repeat
            steps.push_back([&](QMessageBox& box) { key(box, QEvent::KeyRelease, false); });
            steps.push_back([&](QMessageBox& box) { key(box, QEvent::KeyPress, false); });
        }
        steps.push_back([&](QMessageBox& box) {
            server.reset();
            key(box, QEvent::KeyRelease, false);
        });
        steps.push_back([&](QMessageBox&) { upAfterRelease = true; });
        steps.push_back([&](QMessageBox& box) { key(box, QEvent::KeyPress, false); });
        steps.push_back([&](QMessageBox& box) { key(box, QEvent::KeyRelease, false); });
        KeysAtTheBox keys(steps);
        tick();
        EXPECT_TRUE(upAfterRelease) << c.name << ": the box was answered before it was pressed";
        EXPECT_EQ(keys.played, int(steps.size())) << c.name;
        EXPECT_FALSE(keys.leftWaiting) << c.name << ": the new press did not answer";
        EXPECT_TRUE(frmHighScores::instance().loaded()) << c.name;
        EXPECT_FALSE(game().loaded()) << c.name;
        frmHighScores::instance().unload();
        KeyState::instance().setServer({});
        KeyState::instance().releaseAll();
    }
}

// A menu of the game window closed without a choice, with Escape or by a tap of Alt, leaves the
// keys to the game: a held arrow moves the bee and fire fires; no key opens a menu again.
TEST_F(KeyboardTest, AfterAMenuClosesTheKeysAreTheGames) {
    enum class Closed { Escape, AltTap };
    const std::pair<const char*, Closed> cases[] = {{"Escape", Closed::Escape},
                                                    {"a tap of Alt", Closed::AltTap}};
    auto& s = modSCV;
    for (const auto& [name, closed] : cases) {
        game().unload();
        game().show();
        QWindow* window = game().window()->windowHandle();
        if (!gameTakesKeyboard())
            GTEST_SKIP() << "this platform moves no keyboard focus";
        Foreground::setOverride(game().window());
        startPlaying();
        noEnemies();
        auto* bar = game().window()->findChild<QMenuBar*>();
        ASSERT_NE(bar, nullptr);
        if (closed == Closed::Escape) {
            bar->setActiveAction(bar->actions().at(0)); // File, as a click opens it
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr) << name;
            QTest::keyClick(menu, Qt::Key_Escape);
        } else {
            QTest::keyClick(window, Qt::Key_Alt);
        }
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        game().tmrBGmusic.fire(); // the focus watch lets the game go on
        ASSERT_TRUE(game().tmrMoves.Enabled()) << name;

        const int16_t y = s.PlayerY;
        QTest::keyPress(window, Qt::Key_Down);
        tick(3);
        QTest::keyPress(window, Qt::Key_Space);
        tick();
        EXPECT_EQ(s.PlayerY, y + 40) << name;
        EXPECT_NE(s.ShotFlying, 0) << name << ": fire did not fire";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name << ": a key opened a menu";
        QTest::keyRelease(window, Qt::Key_Space);
        QTest::keyRelease(window, Qt::Key_Down);
        while (QWidget* open = QApplication::activePopupWidget())
            open->close();
    }
}

// An open menu keeps the keys every desktop gives it: Left and Right open the neighbouring menu
// (round the bar), and a tap of Alt closes it, after which the keys are the game's at once.
TEST_F(KeyboardTest, AnOpenMenuTakesTheArrowsAndATapOfAltClosesIt) {
    auto& s = modSCV;
    if (!gameTakesKeyboard())
        GTEST_SKIP() << "this platform moves no keyboard focus";
    startPlaying();
    noEnemies();
    auto* bar = game().window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const auto menu = [bar](int index) { return bar->actions().at(index)->menu(); };
    bar->setActiveAction(bar->actions().at(0)); // File, as a click opens it
    ASSERT_EQ(QApplication::activePopupWidget(), menu(0));
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, 0}};
    for (const auto& [key, open] : steps) {
        QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), key);
        EXPECT_EQ(QApplication::activePopupWidget(), menu(open)) << "after " << key;
        EXPECT_FALSE(game().tmrMoves.Enabled()) << "the game stands still under a menu";
    }
    // With a menu that File opens, Alt closes them all.
    QMenu* more = menu(0)->addMenu(QStringLiteral("More"));
    more->addAction(QStringLiteral("Nothing"));
    more->popup(menu(0)->mapToGlobal(QPoint(menu(0)->width(), 0)));
    ASSERT_EQ(QApplication::activePopupWidget(), more);
    QTest::keyClick(more->windowHandle(), Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt left a menu open";
    game().tmrBGmusic.fire();
    ASSERT_TRUE(game().tmrMoves.Enabled());
    QWindow* window = game().window()->windowHandle();
    const int16_t y = s.PlayerY;
    QTest::keyPress(window, Qt::Key_Down);
    tick(3);
    EXPECT_EQ(s.PlayerY, y + 30);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a key opened a menu";
    QTest::keyRelease(window, Qt::Key_Down);
    while (QWidget* open = QApplication::activePopupWidget())
        open->close();
}

// A key pressed in the game stays down while another program has the keyboard and after the
// game gets it back, as long as the server holds it down: held fire fires on, and the level
// does not end while it is held; let go in the other program, the level ends at once.
TEST_F(KeyboardTest, AKeyHeldInTheGameStaysDownThroughAChangeOfFocus) {
    auto& s = modSCV;
    KeySet server;
    KeyState::instance().setServer([&server] { return std::optional<KeySet>(server); }, true);
    if (!gameTakesKeyboard())
        GTEST_SKIP() << "this platform moves no keyboard focus";
    startPlaying();
    noEnemies();
    server.set(vk::Space);
    press(game(), Qt::Key_Space);
    tick();
    ASSERT_NE(s.ShotFlying, 0);

    // The big tank falls to the next shot, fire still held.
    s.ShotFlying = 0;
    s.TankHP = 1;
    tick();
    s.ShotGoesRight = true;
    s.ShotX = 100;
    s.ShotY = 290;
    tick();
    ASSERT_TRUE(s.TankDestroyed);

    const auto fireAndWait = [&](const char* when) {
        s.ShotFlying = 0;
        tick();
        EXPECT_NE(s.ShotFlying, 0) << when << ": held fire fires";
        game().tmrLevelup.fire();
        EXPECT_EQ(s.Level, 1) << when << ": the level waits for fire to be let go";
    };
    KeyState::instance().keyboardLost(); // another program in front
    EXPECT_TRUE(KeyState::instance().isDownForPolls(vk::Space));
    game().tmrLevelup.fire();
    EXPECT_EQ(s.Level, 1) << "away";
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QApplication::processEvents();
    game().window()->activateWindow(); // back in the game
    QApplication::processEvents();
    fireAndWait("back");

    KeyState::instance().keyboardLost();
    ASSERT_TRUE(KeyState::instance().watchingServer());
    server.reset(); // let go in the other program
    KeyState::instance().watchServer();
    EXPECT_FALSE(KeyState::instance().watchingServer());
    game().tmrLevelup.fire();
    EXPECT_EQ(s.Level, 2);
    EXPECT_TRUE(frmUpgrades::instance().visible());
}

// A menu shortcut of the game window held down acts once, however its auto-repeat comes:
// presses alone, or marked repeats. The next press acts again.
TEST_F(KeyboardTest, AHeldMenuShortcutActsOnce) {
    if (!gameTakesKeyboard())
        GTEST_SKIP() << "this platform moves no keyboard focus";
    QWindow* window = game().window()->windowHandle();
    auto* bar = game().window()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    QAction* fullscreen = bar->actions().at(1)->menu()->actions().at(0);
    ASSERT_EQ(fullscreen->shortcut(), QKeySequence(Qt::Key_F1));
    int toggles = 0;
    QObject::connect(fullscreen, &QAction::triggered, [&toggles] { ++toggles; });
    for (const bool marked : {false, true}) {
        const int before = toggles;
        QTest::keyPress(window, Qt::Key_F1);
        for (int i = 0; i < 4; ++i)
            QTest::simulateEvent(window, true, Qt::Key_F1, Qt::NoModifier, QString(), marked);
        QTest::keyRelease(window, Qt::Key_F1);
        EXPECT_EQ(toggles, before + 1) << (marked ? "marked repeats" : "presses alone");
        QTest::keyClick(window, Qt::Key_F1);
        EXPECT_EQ(toggles, before + 2) << "a new press";
    }
}
