#include "tests/support/HostileFiles.h"
#include "tests/game/GameFixture.h"
#include "tests/screens/ScreensFixture.h"

#include "platform/AppFolder.h"
#include "platform/TextFile.h"
#include "screens/SaveFile.h"
#include "screens/frmLoad.h"
#include "screens/frmOptions.h"

namespace {
using HostileTableTest = ScreensTest;
using HostileSaveTest = GameFixture;

const QString Kept = QStringLiteral(". The table is shown, but the game leaves the file as it is.");
const QString NotSaved = QStringLiteral(". The file is left as it was.");
const QString SaveQuestion =
    QStringLiteral("This file will be overwritten! Are you sure you want to save?");
const QString NewFile = QStringLiteral("------------New file------------");

QString describe(const QString& path, FileState state, int error = 0) {
    return SafeFile::describe(QFile::encodeName(path), {state, error});
}

// Thirty lines of a table, CR LF each.
QByteArray tableBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += bytesFromText(line) + "\r\n";
    return bytes;
}

// A game over: the table enters the finished game.
void finishGame(int32_t score) {
    modSCV.PlayerName = "Ann";
    modSCV.Score = score;
    modSCV.Level = 4;
    frmHighScores::instance().EntersResult = true;
}

// The title menu's "High Scores": the table only shows the file.
void viewFromTitle() {
    modSCV.Score = 0;
    frmHighScores::instance().EntersResult = false;
}
} // namespace

// A link or a special file in place of the table: the table shows the defaults with the new
// result, the player is told, and neither the name nor what a link points at is touched. A
// view that loses nothing is told once a run; a result that cannot be kept, every time.
TEST_F(HostileTableTest, AnUnusableTableIsShownButNeverWrittenOver) {
    for (const Hostile kind : hostileKinds()) {
        SCOPED_TRACE(hostileName(kind));
        Form::destroyAll();
        OutsideFolder outside;
        ASSERT_TRUE(makeHostile(kind, scoresFile(), outside));
        const mode_t type = nameType(scoresFile());
        const FileState state =
            kind == Hostile::Oversized ? FileState::TooLarge : FileState::NotPlain;
        const QString told =
            "The high scores cannot be kept: " + describe(scoresFile(), state) + Kept;

        finishGame(12345);
        table().show();
        EXPECT_EQ(table().Rows[0].Name, "Tavish");
        EXPECT_EQ(table().Rows[8].Name, "Ann");
        answers.expect(told, MsgBox::Answer::Ok);
        table().Timer1.fire(); // told over the table, at its first tick
        table().Timer1.fire();
        table().lblOkay_Click();

        viewFromTitle();
        table().show();
        table().Timer1.fire(); // told already: no box
        table().lblOkay_Click();

        finishGame(60000);
        table().show();
        EXPECT_EQ(table().Rows[0].Name, "Ann");
        answers.expect(told, MsgBox::Answer::Ok);
        table().Timer1.fire();
        table().unload();

        EXPECT_EQ(nameType(scoresFile()), type);
        EXPECT_TRUE(outside.untouched());
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvhs.txt"});
    }
}

// A full disk, a read-only folder or an unreadable table: the file stays byte for byte and the
// player learns why the result was not saved. A mere view writes nothing, so it tells nothing.
TEST_F(HostileTableTest, AFailedWriteOrReadKeepsTheOldTable) {
    using Step = SafeFile::Step;
    struct Case {
        const char* name;
        Step step;
        int error;
        QString told; // after the game over; the view from the title tells nothing
    };
    const QString file = scoresFile();
    const Case cases[] = {
        {"disk full", Step::Write, ENOSPC,
         "The high scores could not be saved: " + describe(file, FileState::Unwritable, ENOSPC) +
             NotSaved},
        {"read-only folder", Step::Create, EROFS,
         "The high scores could not be saved: " + describe(file, FileState::Unwritable, EROFS) +
             NotSaved},
        {"unreadable table", Step::Open, EACCES,
         "The high scores cannot be kept: " + describe(file, FileState::Unreadable, EACCES) + Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form::destroyAll();
        writeDefaultScores();
        const QByteArray before = readScores();
        InjectedFault fault(c.step, c.error);

        viewFromTitle();
        table().show();
        if (c.step == Step::Open)
            answers.expect(c.told, MsgBox::Answer::Ok); // the first view of the run
        table().Timer1.fire();
        table().lblOkay_Click();
        EXPECT_EQ(readScores(), before);

        finishGame(12345);
        table().show();
        EXPECT_EQ(table().Rows[8].Name, "Ann"); // the result shows, with the message
        answers.expect(c.told, MsgBox::Answer::Ok);
        table().Timer1.fire();
        table().unload();
        EXPECT_EQ(readScores(), before);
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvhs.txt"});
    }
}

// The rewrite gives back the texts that were read: a table shifted by a line keeps its names
// as names, and a view from the title menu leaves it byte for byte.
TEST_F(HostileTableTest, AShiftedTableKeepsItsTexts) {
    QStringList lines;
    for (const HighScoreEntry& row : HighScoreFile::defaultTable())
        lines << row.Name << row.Score << row.Level;
    lines.removeFirst();
    lines << "";
    const QByteArray shifted = tableBytes(lines);
    writeScores(shifted);
    table().show();
    table().Timer1.fire();
    EXPECT_EQ(table().Rows[0].Name, "50000");
    EXPECT_EQ(table().Rows[0].Score, "100");
    EXPECT_EQ(table().Rows[0].Level, "Orlo");
    EXPECT_EQ(table().Rows[1].Score, "90");
    EXPECT_EQ(readScores(), shifted);
}

// A very long name is drawn only as far as it can show: the picture is the same as with a
// name cut at the window's edge, and the name stays whole in memory and in the file.
TEST_F(HostileTableTest, AVeryLongNameDrawsOnlyWhatShows) {
    QStringList lines;
    for (const HighScoreEntry& row : HighScoreFile::defaultTable())
        lines << row.Name << row.Score << row.Level;
    const QString longName = QString("Wide").repeated(50000);
    lines[0] = longName;
    const QByteArray bytes = tableBytes(lines);
    writeScores(bytes);
    table().show();
    ASSERT_EQ(table().Rows[0].Name, longName);
    const HighScoreEntry shown = table().shownRow(table().Rows[0]);
    EXPECT_LT(shown.Name.size(), 200);
    EXPECT_EQ(shown.Score, "50000");

    // The same window with the name cut where the shown text ends looks the same.
    Surface full(328, 474), cut(328, 474);
    full.print(0, 40, longName, Qt::black, 8.25);
    cut.print(0, 40, shown.Name, Qt::black, 8.25);
    EXPECT_EQ(full.image(), cut.image());

    table().Timer1.fire();
    table().unload();
    EXPECT_EQ(readScores(), bytes);
}

// The reset never writes through a link or over a special file, and a full disk keeps the
// old table; either way the player is told, never "High scores have been reset.".
TEST_F(HostileSaveTest, AResetThatCannotWriteSaysSo) {
    const QString file = AppFolder::file("scvhs.txt");
    const QString question =
        "Are you sure you want to reset the high scores? There is no way to undo this!";
    for (const Hostile kind : {Hostile::LinkOutside, Hostile::DanglingLink, Hostile::Fifo}) {
        SCOPED_TRACE(hostileName(kind));
        OutsideFolder outside;
        ASSERT_TRUE(makeHostile(kind, file, outside));
        answers.expect(question, MsgBox::Answer::Yes);
        answers.expect(
            "The high scores could not be reset: " + describe(file, FileState::NotPlain) + NotSaved,
            MsgBox::Answer::Ok);
        frmOptions::instance().cmdReset_Click();
        EXPECT_TRUE(outside.untouched());
        EXPECT_NE(nameType(file), mode_t(S_IFREG));
    }
    QFile::remove(file);
    const QByteArray mine = "Ann\r\n99999\r\n9\r\n";
    {
        QFile table(file);
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write(mine);
    }
    InjectedFault fault(SafeFile::Step::Write, ENOSPC);
    answers.expect(question, MsgBox::Answer::Yes);
    answers.expect("The high scores could not be reset: " +
                       describe(file, FileState::Unwritable, ENOSPC) + NotSaved,
                   MsgBox::Answer::Ok);
    frmOptions::instance().cmdReset_Click();
    EXPECT_EQ(bytesOf(file), mine);
}

// A save file that is a link or a special file: the dialog says so when it first opens in a
// run, every save to it fails with a message, and nothing is written anywhere.
TEST_F(HostileSaveTest, AnUnusableSaveFileIsToldAndNeverWritten) {
    const QString file = SaveFile::path();
    for (const Hostile kind : hostileKinds()) {
        SCOPED_TRACE(hostileName(kind));
        OutsideFolder outside;
        ASSERT_TRUE(makeHostile(kind, file, outside));
        const mode_t type = nameType(file);
        const QString why =
            describe(file, kind == Hostile::Oversized ? FileState::TooLarge : FileState::NotPlain);
        modSCV.PlayerName = "Ann";

        game().mnuSave_Click();
        if (kind == hostileKinds().front()) // told once a run, when the dialog shows
            answers.expect("The saved games cannot be read: " + why +
                               ". The game leaves the file as it is.",
                           MsgBox::Answer::Ok);
        frmLoad::instance().Timer1.fire();
        for (int round = 0; round < 2; ++round) {
            answers.expect(SaveQuestion, MsgBox::Answer::Yes);
            answers.expect("The game could not be saved: " + why +
                               ". The saved games are left as they were.",
                           MsgBox::Answer::Ok);
            frmLoad::instance().lblFileName_Click(0);
            EXPECT_EQ(frmLoad::instance().lblFileName[0]->Caption, NewFile);
        }
        frmLoad::instance().lblOkay_Click();
        EXPECT_EQ(nameType(file), type);
        EXPECT_TRUE(outside.untouched());
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvsf.txt"});
    }
}

// A full disk, a read-only folder or an unreadable save file: all three slots stay byte for
// byte, the player is told, and the slot shows what the file still holds.
TEST_F(HostileSaveTest, AFailedSaveKeepsEverySlot) {
    using Step = SafeFile::Step;
    const QString file = SaveFile::path();
    QByteArray three;
    for (const char* name : {"Bo", "Cy", "Di"})
        three +=
            QByteArray(name) + "\r\n2\r\n5\r\n1\r\n0\r\n10\r\nRegular\r\nRegular\r\n90\r\n4\r\n";
    struct Case {
        const char* name;
        Step step;
        int error;
        QString told;
    };
    const Case cases[] = {
        {"disk full", Step::Write, ENOSPC,
         "The game could not be saved: " + describe(file, FileState::Unwritable, ENOSPC)},
        {"read-only folder", Step::Create, EACCES,
         "The game could not be saved: " + describe(file, FileState::Unwritable, EACCES)},
        {"sync fails", Step::Sync, EIO,
         "The game could not be saved: " + describe(file, FileState::Unwritable, EIO)},
        {"unreadable file", Step::Read, EIO,
         "The game could not be saved: " + describe(file, FileState::Unreadable, EIO)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile save(file);
            ASSERT_TRUE(save.open(QIODevice::WriteOnly));
            save.write(three);
        }
        modSCV.PlayerName = "Ann";
        game().mnuSave_Click();
        EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name:Cy");
        InjectedFault fault(c.step, c.error);
        answers.expect(SaveQuestion, MsgBox::Answer::Yes);
        answers.expect(c.told + ". The saved games are left as they were.", MsgBox::Answer::Ok);
        frmLoad::instance().lblFileName_Click(1);
        EXPECT_EQ(bytesOf(file), three);
        EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name: Cy");
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvsf.txt"});
        frmLoad::instance().lblOkay_Click();
    }
}

// A save into a fresh, empty file that fails leaves the slot empty, not showing a game that
// was never saved.
TEST_F(HostileSaveTest, AFailedFirstSaveLeavesTheSlotEmpty) {
    {
        QFile save(SaveFile::path());
        ASSERT_TRUE(save.open(QIODevice::WriteOnly));
    }
    modSCV.PlayerName = "Ann";
    game().mnuSave_Click();
    InjectedFault fault(SafeFile::Step::Write, ENOSPC);
    answers.expect(SaveQuestion, MsgBox::Answer::Yes);
    answers.expect("The game could not be saved: " +
                       describe(SaveFile::path(), FileState::Unwritable, ENOSPC) +
                       ". The saved games are left as they were.",
                   MsgBox::Answer::Ok);
    frmLoad::instance().lblFileName_Click(2);
    EXPECT_EQ(frmLoad::instance().lblFileName[2]->Caption, NewFile);
    EXPECT_TRUE(SaveFile::slotEmpty(2));
    EXPECT_EQ(bytesOf(SaveFile::path()), QByteArray());
}
