#include "tests/screens/ScreensFixture.h"

#include "game/frmScorchvale.h"
#include "screens/HighScoreDefaults.h"
#include "sprites/frmPics.h"
#include "tests/media/AudioFixture.h"
#include "tests/support/HostileFiles.h"

namespace {
using HighScoresTableTest = ScreensTest;

// Pixels of `box` where blue outweighs red and green: blue text, whatever lies under it
// (the strips are green and the sky pink).
int bluePixels(const Surface& surface, QRect box) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QRgb p = surface.pixel(x, y);
            count += qBlue(p) > qRed(p) + 8 && qBlue(p) > qGreen(p) + 8;
        }
    return count;
}

// Pixels of `box` that differ from what the scene alone shows there: printed text.
template <class Scene> int printedPixels(const Surface& surface, QRect box, Scene scene) {
    int count = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            count += surface.pixel(x, y) != scene(x, y);
    return count;
}

// A game over: the table enters the finished game.
void finishGame(const QString& name, int32_t score, int16_t level) {
    modSCV.PlayerName = name;
    modSCV.Score = score;
    modSCV.Level = level;
    frmHighScores::instance().EntersResult = true;
}

// After a game the result is entered, the file rewritten, and the title menu closed.
TEST_F(HighScoresTableTest, GameOverEntersTheResultAndRewritesTheFile) {
    writeDefaultScores();
    title().show();
    finishGame("Ann, \"the Bee\"", 12345, 3);
    table().show();

    EXPECT_TRUE(modSCV.HighScoresOpen);
    EXPECT_FALSE(modSCV.NewGameAllowed);
    EXPECT_FALSE(title().loaded());
    EXPECT_EQ(table().Rows[8].Name, "Ann, \"the Bee\"");
    EXPECT_EQ(table().Rows[8].Score, "12345");
    EXPECT_EQ(table().Rows[8].Level, "3");
    EXPECT_EQ(table().Rows[9].Name, "Inc.");

    const HighScoreTable file = HighScoreFile::read(scoresPath());
    EXPECT_EQ(file[8].Name, "Ann, \"the Bee\"");
    EXPECT_EQ(file[9].Score, "10000");
    EXPECT_FALSE(readScores().contains("Enjoy!"));
    EXPECT_EQ(readScores().count("\r\n"), 30);
}

// The thirty lines of a table, CR LF each, from ten rows of name, score and level.
QByteArray tableOf(const std::vector<std::array<const char*, 3>>& rows) {
    QByteArray bytes;
    for (const auto& row : rows)
        for (const char* value : row)
            bytes += QByteArray(value) + "\r\n";
    return bytes;
}

// The default rows under a first row of one's own.
QByteArray defaultsUnder(const char* name, const char* score, const char* level) {
    std::vector<std::array<const char*, 3>> rows = {{name, score, level}};
    for (size_t i = 0; i + 1 < DefaultHighScores.size(); ++i)
        rows.push_back(
            {DefaultHighScores[i].name, DefaultHighScores[i].score, DefaultHighScores[i].level});
    return tableOf(rows);
}
} // namespace

// Opened from the title menu the table enters nothing and writes nothing, whatever the file
// holds: it shows the rows as read and the file stays byte for byte (a missing one, missing).
TEST_F(HighScoresTableTest, FromTheTitleMenuTheFileStaysByteForByte) {
    struct Case {
        const char* name;
        std::optional<QByteArray> file; // nothing: no file
    };
    const std::vector<Case> cases = {
        {"a negative score on top", defaultsUnder("Neg", "-5", "1")},
        {"a huge score", defaultsUnder("Big", "99999999999999999999", "3")},
        {"a score that is no number", defaultsUnder("Word", "lots", "x")},
        {"a fractional score", defaultsUnder("Half", "12.5", "1.5")},
        {"empty scores and levels", defaultsUnder("Blank", "", "")},
        {"every score negative", tableOf(std::vector<std::array<const char*, 3>>(
                                     10, std::array<const char*, 3>{"Low", "-1", "-1"}))},
        {"a short file", QByteArray("Ann\r\n-3\r\n")},
        {"line feeds, commas, blanks", QByteArray("A,-1, 2\nB\n\n  -2  \n")},
        {"an empty file", QByteArray()},
        {"no file", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form::destroyAll();
        QFile::remove(scoresFile());
        if (c.file)
            writeScores(*c.file);
        const HighScoreTable asRead = HighScoreFile::read(scoresPath());

        openTitle();
        pressOnTitle(vk::Down);
        pressOnTitle(vk::Down);
        pressOnTitle(vk::Enter);
        ASSERT_TRUE(table().loaded());
        for (size_t row = 0; row < asRead.size(); ++row) {
            EXPECT_EQ(table().Rows[row].Name, asRead[row].Name) << row;
            EXPECT_EQ(table().Rows[row].Score, asRead[row].Score) << row;
            EXPECT_EQ(table().Rows[row].Level, asRead[row].Level) << row;
        }
        table().Timer1.fire();
        table().lblOkay_Click();
        EXPECT_EQ(QFileInfo::exists(scoresFile()), c.file.has_value());
        EXPECT_EQ(readScores(), c.file.value_or(QByteArray()));
        EXPECT_EQ(folderEntries(appFolder()), c.file ? QStringList{"scvhs.txt"} : QStringList{});
    }
}

// After a game only the finished game's row goes in, also with a score of 0 above a negative
// row; a game that scores above no row leaves the file byte for byte.
TEST_F(HighScoresTableTest, AfterAGameOnlyItsRowIsEntered) {
    writeScores(defaultsUnder("Neg", "-5", "1"));
    finishGame("Zed", 0, 2);
    table().show();
    EXPECT_EQ(table().Rows[0].Name, "Zed");
    EXPECT_EQ(table().Rows[0].Score, "0");
    EXPECT_EQ(table().Rows[1].Name, "Neg");
    EXPECT_EQ(table().Rows[9].Name, "Quorrix");
    table().unload();
    const HighScoreTable file = HighScoreFile::read(scoresPath());
    EXPECT_EQ(file[0].Name, "Zed");
    EXPECT_EQ(file[1].Score, "-5");
    EXPECT_EQ(file[9].Name, "Quorrix");
    EXPECT_FALSE(readScores().contains("10000")); // the old last row is gone

    // Line feeds only and a blank after a score: a rewrite would change the bytes.
    const QByteArray odd = defaultsUnder("Top", "60000 ", "9").replace("\r\n", "\n");
    writeScores(odd);
    finishGame("Low", 1, 1);
    table().show();
    table().Timer1.fire();
    table().unload();
    EXPECT_EQ(readScores(), odd);
}

// The first row holding the current score pulses through six blues, one step a tick; a tie
// lights the older row, not the new one below it.
TEST_F(HighScoresTableTest, HighlightCyclesOnTheFirstRowWithTheScore) {
    writeDefaultScores();
    finishGame("Tie", 30000, 6);
    table().show();
    ASSERT_EQ(table().Rows[5].Name, "Tie");
    const QColor cycle[] = {{192, 192, 255}, {128, 128, 255}, {0, 0, 255},    {0, 0, 192},
                            {0, 0, 128},     {0, 0, 64},      {192, 192, 255}};
    for (const QColor& colour : cycle) {
        table().Timer1.fire();
        for (size_t row = 0; row < 10; ++row) {
            const QColor expected = row == 4 ? colour : QColor(0, 0, 0);
            EXPECT_EQ(table().lblName[row].ForeColor, expected) << row;
            EXPECT_EQ(table().lblScore[row].ForeColor, expected) << row;
            EXPECT_EQ(table().lbllevel[row].ForeColor, expected) << row;
        }
        // Only the lit row prints in blue.
        for (int row = 0; row < 10; ++row) {
            const int blue = bluePixels(table().image, QRect(0, 40 * (row + 1), 320, 16));
            if (row == 4)
                EXPECT_GT(blue, 20) << colour.name().toStdString();
            else
                EXPECT_EQ(blue, 0) << row;
        }
    }
}

TEST_F(HighScoresTableTest, StripsDriftAndGrow) {
    writeDefaultScores();
    table().show();
    const auto& t = table();
    EXPECT_EQ(t.Strip1.X, (std::vector<int32_t>{-244, 236}));
    EXPECT_EQ(std::make_tuple(t.Strip1.Y, t.Strip2.Y, t.Strip3.Y), std::make_tuple(0, 156, 315));
    for (int tick = 1; tick <= 58; ++tick)
        table().Timer1.fire();
    EXPECT_EQ(t.Strip1.Count, 2);
    table().Timer1.fire(); // 59
    EXPECT_EQ(t.Strip1.X, (std::vector<int32_t>{-480, 0, 480}));
    EXPECT_EQ(t.Strip3.X, t.Strip1.X);
    EXPECT_EQ(t.Strip2.Count, 2);
    table().Timer1.fire(); // 60
    EXPECT_EQ(t.Strip1.X[2], 476);
    table().Timer1.fire(); // 61
    EXPECT_EQ(t.Strip2.X, (std::vector<int32_t>{0, 480, -480}));
    EXPECT_EQ(t.Strip2.Count, 3);
}

// Left open a quarter of an hour, each strip still gains one tile per 120 ticks, none astray.
TEST_F(HighScoresTableTest, StripsKeepGoingWhileTheTableStaysOpen) {
    writeDefaultScores();
    table().show();
    const int ticks = 9000;
    for (int tick = 0; tick < ticks; ++tick)
        table().Timer1.fire();
    EXPECT_EQ(table().Strip1.Count, 2 + (ticks - 59) / 120 + 1);
    EXPECT_EQ(table().Strip2.Count, 2 + (ticks - 61) / 120 + 1);
    EXPECT_EQ(table().Strip1.X.back(), 480 - 4 * ((ticks - 59) % 120));
    const Surface& strip = frmPics::instance().pic("imgBG2");
    const int x0 = table().Strip1.X[0];
    for (int x = 0; x < 328; ++x)
        ASSERT_EQ(table().image.pixel(x, 30), strip.pixel(((x - x0) % 480 + 480) % 480, 30)) << x;
}

// The tick draws the strips, the blue headings, the rows and "Okay"; the strips leave no seam.
TEST_F(HighScoresTableTest, TickDrawsTheWholeTable) {
    writeDefaultScores();
    table().show();
    // The first print: the rows only, on the window's plain face.
    const Surface& image = table().image;
    const QRgb face = image.pixel(310, 20);
    const auto plain = [face](int, int) { return face; };
    EXPECT_EQ(printedPixels(image, QRect(0, 0, 328, 38), plain), 0); // no headings yet
    EXPECT_GT(printedPixels(image, QRect(0, 40, 100, 16), plain), 20);
    EXPECT_EQ(printedPixels(image, table().lblOkay.Box, plain), 0);

    auto& pics = frmPics::instance();
    const Surface& strip = pics.pic("imgBG2");
    for (int tick = 1; tick <= 70; ++tick) {
        table().Timer1.fire();
        // Every column of the middle strip's clear band shows the picture: no dark seam.
        const int x0 = table().Strip2.X[0];
        for (int x = 0; x < 328; x += 1) {
            const int sx = ((x - x0) % 480 + 480) % 480;
            ASSERT_EQ(image.pixel(x, 190), strip.pixel(sx, 34)) << "tick " << tick << " x " << x;
        }
    }
    EXPECT_GT(bluePixels(image, QRect(0, 8, 320, 16)), 60); // the three headings
    const int bottomX = table().Strip3.X[0];
    const auto bottomStrip = [&](int x, int y) {
        return strip.pixel(((x - bottomX) % 480 + 480) % 480, y - table().Strip3.Y);
    };
    EXPECT_GT(printedPixels(image, table().lblOkay.Box, bottomStrip), 20);
    EXPECT_EQ(printedPixels(image, QRect(200, 440, 100, 17), bottomStrip), 0);
}

TEST_F(HighScoresTableTest, OkayLeadsBackToTheTitleMenu) {
    const QString path = appFolder() + "/hs.wav";
    QFile music(path);
    ASSERT_TRUE(music.open(QIODevice::WriteOnly));
    music.write(tinyWav(3000));
    music.close();
    modSCV.PathHighScores = path;
    writeDefaultScores();

    table().show();
    EXPECT_EQ(modSCV.SndHighScores.Status(), "playing");
    table().Form_Click(10, 445); // beside the label
    EXPECT_TRUE(table().loaded());
    table().Form_Click(150, 448);
    EXPECT_FALSE(table().loaded());
    EXPECT_FALSE(modSCV.HighScoresOpen);
    EXPECT_EQ(modSCV.SndHighScores.Status(), "");
    EXPECT_TRUE(title().loaded());
    EXPECT_TRUE(modSCV.MainMenuOpen);
    EXPECT_TRUE(modSCV.NewGameAllowed);
}

TEST_F(HighScoresTableTest, EveryTickClosesTheTitleMenuAndTheGame) {
    writeDefaultScores();
    table().show();
    title().show();
    frmScorchvale::instance().show();
    table().Timer1.fire();
    EXPECT_FALSE(title().loaded());
    EXPECT_FALSE(frmScorchvale::instance().loaded());
    EXPECT_FALSE(modSCV.MainMenuOpen || modSCV.GameOpen);
}

// Without a file, or with a damaged one, the table still opens and leaves a whole file; the
// damaged one is kept as it was beside it.
TEST_F(HighScoresTableTest, MissingOrDamagedFileStillOpens) {
    const QString copy = appFolder() + "/scvhs-kept-1.txt";
    for (const std::optional<QByteArray>& bytes :
         {std::optional<QByteArray>(), std::optional<QByteArray>("Ann\r\n1e99\r\n,,,\r\n\x01")}) {
        QFile::remove(scoresFile());
        if (bytes)
            writeScores(*bytes);
        finishGame("Bob", 700, 2);
        table().show();
        if (bytes)
            answers.expect("The high-score file was not as the game writes it: it is kept as it "
                           "was in " +
                               copy + ".",
                           MsgBox::Answer::Ok);
        table().Timer1.fire();
        EXPECT_EQ(bytesOf(copy), bytes.value_or(QByteArray()));
        EXPECT_EQ(table().Rows[0].Name, "Bob");
        EXPECT_EQ(readScores().count("\r\n"), 30);
        EXPECT_EQ(table().lblScore[0].ForeColor, QColor(192, 192, 255));
        table().unload();
    }
}
