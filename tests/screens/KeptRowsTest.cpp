#include "tests/game/GameFixture.h"
#include "tests/screens/ScreensFixture.h"
#include "tests/support/AsPlayer.h"
#include "tests/support/HostileFiles.h"

#include "platform/AppFolder.h"
#include "platform/PathText.h"
#include "screens/SaveFile.h"
#include "screens/frmLoad.h"

#include <map>

// No row of the table and no saved slot the player had is lost without a word: a file that is
// not as the game writes it is kept as it was in a copy beside it, with its permissions,
// before the game writes over it, and line ends doubled by a copying tool read as one.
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
    return "The high-score file was not as the game writes it: it is kept as it was in " +
           shownPath(copy) + ".";
}

QString keptSaves(const QByteArray& copy) {
    return "The saved games file was not as the game writes it: it is kept as it was in " +
           shownPath(copy) + ".";
}

// Takes every name a copy of the file at `path` could have, with bytes of the player's own.
void takeEveryCopyName(const QString& path) {
    const QString stem = path.chopped(4); // "…/scvhs" of "…/scvhs.txt"
    for (int n = 1; n <= 999; ++n)
        if (!QFileInfo::exists(stem + "-kept-" + QString::number(n) + ".txt"))
            writeBytes(QFile::encodeName(stem + "-kept-" + QString::number(n) + ".txt"),
                       "the player's own " + QByteArray::number(n));
}

mode_t permissions(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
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

// After a game over every row the player had is in the file, or, when the file was not as the
// game writes it (a byte the reader drops, other line ends, more or fewer fields), the old file
// is in a copy beside it, byte for byte, and the player is told where. A file the game wrote
// needs no copy.
TEST_F(KeptTableTest, AGameOverKeepsEveryRowInTheFileOrInACopy) {
    const QList<QByteArray> defaults = defaultValues();
    QList<QByteArray> levelLost = defaults;
    levelLost.removeAt(11);
    QList<QByteArray> notes = defaults;
    notes[0] = "\"Bob\"s notes";
    QList<QByteArray> blanks = defaults;
    blanks[1] = " 50000 ";
    QList<QByteArray> quoted = defaults;
    quoted[0] = "\"Tavish\"";
    struct Case {
        const char* name;
        QByteArray bytes;
        bool copied;
    };
    const Case cases[] = {
        {"as the game writes it", linesOf(defaults), false},
        {"text after a closing quote", linesOf(notes), true},
        {"blanks around a score", linesOf(blanks), true},
        {"a name quoted for nothing", linesOf(quoted), true},
        {"doubled line ends", linesOf(defaults, "\r\r\n"), true},
        {"bare line feeds", linesOf(defaults, "\n"), true},
        {"no line end at the end", linesOf(defaults).chopped(2), true},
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
// a link is left alone and the next number taken. When no copy can be made the old file stays,
// and when every name for one is taken the player is told so, and where.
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
    {
        InjectedFault diskFull([](SafeFile::Step step, const QByteArray& path) {
            return step == SafeFile::Step::Write && path.endsWith("-kept-3.txt") ? ENOSPC : 0;
        });
        gameOver("The high scores could not be saved: " +
                 SafeFile::describe(scoresPath(), {FileState::Unwritable, ENOSPC}) +
                 ". The file is left as it was.");
    }
    EXPECT_EQ(readScores(), odd);
    EXPECT_FALSE(QFileInfo::exists(third));

    takeEveryCopyName(scoresFile());
    const QStringList taken = folderEntries(appFolder());
    gameOver("The high scores could not be saved: the file " + scoresFile() +
             " is not as the game writes it, and no copy of it can be kept: the names "
             "scvhs-kept-1.txt to scvhs-kept-999.txt in the folder " +
             appFolder() + " are all taken. The file is left as it was.");
    EXPECT_EQ(readScores(), odd);
    EXPECT_EQ(folderEntries(appFolder()), taken);
    EXPECT_EQ(bytesOf(appFolder() + "/scvhs-kept-999.txt"), "the player's own 999");
}

// A copy is as private as the file it keeps: it takes the file's permissions, as the rewritten
// file does, and the temporary files of both are their owner's alone until the bytes are in.
TEST_F(KeptTableTest, ACopyHasThePermissionsOfTheFile) {
    const QString copy = appFolder() + "/scvhs-kept-1.txt";
    for (const mode_t mode : {mode_t(0600), mode_t(0664)}) {
        SCOPED_TRACE(mode);
        Form::destroyAll();
        QFile::remove(copy);
        writeScores(linesOf(defaultValues() + ownValues()));
        ASSERT_EQ(::chmod(QFile::encodeName(scoresFile()).constData(), mode), 0);
        modSCV.Score = 12345;
        table().EntersResult = true;
        std::map<QString, mode_t> firstModes; // of each temporary file, as another user sees it
        {
            InjectedFault watch([&](SafeFile::Step step, const QByteArray&) {
                if (step == SafeFile::Step::Permissions)
                    for (const QString& entry : folderEntries(appFolder()))
                        if (entry.contains(".scvtmp."))
                            firstModes.emplace(entry, permissions(appFolder() + '/' + entry));
                return 0;
            });
            table().show();
        }
        answers.expect(keptTable(QFile::encodeName(copy)), MsgBox::Answer::Ok);
        table().Timer1.fire();
        table().unload();
        EXPECT_EQ(firstModes.size(), 2u); // the copy's and the table's
        for (const auto& [temporary, first] : firstModes)
            EXPECT_EQ(first & 077, 0u) << temporary.toStdString();
        EXPECT_EQ(permissions(copy), mode);
        EXPECT_EQ(permissions(scoresFile()), mode);
        EXPECT_EQ(bytesOf(copy), linesOf(defaultValues() + ownValues()));
    }
}

// A table or save file the game may not write over: the file itself is read-only, or its
// folder is. Mode 0 leaves the folder as it is.
struct Refused {
    const char* name;
    mode_t file, folder;
};
const Refused RefusedWrites[] = {
    {"a read-only file", 0444, 0},
    {"a file in a read-only folder", 0644, 0555},
};

// No copy is kept for a write that cannot happen: the game over says why the result could not
// be saved, and the table stays as it was, alone in its folder.
TEST_F(KeptTableTest, NoCopyWhenTheTableCannotBeWritten) {
    const QByteArray odd = linesOf(defaultValues(), "\r\r\n");
    const QByteArray folder = QFile::encodeName(appFolder());
    for (const Refused& c : RefusedWrites) {
        SCOPED_TRACE(c.name);
        Form::destroyAll();
        QFile::remove(appFolder() + "/scvhs-kept-1.txt");
        writeScores(odd);
        ASSERT_EQ(::chmod(QFile::encodeName(scoresFile()).constData(), c.file), 0);
        modSCV.PlayerName = "Ann";
        modSCV.Score = 12345;
        modSCV.Level = 3;
        table().EntersResult = true;
        {
            const AsPlayer player(appFolder());
            if (!player.asPlayer()) {
                GTEST_SKIP() << "the tests cannot run as a player here";
            }
            if (c.folder) {
                ASSERT_EQ(::chmod(folder.constData(), c.folder), 0);
            }
            table().show();
            ::chmod(folder.constData(), 0755);
        }
        answers.expect("The high scores could not be saved: " +
                           SafeFile::describe(scoresPath(), {FileState::Unwritable, EACCES}) +
                           ". The file is left as it was.",
                       MsgBox::Answer::Ok);
        table().Timer1.fire();
        table().unload();
        EXPECT_EQ(readScores(), odd);
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvhs.txt"});
        ASSERT_EQ(::chmod(scoresPath().constData(), 0644), 0);
    }
}

// A save keeps every slot the player had: in the file, or, when the file was not as the game
// writes it, in a copy beside it. Doubled line ends read as one.
TEST_F(KeptSaveTest, ASaveKeepsEverySlotInTheFileOrInACopy) {
    const QList<QByteArray> three = slotValues({"Bo", "Cy", "Di"});
    QList<QByteArray> notes = three;
    notes[0] = "\"Bo\"s best run";
    QList<QByteArray> blanks = three;
    blanks[5] = "10 ";
    struct Case {
        const char* name;
        QByteArray bytes;
        bool copied;
    };
    const Case cases[] = {
        {"as the game writes it", linesOf(three), false},
        {"text after a closing quote", linesOf(notes), true},
        {"a blank after the money", linesOf(blanks), true},
        {"doubled line ends", linesOf(three, "\r\r\n"), true},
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

// When every name for a copy of a save file not as the game writes it is taken, the save is
// not made: the file stays as it was, and the player learns that the names are used up, and
// where.
TEST_F(KeptSaveTest, WhenEveryCopyNameIsTakenTheSaveFileStays) {
    const QByteArray file = SaveFile::path();
    const QByteArray odd = linesOf(slotValues({"Bo", "Cy", "Di"}), "\n");
    writeBytes(file, odd);
    takeEveryCopyName(QFile::decodeName(file));
    const QStringList taken = folderEntries(appFolder());
    modSCV.PlayerName = "Ann";
    game().mnuSave_Click();
    answers.expect(SaveQuestion, MsgBox::Answer::Yes);
    answers.expect("The game could not be saved: the file " + shownPath(file) +
                       " is not as the game writes it, and no copy of it can be kept: the names "
                       "scvsf-kept-1.txt to scvsf-kept-999.txt in the folder " +
                       appFolder() + " are all taken. The saved games are left as they were.",
                   MsgBox::Answer::Ok);
    frmLoad::instance().lblFileName_Click(1);
    EXPECT_EQ(bytesOf(QFile::decodeName(file)), odd);
    EXPECT_EQ(folderEntries(appFolder()), taken);
    EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name: Cy");
    frmLoad::instance().lblOkay_Click();
}

// No copy is kept for a save that cannot happen: the player learns why the game could not be
// saved, and the save file stays as it was, alone in its folder.
TEST_F(KeptSaveTest, NoCopyWhenTheSaveFileCannotBeWritten) {
    const QByteArray file = SaveFile::path();
    const QByteArray odd = linesOf(slotValues({"Bo", "Cy", "Di"}), "\r\r\n");
    const QByteArray folder = QFile::encodeName(appFolder());
    for (const Refused& c : RefusedWrites) {
        SCOPED_TRACE(c.name);
        QFile::remove(appFolder() + "/scvsf-kept-1.txt");
        writeBytes(file, odd);
        ASSERT_EQ(::chmod(file.constData(), c.file), 0);
        modSCV.PlayerName = "Ann";
        game().mnuSave_Click();
        answers.expect(SaveQuestion, MsgBox::Answer::Yes);
        answers.expect("The game could not be saved: " +
                           SafeFile::describe(file, {FileState::Unwritable, EACCES}) +
                           ". The saved games are left as they were.",
                       MsgBox::Answer::Ok);
        {
            const AsPlayer player(appFolder());
            if (!player.asPlayer()) {
                GTEST_SKIP() << "the tests cannot run as a player here";
            }
            if (c.folder) {
                ASSERT_EQ(::chmod(folder.constData(), c.folder), 0);
            }
            frmLoad::instance().lblFileName_Click(1);
            ::chmod(folder.constData(), 0755);
        }
        EXPECT_EQ(bytesOf(QFile::decodeName(file)), odd);
        EXPECT_EQ(folderEntries(appFolder()), QStringList{"scvsf.txt"});
        EXPECT_EQ(frmLoad::instance().lblFileName[1]->Caption, "Name: Cy");
        frmLoad::instance().lblOkay_Click();
        ASSERT_EQ(::chmod(file.constData(), 0644), 0);
    }
}
