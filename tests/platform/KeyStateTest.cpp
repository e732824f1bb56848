#include "platform/KeyState.h"
#include "platform/KeyReader.h"
#include "platform/TypingBox.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

class KeyStateTest : public ::testing::Test {
  protected:
    void SetUp() override {
        keys.installOnApplication();
        keys.setServer({});
        keys.releaseAll();
        KeyState::markPolling(game);
    }
    void TearDown() override {
        keys.setServer({});
        keys.releaseAll();
    }
    // Sends a key event as the keyboard would; true when the filter let it go no further.
    static void send(QWidget& to, QEvent::Type type, int qtKey, bool autoRepeat = false) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(&to, &event);
    }
    static void press(QWidget& to, int qtKey, bool repeat = false) {
        send(to, QEvent::KeyPress, qtKey, repeat);
    }
    static void release(QWidget& to, int qtKey, bool repeat = false) {
        send(to, QEvent::KeyRelease, qtKey, repeat);
    }

    KeyState& keys = KeyState::instance();
    QWidget game;   // a window whose ticks poll the keys
    QWidget dialog; // any other window: a dialog, the shop, a message box
};

// The model, step by step: two readers look at the keys between presses and releases.
TEST_F(KeyStateTest, EachReaderSeesEveryPressOnceAndATickAnswersAlike) {
    enum class Do { Press, Release, Tap, Spend, Lost, Restart, Tick, Ask };
    struct Step {
        Do what;
        char reader = 'a';
        int expect = 0; // for Ask: the key counts as pressed
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a tap between ticks counts once for every reader",
         {{Do::Tap},
          {Do::Ask, 'a', 1},
          {Do::Ask, 'b', 1},
          {Do::Tick, 'a'},
          {Do::Ask, 'a', 0},
          {Do::Ask, 'b', 1},
          {Do::Tick, 'b'},
          {Do::Ask, 'b', 0}}},
        {"every look within one tick gives the same answer",
         {{Do::Tap},
          {Do::Ask, 'a', 1},
          {Do::Ask, 'a', 1},
          {Do::Ask, 'a', 1},
          {Do::Tick, 'a'},
          {Do::Ask, 'a', 0}}},
        {"a held key acts on every tick until it is let go",
         {{Do::Press},
          {Do::Ask, 'a', 1},
          {Do::Tick},
          {Do::Ask, 'a', 1},
          {Do::Release},
          {Do::Ask, 'a', 1},
          {Do::Tick},
          {Do::Ask, 'a', 0}}},
        {"a press before the reader started is not its own",
         {{Do::Tap}, {Do::Restart, 'a'}, {Do::Ask, 'a', 0}, {Do::Ask, 'b', 1}}},
        {"a key held when the reader starts counts while it is down",
         {{Do::Press},
          {Do::Restart, 'a'},
          {Do::Ask, 'a', 1},
          {Do::Release},
          {Do::Tick},
          {Do::Ask, 'a', 0}}},
        {"a press spent in an edit field is no press, nor down while it is held",
         {{Do::Press},
          {Do::Spend},
          {Do::Ask, 'a', 0},
          {Do::Release},
          {Do::Tick},
          {Do::Ask, 'a', 0},
          {Do::Ask, 'b', 0},
          {Do::Press},
          {Do::Tick},
          {Do::Ask, 'a', 1}}},
        {"a key held when the keyboard is lost is up",
         {{Do::Press},
          {Do::Ask, 'a', 1},
          {Do::Lost},
          {Do::Tick, 'a'},
          {Do::Ask, 'a', 0},
          {Do::Ask, 'b', 1},
          {Do::Tick, 'b'},
          {Do::Ask, 'b', 0}}},
    };
    for (const Case& c : cases) {
        keys.releaseAll();
        std::map<char, KeyReader> readers;
        readers['a'];
        readers['b'];
        int stepNo = 0;
        for (const Step& step : c.steps) {
            ++stepNo;
            KeyReader& reader = readers[step.reader];
            switch (step.what) {
            case Do::Press:
                keys.setDown(vk::Enter, true);
                break;
            case Do::Release:
                keys.setDown(vk::Enter, false);
                break;
            case Do::Tap:
                keys.tap(vk::Enter);
                break;
            case Do::Spend:
                keys.spendPress(vk::Enter);
                break;
            case Do::Lost:
                keys.keyboardLost();
                break;
            case Do::Restart:
                reader.restart();
                break;
            case Do::Tick:
                reader.newTick();
                break;
            case Do::Ask:
                EXPECT_EQ(reader.pressed(vk::Enter), step.expect != 0)
                    << c.name << ", step " << stepNo;
                break;
            }
        }
    }
}

TEST_F(KeyStateTest, OutOfRangeCodesAreNeverDown) {
    KeyReader reader;
    keys.setDown(-1, true);
    keys.setDown(1000, true);
    EXPECT_EQ(reader.query(-1), 0);
    EXPECT_EQ(reader.query(1000), 0);
}

TEST_F(KeyStateTest, MapsQtKeysToTheGameCodes) {
    struct Case {
        int qtKey;
        Qt::KeyboardModifiers mods;
        int code;
    };
    const Case cases[] = {
        {Qt::Key_Space, {}, 32},
        {Qt::Key_Return, {}, 13},
        {Qt::Key_Enter, Qt::KeypadModifier, 13},
        {Qt::Key_Shift, Qt::ShiftModifier, 16},
        {Qt::Key_Tab, {}, 9},
        {Qt::Key_Left, {}, 37},
        {Qt::Key_Up, {}, 38},
        {Qt::Key_Right, {}, 39},
        {Qt::Key_Down, {}, 40},
        {Qt::Key_0, {}, 48},
        {Qt::Key_9, {}, 57},
        {Qt::Key_0, Qt::KeypadModifier, 96},
        {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_A, {}, 65},
        {Qt::Key_Z, Qt::ShiftModifier, 90},
        {Qt::Key_F1, {}, 112},
        {Qt::Key_F2, {}, 113},
        {Qt::Key_F12, {}, 123},
        {Qt::Key_Escape, {}, 0},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.qtKey, c.mods);
        EXPECT_EQ(KeyState::codeOf(event), c.code) << c.qtKey;
    }
}

// The real keyboard feeds the state through the application-wide filter: a press counts in a
// window that polls the keys, once, however many widgets it passes; in any other window it is
// spent there, and the key held on from it is not down for the polls.
TEST_F(KeyStateTest, PressesCountInPollingWindowsOnly) {
    KeyReader reader;
    auto* child = new QWidget(&game); // ignores keys, so the event goes on to its parent
    const uint32_t before = keys.presses(vk::Enter);
    press(*child, Qt::Key_Return);
    EXPECT_EQ(keys.presses(vk::Enter), before + 1) << "one event, one press";
    release(*child, Qt::Key_Return);
    EXPECT_TRUE(reader.pressed(vk::Enter));
    reader.newTick();
    EXPECT_FALSE(reader.pressed(vk::Enter));

    press(dialog, Qt::Key_Return);
    reader.newTick();
    EXPECT_TRUE(keys.isDown(vk::Enter));
    EXPECT_FALSE(reader.pressed(vk::Enter)) << "the press is the dialog's";
    release(game, Qt::Key_Return); // the dialog closed on the press; the game has the keyboard
    reader.newTick();
    EXPECT_FALSE(reader.pressed(vk::Enter));
    EXPECT_FALSE(keys.isDown(vk::Enter));

    // While a message box waits for an answer, a key in the window behind it goes nowhere.
    QDialog box;
    box.setModal(true);
    box.show();
    press(game, Qt::Key_Return);
    release(game, Qt::Key_Return);
    reader.newTick();
    EXPECT_FALSE(reader.pressed(vk::Enter));
}

// Auto-repeat's presses and releases are neither: a held key is one press until let go. Where
// the display server is asked, a release of a key it still holds down is a repeat too.
TEST_F(KeyStateTest, AutoRepeatIsNoPressAndNoRelease) {
    press(game, Qt::Key_Space);
    const uint32_t held = keys.presses(vk::Space);
    release(game, Qt::Key_Space, true);
    press(game, Qt::Key_Space, true);
    EXPECT_TRUE(keys.isDown(vk::Space));
    EXPECT_EQ(keys.presses(vk::Space), held);

    KeySet server;
    server.set(vk::Space);
    keys.setServer([&server] { return std::optional<KeySet>(server); });
    release(game, Qt::Key_Space); // a repeat the toolkit did not recognise
    press(game, Qt::Key_Space);
    EXPECT_TRUE(keys.isDown(vk::Space));
    EXPECT_EQ(keys.presses(vk::Space), held);

    server.reset();
    release(game, Qt::Key_Space);
    EXPECT_FALSE(keys.isDown(vk::Space));
}

// A release that reached no window of the game still counts: where the server can be asked,
// the next look finds the key up; elsewhere a key whose window went away is up at the next
// change of focus, and every key is up when the game loses the keyboard.
TEST_F(KeyStateTest, NoKeyStaysDownAfterItsRelease) {
    KeyReader reader;
    KeySet server;
    server.set(vk::Enter);
    keys.setServer([&server] { return std::optional<KeySet>(server); });
    press(game, Qt::Key_Return);
    reader.newTick();
    EXPECT_TRUE(reader.pressed(vk::Enter));
    reader.newTick();
    EXPECT_TRUE(reader.pressed(vk::Enter)) << "held";
    server.reset(); // let go while no window of the game had the keyboard
    reader.newTick();
    EXPECT_FALSE(reader.pressed(vk::Enter));

    keys.setServer({});
    {
        QWidget closing;
        KeyState::markPolling(closing);
        press(closing, Qt::Key_Return);
    }
    QWidget other;
    other.show();
    other.activateWindow();
    QApplication::processEvents();
    if (QGuiApplication::focusWindow() != other.windowHandle())
        GTEST_SKIP() << "this platform moves no keyboard focus";
    EXPECT_FALSE(keys.isDown(vk::Enter));
}

// A key held since before a window appeared does not press its buttons: the repeats and the
// release go no further than the filter, also when the game never saw the key go down (the
// keyboard came to the window through no window of the game, or from another program) and
// the toolkit took some repeats for presses. A new press in that window is the window's own.
TEST_F(KeyStateTest, KeyHeldIntoANewWindowPressesNoButton) {
    enum class Held { InTheGame, KeyboardLost, NeverSeen };
    enum class Repeats { Marked, TakenForPresses };
    struct Case {
        const char* name;
        Held held;
        bool serverAnswers;
        bool focusComes; // the dialog gets the keyboard while the key is held
        Repeats repeats;
    };
    const Case cases[] = {
        {"held in the game", Held::InTheGame, false, false, Repeats::Marked},
        {"held in the game, repeats taken for presses", Held::InTheGame, true, false,
         Repeats::TakenForPresses},
        {"keyboard lost on the way", Held::KeyboardLost, false, false, Repeats::Marked},
        {"keyboard lost, repeats taken for presses", Held::KeyboardLost, true, false,
         Repeats::TakenForPresses},
        {"pressed in another program", Held::NeverSeen, true, true, Repeats::TakenForPresses},
    };
    for (const Case& c : cases) {
        keys.releaseAll();
        KeySet server;
        if (c.serverAnswers)
            keys.setServer([&server] { return std::optional<KeySet>(server); });
        else
            keys.setServer({});
        QWidget box;
        auto* button = new QPushButton(QStringLiteral("OK"), &box);
        int clicks = 0;
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
        server.set(vk::Space);
        if (c.held != Held::NeverSeen)
            press(game, Qt::Key_Space);
        if (c.held == Held::KeyboardLost)
            keys.keyboardLost();
        if (c.focusComes) {
            box.show();
            box.activateWindow();
            QApplication::processEvents();
        }
        const bool marked = c.repeats == Repeats::Marked;
        if (c.focusComes) // a press is the first the toolkit delivers
            press(*button, Qt::Key_Space, marked);
        for (int i = 0; i < 3; ++i) {
            release(*button, Qt::Key_Space, marked);
            press(*button, Qt::Key_Space, marked);
        }
        server.reset();
        release(*button, Qt::Key_Space);
        EXPECT_EQ(clicks, 0) << c.name;
        EXPECT_FALSE(keys.isDown(vk::Space)) << c.name;

        press(*button, Qt::Key_Space);
        release(*button, Qt::Key_Space);
        EXPECT_EQ(clicks, 1) << c.name << ": a new press";
    }
}

// A key typed into a polling window's text box is spent there, except for a reader that counts
// the typing of that window: it sees the press, and the key down while it is held. Readers of
// other windows see neither, and a window made anew brings no typing of the old one along.
TEST_F(KeyStateTest, TypingCountsOnlyForTheReaderOfItsOwnWindow) {
    const int P = vk::A + ('P' - 'A');
    QWidget other;
    KeyState::markPolling(other);
    auto* box = new TypingBox(&game);
    QWidget* typingWindow = &game;
    KeyReader own, plain, elsewhere;
    own.countTypingIn([&typingWindow] { return typingWindow; });
    elsewhere.countTypingIn([&other] { return &other; });
    const auto tick = [&] {
        for (KeyReader* reader : {&own, &plain, &elsewhere})
            reader->newTick();
    };
    const auto typeP = [box](QEvent::Type type) {
        QKeyEvent event(type, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"));
        QApplication::sendEvent(box, &event);
    };

    typeP(QEvent::KeyPress);
    EXPECT_EQ(box->text(), "p");
    EXPECT_TRUE(own.pressed(P));
    EXPECT_FALSE(plain.pressed(P));
    EXPECT_FALSE(elsewhere.pressed(P));
    tick();
    EXPECT_EQ(own.query(P), int16_t(0x8000)) << "held: down, no new press";
    EXPECT_FALSE(plain.pressed(P));
    typeP(QEvent::KeyRelease);
    tick();
    EXPECT_FALSE(own.pressed(P));

    // Enter the box leaves alone: a press for every reader.
    press(*box, Qt::Key_Return);
    release(*box, Qt::Key_Return);
    tick();
    for (KeyReader* reader : {&own, &plain, &elsewhere})
        EXPECT_TRUE(reader->pressed(vk::Enter));

    // Typed into a window that is gone, then the reader's window made anew: no press.
    typeP(QEvent::KeyPress);
    typeP(QEvent::KeyRelease);
    QWidget fresh;
    typingWindow = &fresh;
    tick();
    EXPECT_FALSE(own.pressed(P));
}

} // namespace

// While another program has the keyboard, the server is watched for the release of a key held
// from the game only while something waits for a key to change (a timer asleep until then);
// readers ask the server themselves when they look.
TEST_F(KeyStateTest, TheServerIsWatchedOnlyWhileSomethingWaitsForAKey) {
    KeySet server;
    keys.setServer([&server] { return std::optional<KeySet>(server); }, true);
    server.set(vk::Space);
    press(game, Qt::Key_Space);
    keys.keyboardLost();
    EXPECT_FALSE(keys.watchingServer()) << "nothing waits";

    QObject sleeper;
    bool woken = false;
    auto wait = QObject::connect(&keys, &KeyState::changed, &sleeper, [&woken] { woken = true; });
    EXPECT_TRUE(keys.watchingServer()) << "a sleeper waits";
    QObject::disconnect(wait);
    keys.watchServer();
    EXPECT_FALSE(keys.watchingServer()) << "the sleeper woke for something else";

    QObject::connect(&keys, &KeyState::changed, &sleeper, [&woken] { woken = true; });
    ASSERT_TRUE(keys.watchingServer());
    server.reset(); // let go in the other program
    keys.watchServer();
    EXPECT_TRUE(woken);
    EXPECT_FALSE(keys.isDown(vk::Space));
    EXPECT_FALSE(keys.watchingServer()) << "no key held";
}
