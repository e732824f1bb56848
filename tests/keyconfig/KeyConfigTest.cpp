#include "tests/game/GameFixture.h"

#include "keyconfig/KeyNames.h"
#include "keyconfig/frmBSF.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
using KeyConfigTest = GameFixture;
frmBSF& keys() {
    return frmBSF::instance();
}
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
