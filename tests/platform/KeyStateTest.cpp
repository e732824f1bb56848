#include "platform/KeyState.h"
#include "platform/VirtualKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>

class KeyStateTest : public ::testing::Test {
  protected:
    void SetUp() override { keys.releaseAll(); }
    KeyState& keys = KeyState::instance();
};

// A key counts while down, and once more when it was tapped between two queries.
TEST_F(KeyStateTest, DownNowOrPressedSinceLastQuery) {
    EXPECT_EQ(keys.query(vk::Space), 0);
    keys.setDown(vk::Space, true);
    EXPECT_NE(keys.query(vk::Space), 0);
    EXPECT_NE(keys.query(vk::Space), 0); // held keys act on every query
    keys.setDown(vk::Space, false);
    EXPECT_EQ(keys.query(vk::Space), 0);

    keys.tap(vk::Up);
    EXPECT_EQ(keys.query(vk::Down), 0); // each key keeps its own memory
    EXPECT_NE(keys.query(vk::Up), 0);
    EXPECT_EQ(keys.query(vk::Up), 0);
}

TEST_F(KeyStateTest, OutOfRangeCodesAreNeverDown) {
    keys.setDown(-1, true);
    keys.setDown(1000, true);
    EXPECT_EQ(keys.query(-1), 0);
    EXPECT_EQ(keys.query(1000), 0);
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

// The real keyboard reaches the state through the application-wide filter; auto-repeat
// presses are not new presses.
TEST_F(KeyStateTest, ApplicationFilterFeedsTheState) {
    keys.installOnApplication();
    QWidget target;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_M, {});
    QApplication::sendEvent(&target, &press);
    EXPECT_NE(keys.query(77), 0);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_M, {});
    QApplication::sendEvent(&target, &release);
    EXPECT_EQ(keys.query(77), 0);

    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_N, {}, QString(), true);
    QApplication::sendEvent(&target, &repeat);
    EXPECT_EQ(keys.query(78), 0);
}

// A key whose release went to no window of the game does not stay down for ever.
TEST_F(KeyStateTest, LosingTheKeyboardLetsHeldKeysGo) {
    keys.setDown(vk::Enter, true);
    EXPECT_NE(keys.query(vk::Enter), 0);
    keys.keyboardLost();
    EXPECT_EQ(keys.query(vk::Enter), 0);
}
