#include "tests/game/GameFixture.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/HostileFiles.h"

#include "platform/AppFolder.h"
#include "platform/PathText.h"
#include "screens/SaveFile.h"
#include "screens/frmLoad.h"

// No row of the table and no saved slot the player had is lost without a word: a file that
// does not hold the thirty fields the game writes is kept as it was in a copy beside it before
// the game writes over it, and line ends doubled by a copying tool read as one.
namespace {
using KeptTableTest = ScreensTest;
using KeptSaveTest = GameFixture;

const QString SaveQuestion =
    QStringLiteral("This file will be overwritten! Are you sure you want to save?");

QByteArray linesOf(const QList<QByteArray>& values, const QByteArray& end = "\r\n") {
    QByteArray bytes;
    for (const QByteArray& value : values)
        bytes += value + end;
    return bytes;
}

// A table's thirty values, row by row.
QList<QByteArray> valuesOf(const HighScoreTable& table) {
    QList<QByteArray> values;
    for (const HighScoreEntry& row : table)
        values << row.Name.toUtf8() << row.Score.toUtf8() << row.Level.toUtf8();
    return values;
}

QList<QByteArray> defaultValues() {
    return valuesOf(HighScoreFile::defaultTable());
}

// Ten rows of one's own, scoring below every default row.
QList<QByteArray> ownValues() {
    QList<QByteArray> values;
    for (int i = 1; i <= 10; ++i)
        values << "Own" + QByteArray::number(i) << QByteArray::number(500 - i) << "1";
    return values;
}

QString keptTable(const QByteArray& copy) {
    return "The high-score file held other than the ten rows the game writes: it is kept as it "
           "was in " +
           shownPath(copy) + ".";
}

QString keptSaves(const QByteArray& copy) {
    return "The saved games file held other than the three slots the game writes: it is kept as "
           "it was in " +
           shownPath(copy) + ".";
}

// A saved slot for each name.
QList<QByteArray> slotValues(const QList<QByteArray>& names) {
    QList<QByteArray> values;
    for (const QByteArray& name : names)
        values +=
            QList<QByteArray>{name, "2", "5", "1", "0", "10", "Regular", "Regular", "90", "4"};
    return values;
}
} // namespace

// After a game over every row the player had is in the file, or, when the file held other than
// the thirty fields the game writes, the old file is in a copy beside it, byte for byte, and
// the player is told where. A file the game wrote, or one whose line ends were doubled, is
// written as the game writes it and needs no copy.
TEST_F(KeptTableTest, AGameOverKeepsEveryRowInTheFileOrInACopy) {
    const QList<QByteArray> defaults = defaultValues();
    QList<QByteArray> levelLost = defaults;
    levelLost.removeAt(11);
    struct Case {
        const char* name;
        QByteArray bytes;
        bool copied;
    };
    const Case cases[] = {
        {"as the game writes it", linesOf(defaults), false},
        {"doubled line ends", linesOf(defaults, "\r\r\n"), false},
        {"31 fields: a line added by hand", linesOf(defaults + QList<QByteArray>{"Late"}), true},
        {"60 fields: twenty rows", linesOf(defaults + ownValues()), true},
        {"29 fields: a level line lost", linesOf(levelLost), true},
        {"12 fields: four rows", linesOf(defaults.mid(0, 12)), true},
    };
    // What the game writes for the default table with the new row entered.
    HighScoreTable entered = HighScoreFile::defaultTable();
    HighScoreFile::enter(entered, "Ann", 12345, 3);
    const QByteArray expected = linesOf(valuesOf(entered));
    const QByteArray copy = QFile::encodeName(appFolder() + "/scvhs-kept-1.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form::destroyAll();
        QFile::remove(QFile::decodeName(copy));
        writeScores(c.bytes);
        modSCV.PlayerName = "Ann";
        modSCV.Score = 12345;
        modSCV.Level = 3;
        table().EntersResult = true;
        table().show();
        if (c.copied)
            answers.expect(keptTable(copy), MsgBox::Answer::Ok);
        table().Timer1.fire();
        for (size_t row = 0; row < entered.size() && !c.copied; ++row)
            EXPECT_EQ(table().Rows[row].Name, entered[row].Name) << row;
        table().unload();

        EXPECT_EQ(readScores().count("\r\n"), 30);
        EXPECT_TRUE(readScores().contains("Ann\r\n12345\r\n3\r\n"));
        if (c.copied) {
            EXPECT_EQ(bytesOf(QFile::decodeName(copy)), c.bytes);
            EXPECT_EQ(folderEntries(appFolder()), (QStringList{"scvhs-kept-1.txt", "scvhs.txt"}));
        } else {
            EXPECT_EQ(readScores(), expected);
            EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvhs.txt"});
        }
    }
}

// Viewing the table writes nothing and keeps no copy, whatever the file holds.
TEST_F(KeptTableTest, ViewingAnOddTableWritesNothing) {
    for (const QByteArray& bytes :
         {linesOf(defaultValues(), "\r\r\n"), linesOf(defaultValues() + ownValues())}) {
        writeScores(bytes);
        modSCV.Score = 0;
        table().EntersResult = false;
        table().show();
        table().Timer1.fire();
        table().unload();
        EXPECT_EQ(readScores(), bytes);
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvhs.txt"});
    }
}

// A copy already holding the old bytes is not made again; a name taken by another file or by
// a link is left alone and the next number taken. When no copy can be made the old file stays.
TEST_F(KeptTableTest, ACopyNeverWritesOverAnother) {
    const QByteArray odd = linesOf(defaultValues() + ownValues());
    const QString first = appFolder() + "/scvhs-kept-1.txt";
    const QString second = appFolder() + "/scvhs-kept-2.txt";
    const QString third = appFolder() + "/scvhs-kept-3.txt";
    const auto gameOver = [&](const QString& told) {
        writeScores(odd);
        modSCV.PlayerName = "Ann";
        modSCV.Score = 12345;
        modSCV.Level = 3;
        table().EntersResult = true;
        table().show();
        answers.expect(told, MsgBox::Answer::Ok);
        table().Timer1.fire();
        table().unload();
    };
    writeBytes(QFile::encodeName(first), odd);
    gameOver(keptTable(QFile::encodeName(first)));
    EXPECT_EQ(folderEntries(appFolder()), (QStringList{"scvhs-kept-1.txt", "scvhs.txt"}));

    OutsideFolder outside;
    writeBytes(QFile::encodeName(first), "the player's own notes");
    ASSERT_TRUE(QFile::link(outside.target(), second));
    gameOver(keptTable(QFile::encodeName(third)));
    EXPECT_EQ(bytesOf(first), "the player's own notes");
    EXPECT_TRUE(outside.untouched());
    EXPECT_EQ(bytesOf(third), odd);

    QFile::remove(third);
    InjectedFault diskFull([](SafeFile::Step step, const QByteArray& path) {
        return step == SafeFile::Step::Write && path.endsWith("-kept-3.txt") ? ENOSPC : 0;
    });
    gameOver("The high scores could not be saved: " +
             SafeFile::describe(scoresPath(), {FileState::Unwritable, ENOSPC}) +
             ". The file is left as it was.");
    EXPECT_EQ(readScores(), odd);
    EXPECT_FALSE(QFileInfo::exists(third));
}

// A save keeps every slot the player had: in the file, or, when the file held other than the
// thirty fields the game writes, in a copy beside it. Doubled line ends read as one.
TEST_F(KeptSaveTest, ASaveKeepsEverySlotInTheFileOrInACopy) {
    const QList<QByteArray> three = slotValues({"Bo", "Cy", "Di"});
    struct Case {
        const char* name;
        QByteArray bytes;
        bool copied;
    };
    const Case cases[] = {
        {"as the game writes it", linesOf(three), false},
        {"doubled line ends", linesOf(three, "\r\r\n"), false},
        {"31 fields: a line added by hand", linesOf(three + QList<QByteArray>{"Late"}), true},
        {"60 fields: six slots", linesOf(three + slotValues({"Ed", "Flo", "Gus"})), true},
        {"fewer than 30 fields: one slot", linesOf(three.mid(0, 10)), true},
    };
    const QByteArray file = SaveFile::path();
    const QByteArray copy = AppFolder::file("scvsf-kept-1.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QFile::decodeName(copy));
        writeBytes(file, c.bytes);
        modSCV.PlayerName = "Ann";
        modSCV.Level = 7;
        game().mnuSave_Click();
        EXPECT_EQ(frmLoad::instance().lblFileName[0]->Caption, "Name:Bo");
        if (!c.copied) {
            EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name:Cy");
        }
        answers.expect(SaveQuestion, MsgBox::Answer::Yes);
        if (c.copied)
            answers.expect(keptSaves(copy), MsgBox::Answer::Ok);
        frmLoad::instance().lblFileName_Click(1);
        frmLoad::instance().lblOkay_Click();

        const QByteArray now = bytesOf(QFile::decodeName(file));
        EXPECT_EQ(now.count("\r\n"), 30);
        EXPECT_TRUE(now.contains("\r\nAnn\r\n7\r\n"));
        EXPECT_TRUE(now.startsWith(linesOf(three.mid(0, 10))));
        if (c.copied) {
            EXPECT_EQ(bytesOf(QFile::decodeName(copy)), c.bytes);
        } else {
            EXPECT_TRUE(now.endsWith(linesOf(three.mid(20))));
            EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(copy)));
        }
    }
}
