#include "tests/screens/ScreensFixture.h"

#include "game/frmScorchvale.h"

#include <QLineEdit>

namespace {
using NamePromptTest = ScreensTest;
} // namespace

// Start with an empty box is refused, every tick it counts as pressed, and changes nothing.
TEST_F(NamePromptTest, EmptyNameIsRefused) {
    title().show();
    namePrompt().show();
    EXPECT_TRUE(modSCV.NameFormOpen);
    namePrompt().tmrEnter.fire(); // Start not pressed: nothing
    hold(vk::Enter);
    answers.expect("That isn't a name!", MsgBox::Answer::Ok);
    answers.expect("That isn't a name!", MsgBox::Answer::Ok);
    namePrompt().tmrEnter.fire();
    namePrompt().tmrEnter.fire();
    ASSERT_EQ(answers.shown().size(), 2u);
    EXPECT_EQ(answers.shown()[0].buttons, MsgBox::Buttons::Ok);
    EXPECT_TRUE(answers.shown()[0].title.isEmpty()); // the program's own title
    EXPECT_TRUE(namePrompt().loaded());
    EXPECT_TRUE(modSCV.PlayerName.isEmpty());
    EXPECT_FALSE(frmScorchvale::instance().loaded());
}

// A confirmed name is kept exactly as typed and starts a new game; the menu and the prompt close.
TEST_F(NamePromptTest, StartBeginsANewGameUnderTheTypedName) {
    for (const QString typed : {"Ann", "   ", "Smith, John", " \"Bee\" "}) {
        modSCV = SharedState{};
        modSCV.KeyStart = vk::Enter;
        title().show();
        namePrompt().show();
        ASSERT_NE(namePrompt().txtName(), nullptr);
        EXPECT_TRUE(namePrompt().txtNameText().isEmpty());
        namePrompt().txtName()->setText(typed);
        modSCV.Attack = 9;
        Foreground::setOverride(nullptr); // another window in front: Start counts all the same
        KeyState::instance().tap(vk::Enter);
        namePrompt().tmrEnter.fire();

        const auto& s = modSCV;
        EXPECT_EQ(s.PlayerName, typed);
        EXPECT_FALSE(s.NewGameAllowed);
        EXPECT_EQ(s.Attack, 1);
        EXPECT_EQ(s.HP, 5);
        EXPECT_EQ(s.GunType, "Regular");
        EXPECT_TRUE(frmScorchvale::instance().loaded());
        EXPECT_TRUE(s.GameOpen);
        EXPECT_FALSE(title().loaded() || s.MainMenuOpen);
        EXPECT_FALSE(namePrompt().loaded() || s.NameFormOpen);
        frmScorchvale::instance().unload();
    }
}

// A title menu already gone (left by High Scores meanwhile) stays gone.
TEST_F(NamePromptTest, StartWithTheMenuGoneLeavesItClosed) {
    namePrompt().show();
    namePrompt().setTxtNameText("Ann");
    hold(vk::Enter);
    namePrompt().tmrEnter.fire();
    EXPECT_TRUE(frmScorchvale::instance().loaded());
    EXPECT_FALSE(title().loaded());
}

TEST_F(NamePromptTest, ClosingThePromptClearsItsFlagAndStoresNothing) {
    title().show();
    namePrompt().show();
    namePrompt().setTxtNameText("Ann");
    namePrompt().window()->close();
    EXPECT_FALSE(namePrompt().loaded());
    EXPECT_FALSE(modSCV.NameFormOpen);
    EXPECT_TRUE(modSCV.PlayerName.isEmpty());
    EXPECT_TRUE(title().loaded());
    namePrompt().show(); // a fresh, empty box
    EXPECT_TRUE(namePrompt().txtNameText().isEmpty());
}
