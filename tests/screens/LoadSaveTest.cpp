#include "tests/game/GameFixture.h"

#include "platform/AppFolder.h"
#include "screens/frmLoad.h"
#include "screens/frmMainForm.h"

#include <QFile>

namespace {
class LoadSaveTest : public GameFixture {
  protected:
    QString path() const { return AppFolder::file("scvsf.txt"); }
    void writeFile(const QByteArray& bytes) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile() {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    frmLoad& dialog() { return frmLoad::instance(); }
    QString caption(int i) { return dialog().lblFileName[static_cast<size_t>(i)]->Caption; }
    const QString newFile = "------------New file------------";
};

QByteArray slot(const char* name, int level, int maxHP, int attack, int def, int money,
                const char* gun, const char* shot, int score, int lives) {
    return QByteArray(name) + "\r\n" + QByteArray::number(level) + "\r\n" +
           QByteArray::number(maxHP) + "\r\n" + QByteArray::number(attack) + "\r\n" +
           QByteArray::number(def) + "\r\n" + QByteArray::number(money) + "\r\n" + gun + "\r\n" +
           shot + "\r\n" + QByteArray::number(score) + "\r\n" + QByteArray::number(lives) + "\r\n";
}
const QByteArray emptySlot = QByteArray("\r\n").repeated(10);
} // namespace

TEST_F(LoadSaveTest, EmptyFileShowsThreeNewFilesAndLoadClicksDoNothing) {
    writeFile("");
    game().mnuLoad_Click();
    EXPECT_TRUE(modSCV.LoadFormOpen);
    EXPECT_TRUE(dialog().lblcancel.Visible);
    EXPECT_FALSE(dialog().lblOkay.Visible);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(caption(i), newFile);
        dialog().lblFileName_Click(i); // no message box
    }
    dialog().lblcancel_Click();
    EXPECT_TRUE(frmMainForm::instance().loaded());
    EXPECT_FALSE(dialog().loaded());
    EXPECT_FALSE(modSCV.LoadFormOpen);
}

TEST_F(LoadSaveTest, SavingASlotWritesItBetweenEmptyOnes) {
    writeFile("");
    auto& s = modSCV;
    s.PlayerName = "Ann";
    s.Level = 3;
    s.MaxHP = 7;
    s.HP = 2;
    s.Attack = 4;
    s.Def = 1;
    s.Money = 250;
    s.GunType = "Ninja";
    s.ShotType = "Mega";
    s.Score = 1234;
    s.Lives = 2;
    game().mnuSave_Click();
    EXPECT_TRUE(dialog().lblOkay.Visible);
    answers.expect("This file will be overwritten! Are you sure you want to save?",
                   MsgBox::Answer::Yes);
    dialog().lblFileName_Click(1);
    EXPECT_EQ(readFile(),
              emptySlot + slot("Ann", 3, 7, 4, 1, 250, "Ninja", "Mega", 1234, 2) + emptySlot);
    EXPECT_EQ(caption(1), "Name: Ann");
    EXPECT_EQ(caption(0), newFile);
    dialog().lblOkay_Click();
    EXPECT_TRUE(s.GameOpen);
    EXPECT_TRUE(game().visible());
    EXPECT_FALSE(game().tmrMoves.Enabled()); // the focus watch restarts it
}

TEST_F(LoadSaveTest, SaveAnsweredNoStillRelabelsWithABlank) {
    const QByteArray bytes =
        slot("Bo", 2, 5, 1, 0, 10, "Regular", "Regular", 90, 4) + emptySlot + emptySlot;
    writeFile(bytes);
    game().mnuSave_Click();
    EXPECT_EQ(caption(0), "Name:Bo");
    answers.expect("This file will be overwritten! Are you sure you want to save?",
                   MsgBox::Answer::No);
    dialog().lblFileName_Click(2);
    EXPECT_EQ(readFile(), bytes);
    EXPECT_EQ(caption(0), "Name: Bo");
    EXPECT_EQ(caption(2), newFile);
}

TEST_F(LoadSaveTest, LoadingASlotStartsAFreshGameWithTheSlotsProgress) {
    writeFile(emptySlot + slot("Cy", 5, 9, 3, 2, 777, "Shocker", "Giga", 4321, 3) + emptySlot);
    tick(30);
    game().mnuLoad_Click();
    EXPECT_FALSE(game().loaded());
    answers.expect("Do you wish to load this file?", MsgBox::Answer::Yes);
    dialog().lblFileName_Click(1);
    const auto& s = modSCV;
    EXPECT_TRUE(game().loaded());
    EXPECT_FALSE(dialog().loaded());
    EXPECT_EQ(s.PlayerName, "Cy");
    EXPECT_EQ(s.Level, 5);
    EXPECT_EQ(s.MaxHP, 9);
    EXPECT_EQ(s.HP, 9);
    EXPECT_EQ(s.Money, 777);
    EXPECT_EQ(s.GunType, "Shocker");
    EXPECT_EQ(s.Score, 4321);
    EXPECT_EQ(s.Lives, 3);
    EXPECT_EQ(s.TankMaxHP, 100); // not in a slot: the new game's
    EXPECT_EQ(s.ExtraLifeStep, 1000);
    EXPECT_EQ(s.TickCycle, 0);
}

// Damaged slots load what makes sense: numbers saturate, junk keeps the new-game value,
// and a name with a comma comes back whole.
TEST_F(LoadSaveTest, DamagedSlotsLoadSafely) {
    writeFile("\"Smith, J\"\r\nabc\r\n99999\r\n-5.5\r\n\r\n99999999999\r\nNinja\r\nOmega\r\n"
              "12.5\r\n3\r\nextra,fields,beyond,thirty\r\n" +
              QByteArray("x\r\n").repeated(40));
    game().mnuLoad_Click();
    answers.expect("Do you wish to load this file?", MsgBox::Answer::Yes);
    dialog().lblFileName_Click(0);
    const auto& s = modSCV;
    EXPECT_EQ(s.PlayerName, "Smith, J");
    EXPECT_EQ(s.Level, 1);
    EXPECT_EQ(s.MaxHP, 32767);
    EXPECT_EQ(s.Attack, -6);
    EXPECT_EQ(s.Def, 0);
    EXPECT_EQ(s.Money, 2147483647);
    EXPECT_EQ(s.Score, 12);
}

TEST_F(LoadSaveTest, MissingFileReadsAsEmptySlotsAndSavingCreatesIt) {
    game().mnuSave_Click();
    EXPECT_EQ(caption(0), newFile);
    modSCV.PlayerName = "Di, the \"Ace\"";
    answers.expect("This file will be overwritten! Are you sure you want to save?",
                   MsgBox::Answer::Yes);
    dialog().lblFileName_Click(0);
    EXPECT_EQ(caption(0), "Name: Di, the \"Ace\"");
    EXPECT_EQ(readFile().count('\n'), 30);
}

// The dialog's timer closes the title menu, and then sleeps until a window loads: with nothing
// to close it does not wake the program every millisecond. A title menu that loads while the
// dialog is open wakes it, and its next tick closes the menu again.
TEST_F(LoadSaveTest, DialogClosesTheTitleMenuAndSleepsTillAWindowLoads) {
    Timer& timer = dialog().Timer1;
    frmMainForm::instance().show();
    modSCV.LoadMode = true;
    dialog().show();
    ASSERT_TRUE(timer.ticking());
    timer.fire();
    EXPECT_FALSE(frmMainForm::instance().loaded());
    EXPECT_TRUE(timer.Enabled());
    EXPECT_FALSE(timer.ticking()) << "nothing left to close";

    frmMainForm::instance().show();
    EXPECT_TRUE(timer.ticking()) << "the title menu loaded";
    timer.fire();
    EXPECT_FALSE(frmMainForm::instance().loaded());
    EXPECT_FALSE(timer.ticking());
}

// The window frame's close button: while saving it goes back to the game as "Okay" does, so
// the game is neither left hidden nor ended by the exit watchdog; while loading it only closes
// the dialog, and with no other window open the watchdog may end the program.
TEST_F(LoadSaveTest, TheCloseButtonReturnsToTheGameOnlyWhileSaving) {
    writeFile("");
    auto& s = modSCV;
    game().mnuSave_Click();
    ASSERT_FALSE(game().visible());
    ASSERT_FALSE(s.GameOpen);
    dialog().window()->close();
    EXPECT_FALSE(dialog().loaded());
    EXPECT_FALSE(s.LoadFormOpen);
    EXPECT_TRUE(s.GameOpen);
    EXPECT_TRUE(game().visible());
    EXPECT_FALSE(game().tmrMoves.Enabled()) << "frozen until the game is in front again";
    game().tmrBGmusic.fire(); // the music keeper's focus watch, the game window in front
    EXPECT_TRUE(game().tmrMoves.Enabled());

    game().mnuLoad_Click();
    ASSERT_TRUE(dialog().loaded());
    dialog().window()->close();
    EXPECT_FALSE(dialog().loaded());
    EXPECT_FALSE(s.LoadFormOpen);
    EXPECT_FALSE(game().loaded());
    EXPECT_FALSE(s.GameOpen);
    EXPECT_FALSE(frmMainForm::instance().loaded());
}
