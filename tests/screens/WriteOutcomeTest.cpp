#include "tests/game/GameFixture.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/HostileFiles.h"

#include "platform/AppFolder.h"
#include "screens/SaveFile.h"
#include "screens/frmLoad.h"
#include "screens/frmOptions.h"

// What the player is told is what became of the file: written but maybe not lasting (the
// folder's sync failed after the rename, or the folder could not be opened for it), or not
// written at all (the file-size limit).
namespace {
using OutcomeGameTest = GameFixture;
using OutcomeTableTest = ScreensTest;

const QString SaveQuestion =
    QStringLiteral("This file will be overwritten! Are you sure you want to save?");
const QString ResetQuestion =
    QStringLiteral("Are you sure you want to reset the high scores? There is no way to undo this!");

QString describe(const QByteArray& path, FileState state, int error) {
    return SafeFile::describe(path, {state, error});
}

// A file of exactly the largest size the game reads, `rest` after its first line: a plain
// field of quotes, which the game reads as it is but writes quoted, each quote doubled.
QByteArray atTheSizeLimit(const QByteArray& rest) {
    const qsizetype quotes = SafeFile::TextCap - rest.size() - 3;
    return "a" + QByteArray(quotes, '"') + "\r\n" + rest;
}

QByteArray threeSlots() {
    QByteArray three;
    for (const char* name : {"Bo", "Cy", "Di"})
        three +=
            QByteArray(name) + "\r\n2\r\n5\r\n1\r\n0\r\n10\r\nRegular\r\nRegular\r\n90\r\n4\r\n";
    return three;
}
} // namespace

// A save whose folder sync fails is in the file: the slot shows and keeps the new game, and
// the player learns the disk may not have made it last.
TEST_F(OutcomeGameTest, ASaveThatMayNotLastIsKeptAndTold) {
    const QByteArray file = SaveFile::path();
    writeBytes(file, threeSlots());
    modSCV.PlayerName = "Ann";
    modSCV.Level = 7;
    game().mnuSave_Click();
    InjectedFault fault(SafeFile::Step::SyncFolder, EIO);
    answers.expect(SaveQuestion, MsgBox::Answer::Yes);
    answers.expect("The game was saved: " + describe(file, FileState::Unsynced, EIO) + ".",
                   MsgBox::Answer::Ok);
    frmLoad::instance().lblFileName_Click(1);
    EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name: Ann");
    EXPECT_EQ(modSCV.SaveName[1], "Ann");
    EXPECT_EQ(modSCV.SaveLevel[1], "7");
    EXPECT_TRUE(bytesOf(file).contains("\r\nAnn\r\n7\r\n"));
    EXPECT_TRUE(bytesOf(file).startsWith("Bo\r\n"));
    frmLoad::instance().lblOkay_Click();
}

// The reset likewise: the default table is in the file, and the message says it may not last.
TEST_F(OutcomeGameTest, AResetThatMayNotLastSaysSo) {
    const QByteArray file = HighScoreFile::path();
    writeBytes(file, "Ann\r\n99999\r\n9\r\n");
    InjectedFault fault(SafeFile::Step::SyncFolder, EIO);
    answers.expect(ResetQuestion, MsgBox::Answer::Yes);
    answers.expect("High scores have been reset: " + describe(file, FileState::Unsynced, EIO) + ".",
                   MsgBox::Answer::Ok);
    frmOptions::instance().cmdReset_Click();
    EXPECT_EQ(HighScoreFile::read(file)[0].Name, "Tavish");
}

// A reset in a folder that cannot be opened to sync it is told as one that may not last, never
// as plainly done nor as an error of the disk; the default table is in the file.
TEST_F(OutcomeGameTest, AResetInAFolderThatCannotBeOpenedSaysSo) {
    const QByteArray file = HighScoreFile::path();
    writeBytes(file, "Ann\r\n99999\r\n9\r\n");
    answers.expect(ResetQuestion, MsgBox::Answer::Yes);
    answers.expect("High scores have been reset: the file " + QFile::decodeName(file) +
                       " was written, but its folder could not be opened to make it last (too "
                       "many open files).",
                   MsgBox::Answer::Ok);
    {
        NoDescriptorForTheFolder noDescriptor;
        frmOptions::instance().cmdReset_Click();
    }
    EXPECT_EQ(HighScoreFile::read(file)[0].Name, "Tavish");
}

// A save file read fine at the size limit whose rewrite would be over it (quotes doubled): the
// player learns that the new save file would be too large, not that the one read is. It is
// kept in a copy as any file not as the game writes it, and stays as it was.
TEST_F(OutcomeGameTest, ASaveTooLargeToWriteIsToldSo) {
    const QByteArray file = SaveFile::path();
    const QByteArray copy = AppFolder::file("scvsf-kept-1.txt");
    const QByteArray bytes = atTheSizeLimit(threeSlots().mid(4)); // in place of "Bo"
    ASSERT_EQ(bytes.size(), SafeFile::TextCap);
    writeBytes(file, bytes);
    modSCV.PlayerName = "Ann";
    game().mnuSave_Click();
    answers.expect(SaveQuestion, MsgBox::Answer::Yes);
    answers.expect("The saved games file was not as the game writes it: it is kept as it was in " +
                       QFile::decodeName(copy) +
                       ". The game could not be saved: the new saved games would be too large to "
                       "write to the file " +
                       QFile::decodeName(file) + ". The saved games are left as they were.",
                   MsgBox::Answer::Ok);
    frmLoad::instance().lblFileName_Click(1);
    EXPECT_EQ(bytesOf(file), bytes);
    EXPECT_EQ(bytesOf(copy), bytes);
    EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name: Cy");
    frmLoad::instance().lblOkay_Click();
}

// A save over the file-size limit fails like one on a full disk: the old slots stay byte for
// byte, the player is told why, and the game goes on.
TEST_F(OutcomeGameTest, ASaveOverTheFileSizeLimitIsTold) {
    const QByteArray file = SaveFile::path();
    writeBytes(file, threeSlots());
    modSCV.PlayerName = "Ann";
    game().mnuSave_Click();
    answers.expect(SaveQuestion, MsgBox::Answer::Yes);
    answers.expect("The game could not be saved: " + describe(file, FileState::Unwritable, EFBIG) +
                       ". The saved games are left as they were.",
                   MsgBox::Answer::Ok);
    {
        FileSizeLimit limit(100);
        frmLoad::instance().lblFileName_Click(1);
    }
    EXPECT_EQ(bytesOf(file), threeSlots());
    EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name: Cy");
    EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvsf.txt"});
    frmLoad::instance().lblOkay_Click();
    EXPECT_TRUE(game().visible());
}

// After a game whose table may not last (the folder's sync failed, or the folder could not be
// opened for it: one the game may write to but not list), the new row is in the file and on
// the screen, and the player is told which.
TEST_F(OutcomeTableTest, ATableThatMayNotLastKeepsTheNewRow) {
    struct Case {
        SafeFile::Step step;
        int error;
        QString why;
    };
    const Case cases[] = {
        {SafeFile::Step::SyncFolder, EIO,
         "the disk reported an error making it last (input/output error)"},
        {SafeFile::Step::OpenFolder, EACCES,
         "its folder could not be opened to make it last (a folder the game may write to but "
         "not list)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why.toStdString());
        writeDefaultScores();
        modSCV.PlayerName = "Ann";
        modSCV.Score = 12345;
        modSCV.Level = 3;
        InjectedFault fault(c.step, c.error);
        table().EntersResult = true;
        table().show();
        EXPECT_EQ(table().Rows[8].Name, "Ann");
        answers.expect("The high scores were saved: the file " + scoresFile() + " was written, " +
                           "but " + c.why + ".",
                       MsgBox::Answer::Ok);
        table().Timer1.fire();
        EXPECT_EQ(HighScoreFile::read(scoresPath())[8].Name, "Ann");
        table().unload();
    }
}

// A table read fine at the size limit whose rewrite after a game would be over it (quotes
// doubled): the player learns that the new table would be too large, not that the one read
// is. It is kept in a copy as any file not as the game writes it, and stays as it was.
TEST_F(OutcomeTableTest, ATableTooLargeToWriteIsToldSo) {
    QByteArray rest;
    for (const HighScoreEntry& row : HighScoreFile::defaultTable())
        rest +=
            row.Name.toUtf8() + "\r\n" + row.Score.toUtf8() + "\r\n" + row.Level.toUtf8() + "\r\n";
    const QByteArray bytes = atTheSizeLimit(rest.mid(rest.indexOf("\r\n") + 2));
    ASSERT_EQ(bytes.size(), SafeFile::TextCap);
    writeScores(bytes);
    const QString copy = appFolder() + "/scvhs-kept-1.txt";
    modSCV.PlayerName = "Ann";
    modSCV.Score = 12345;
    modSCV.Level = 3;
    table().EntersResult = true;
    table().show();
    answers.expect("The high-score file was not as the game writes it: it is kept as it was in " +
                       copy +
                       ". The high scores could not be saved: the new table would be too large "
                       "to write to the file " +
                       scoresFile() + ". The file is left as it was.",
                   MsgBox::Answer::Ok);
    table().Timer1.fire();
    table().unload();
    EXPECT_EQ(readScores(), bytes);
    EXPECT_EQ(bytesOf(copy), bytes);
}
