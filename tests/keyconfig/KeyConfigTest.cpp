#include "tests/game/GameFixture.h"

#include "keyconfig/KeyNames.h"
#include "keyconfig/frmBSF.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
using KeyConfigTest = GameFixture;
frmBSF& keys() {
    return frmBSF::instance();
}
constexpr int Start = 10, Select = 11;
} // namespace

TEST_F(KeyConfigTest, OpensWithTheCurrentBindingsInEveryList) {
    modSCV.KeyLeft = 65;
    game().mnuButtonConfig_Click();
    EXPECT_FALSE(game().tmrMoves.Enabled());
    EXPECT_TRUE(modSCV.ButtonConfigOpen);
    const char* shown[] = {"SpaceBar", "M",         "N", "O",          "P",     "Q",
                           "UpArrow",  "DownArrow", "A", "RightArrow", "Enter", "Shift"};
    for (int i = 0; i < frmBSF::ButtonCount; ++i) {
        EXPECT_EQ(keys().combo(i)->count(), 54);
        EXPECT_EQ(keys().combo(i)->currentText(), shown[i]) << i;
    }
    EXPECT_EQ(keys().combo(0)->itemText(50), "UpArrow");
    EXPECT_EQ(keys().combo(0)->itemText(53), "LeftArrow");
}

TEST_F(KeyConfigTest, OkStoresExactNamesOnlyAndResumesWithTheVolley) {
    game().mnuButtonConfig_Click();
    game().tmrTankShot.setTag("1");
    keys().combo(0)->setCurrentIndex(38);    // "Enter" for fire
    keys().combo(10)->setEditText("enter");  // not a name: Start keeps its key
    keys().combo(11)->setEditText("Enter "); // nothing trimmed
    keys().cmdSave_Click();
    EXPECT_EQ(modSCV.KeyA, 13);
    EXPECT_EQ(modSCV.KeyStart, 13);
    EXPECT_EQ(modSCV.KeySelect, 16);
    EXPECT_FALSE(modSCV.ButtonConfigOpen);
    EXPECT_FALSE(keys().visible());
    EXPECT_TRUE(keys().loaded());
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().tmrTankShot.Enabled());
    // Shown again: the same texts, and the lists are not filled twice.
    keys().show();
    EXPECT_EQ(keys().combo(10)->currentText(), "enter");
    EXPECT_EQ(keys().combo(3)->count(), 54);
    EXPECT_FALSE(modSCV.ButtonConfigOpen);
}

TEST_F(KeyConfigTest, ClosingDiscardsChoicesAndResumesUnlessPaused) {
    game().mnuButtonConfig_Click();
    keys().combo(6)->setCurrentIndex(0);
    game().lblPause.Visible = true;
    keys().unload();
    EXPECT_EQ(modSCV.KeyUp, 38);
    EXPECT_FALSE(game().tmrMoves.Enabled());
    EXPECT_FALSE(modSCV.ButtonConfigOpen);
    game().lblPause.Visible = false;
    game().mnuButtonConfig_Click();
    keys().unload();
    EXPECT_TRUE(game().tmrMoves.Enabled());
}

TEST_F(KeyConfigTest, OkUnderThePauseMenuRunsTheTickUnderIt) {
    game().lblPause.Visible = true;
    game().tmrPause.setEnabled(true);
    game().mnuButtonConfig_Click();
    keys().cmdSave_Click();
    EXPECT_TRUE(game().tmrMoves.Enabled());
    EXPECT_TRUE(game().lblPause.Visible);
    EXPECT_TRUE(game().tmrPause.Enabled());
}

// Every list shows the same 54 names, always: Enter after a typed text adds nothing to it.
TEST_F(KeyConfigTest, TypedTextNeverJoinsTheList) {
    game().mnuButtonConfig_Click();
    for (const int index : {10, 11}) {
        QComboBox* box = keys().combo(index);
        ASSERT_TRUE(box->isEditable()) << index;
        box->lineEdit()->setText("foo");
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box->lineEdit(), &enter);
        EXPECT_EQ(box->currentText(), "foo") << index;
    }
    for (int i = 0; i < frmBSF::ButtonCount; ++i) {
        ASSERT_EQ(keys().combo(i)->count(), 54) << i;
        for (int row = 0; row < 54; ++row)
            EXPECT_EQ(keys().combo(i)->itemText(row), KeyNameTable[size_t(row)].name) << i;
    }
}

// The note over the lists is centred and wrapped by design, so it stays so at every load.
TEST_F(KeyConfigTest, TheNoteIsCentredAtEveryLoad) {
    for (int round = 0; round < 2; ++round) {
        keys().unload();
        keys().show();
        const Label* note = nullptr;
        for (const Label* label : keys().labels())
            if (label->Name == "LabelInfo")
                note = label;
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->Alignment, Qt::AlignHCenter);
        EXPECT_EQ(note->Box, QRect(32, 8, 473, 33));
        EXPECT_FALSE(note->AutoSize);
    }
}

// A typed name binds only when it is a key name character for character: typed text is kept as
// typed, whether the player ends it with Return, leaves the box with Tab or clicks Ok, and the
// next opening shows it again. Choosing a name from the list binds it as ever.
TEST_F(KeyConfigTest, TypedTextStaysAsTypedAndBindsOnlyAnExactName) {
    enum class Finish { Return, Tab, None };
    struct Case {
        int box;
        const char* typed; // nullptr: the Down arrow picks the next name of the list
        Finish finish;
        int16_t bound;     // the binding after Ok
        const char* shown; // the box's text at the next opening
    };
    const Case cases[] = {
        {Start, "tab", Finish::Return, 13, "tab"},
        {Start, "enter", Finish::Tab, 13, "enter"},
        {Start, "Enter ", Finish::Return, 13, "Enter "},
        {Select, "enter", Finish::None, 16, "enter"},
        {Select, "spacebar", Finish::Return, 16, "spacebar"},
        {Start, "Tab", Finish::Return, 9, "Tab"},
        {Select, "Z", Finish::None, 90, "Z"},
        {Start, nullptr, Finish::None, 9, "Tab"}, // Enter's neighbour in the list
    };
    for (const Case& c : cases) {
        const std::string name = c.typed ? c.typed : "Down arrow";
        setDefaultKeyBindings(modSCV);
        keys().unload();
        game().mnuButtonConfig_Click();
        QWidget* window = keys().window();
        window->activateWindow();
        QApplication::processEvents();
        if (QApplication::activeWindow() != window)
            GTEST_SKIP() << "this platform moves no keyboard focus";
        QComboBox* box = keys().combo(c.box);
        box->setFocus();
        if (c.typed) {
            QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box->lineEdit(), QString::fromLatin1(c.typed));
        } else {
            QTest::keyClick(box->lineEdit(), Qt::Key_Down);
        }
        if (c.finish == Finish::Return)
            QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        else if (c.finish == Finish::Tab)
            QTest::keyClick(box->lineEdit(), Qt::Key_Tab);
        EXPECT_EQ(box->currentText().toStdString(), c.shown) << name;
        QTest::mouseClick(window->findChild<QPushButton*>("cmdSave"), Qt::LeftButton);
        ASSERT_FALSE(keys().visible()) << name;
        EXPECT_EQ(c.box == Start ? modSCV.KeyStart : modSCV.KeySelect, c.bound) << name;
        EXPECT_EQ(c.box == Start ? modSCV.KeySelect : modSCV.KeyStart, c.box == Start ? 16 : 13)
            << name << ": the other box keeps its key";
        game().mnuButtonConfig_Click();
        EXPECT_EQ(keys().combo(c.box)->currentText().toStdString(), c.shown) << name;
        EXPECT_EQ(keys().combo(c.box)->count(), 54) << name;
    }
}
