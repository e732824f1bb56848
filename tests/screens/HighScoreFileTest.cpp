#include "tests/screens/ScreensFixture.h"

#include "platform/TextFile.h"

#include <QFileInfo>
#include <limits>

namespace {
using HighScoreFileTest = ScreensTest;

const HighScoreTable Defaults = HighScoreFile::defaultTable();

QStringList scores(const HighScoreTable& table) {
    QStringList list;
    for (const HighScoreEntry& row : table)
        list << row.Score;
    return list;
}

QStringList names(const HighScoreTable& table) {
    QStringList list;
    for (const HighScoreEntry& row : table)
        list << row.Name;
    return list;
}

// Thirty CR LF lines of a table, as the game writes it.
QByteArray fileOf(const HighScoreTable& table) {
    QByteArray bytes;
    for (const HighScoreEntry& row : table)
        for (const QString& value : {row.Name, row.Score, row.Level})
            bytes += value.toUtf8() + "\r\n";
    return bytes;
}
} // namespace

// A finished game goes in at the first row scoring below it: ties stay above it, and the last
// row drops out.
TEST(HighScoreEnterTest, EntersBelowEveryRowItDoesNotBeat) {
    struct Case {
        const char* name;
        int32_t score;
        std::optional<int> row;
    };
    const Case cases[] = {
        {"above the first row", 60000, 0},
        {"one above the first row", 50001, 0},
        {"a tie with the first row", 50000, 1},
        {"between the rows of 15000 and 10000", 12345, 8},
        {"a tie with the row of 10000", 10000, 9},
        {"between the last two rows", 7500, 9},
        {"a tie with the last row", 5000, std::nullopt},
        {"below every row", 4999, std::nullopt},
        {"nothing scored", 0, std::nullopt},
    };
    for (const Case& c : cases) {
        HighScoreTable table = Defaults;
        EXPECT_EQ(HighScoreFile::enter(table, "New", c.score, 7), c.row) << c.name;
        if (!c.row) {
            EXPECT_EQ(scores(table), scores(Defaults)) << c.name;
            continue;
        }
        const auto r = size_t(*c.row);
        EXPECT_EQ(table[r].Name, "New") << c.name;
        EXPECT_EQ(table[r].Score, QString::number(c.score)) << c.name;
        EXPECT_EQ(table[r].Level, "7") << c.name;
        // The rows above stay; those below move down one, and the old last row is gone.
        for (size_t i = 0; i < r; ++i)
            EXPECT_EQ(table[i].Score, Defaults[i].Score) << c.name;
        for (size_t i = r + 1; i < table.size(); ++i)
            EXPECT_EQ(table[i].Name, Defaults[i - 1].Name) << c.name;
    }
}

TEST(HighScoreEnterTest, EqualRowsAllStayAboveTheNewOne) {
    HighScoreTable table = Defaults;
    for (size_t i = 3; i < 6; ++i)
        table[i].Score = "30000";
    EXPECT_EQ(HighScoreFile::enter(table, "Tied", 30000, 1), 6);
    EXPECT_EQ(table[6].Name, "Tied");
}

TEST(HighScoreNumberTest, OnlyWholeNumbersWithin32BitsCount) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"50000", 50000},
        {" 42 ", 42},
        {"-7", -7},
        {"+8", 8},
        {"2147483647", std::numeric_limits<int32_t>::max()},
        {"-2147483648", std::numeric_limits<int32_t>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"12.5", std::nullopt},
        {"1e5", std::nullopt},
        {"Tavish", std::nullopt},
        {"12 34", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HighScoreFile::wholeNumber(c.text), c.value) << c.text;
}

// The default table is the ten rows, thirty CR LF lines, and reads back unchanged.
TEST_F(HighScoreFileTest, DefaultTableWritesThirtyLinesAndReadsBack) {
    writeDefaultScores();
    const QByteArray bytes = readScores();
    EXPECT_EQ(bytes, fileOf(Defaults));
    EXPECT_EQ(bytes.count("\r\n"), 30);
    EXPECT_TRUE(bytes.startsWith("Tavish\r\n50000\r\n100\r\nOrlo\r\n"));
    EXPECT_TRUE(bytes.endsWith("Enjoy!\r\n5000\r\n10\r\n"));
    const HighScoreTable back = HighScoreFile::read(scoresPath());
    EXPECT_EQ(names(back), names(Defaults));
    EXPECT_EQ(scores(back), scores(Defaults));
}

// The file the build places beside the game is the default table, byte for byte.
TEST_F(HighScoreFileTest, ShippedTableIsTheDefaultTable) {
    const QString shipped =
        QFileInfo(QStringLiteral(__FILE__)).absolutePath() + "/../../assets/data/scvhs.txt";
    QFile file(shipped);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << shipped.toStdString();
    EXPECT_EQ(file.readAll(), fileOf(Defaults));
}

// Any name the prompt accepts comes back whole, and the record keeps its three lines.
TEST_F(HighScoreFileTest, AwkwardNamesReadBackWhole) {
    const QString awkward[] = {
        "Smith, John",
        "\"Quoted\"",
        "say \"hi\", then go",
        "  blanks around  ",
        "   ",
        ",",
        "\"",
        "a,,b",
        "Zoë ★",
        "",
    };
    HighScoreTable table = Defaults;
    for (size_t i = 0; i < table.size(); ++i)
        table[i].Name = awkward[i];
    ASSERT_TRUE(HighScoreFile::write(table, scoresPath()));
    EXPECT_EQ(readScores().count("\r\n"), 30);
    const HighScoreTable back = HighScoreFile::read(scoresPath());
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(back[i].Name, awkward[i]) << i;
        EXPECT_EQ(back[i].Score, Defaults[i].Score) << i;
        EXPECT_EQ(back[i].Level, Defaults[i].Level) << i;
    }
}

// A damaged or missing file never stops the table: it reads what it can, the texts as they
// were (a score that is no number still counts as 0), the rest as empty rows, and writing it
// back gives ten records holding those same texts.
TEST_F(HighScoreFileTest, DamagedFilesReadWhatTheyCanAndWriteBackWhole) {
    struct Case {
        const char* name;
        std::optional<QByteArray> bytes; // nothing: no file at all
        QStringList names, scores;       // of the first rows; the rest are empty
        std::vector<int32_t> values;     // what those scores count as
        bool readable = true;            // junk reads as junk: only its shape is checked
    };
    const Case cases[] = {
        {"missing", std::nullopt, {}, {}, {}},
        {"empty", QByteArray(), {}, {}, {}},
        {"too short", "Ann\r\n300\r\n3\r\nBob\r\n", {"Ann", "Bob"}, {"300", ""}, {300, 0}},
        {"no line end at the end", "Ann\r\n300\r\n3", {"Ann"}, {"300"}, {300}},
        {"LF line ends", "Ann\n300\n3\nBob\n200\n2\n", {"Ann", "Bob"}, {"300", "200"}, {300, 200}},
        {"a word for a score",
         "Ann\r\nlots\r\n3\r\nBob\r\n200\r\n2\r\n",
         {"Ann", "Bob"},
         {"lots", "200"},
         {0, 200}},
        {"a score beyond 32 bits", "Ann\r\n4294967296\r\n3\r\n", {"Ann"}, {"4294967296"}, {0}},
        {"a stray comma shifts the fields",
         "Smith, John\r\n300\r\n3\r\nBob\r\n200\r\n2\r\n",
         {"Smith", "3", "2"},
         {"John", "Bob", ""},
         {0, 0, 0}},
        {"binary junk", QByteArray("\x00\xff\xfe,\x01\r\n\x80\x81\x00", 10), {}, {}, {}, false},
    };
    for (const Case& c : cases) {
        QFile::remove(scoresFile());
        if (c.bytes)
            writeScores(*c.bytes);
        const HighScoreTable table = HighScoreFile::read(scoresPath());
        for (size_t i = 0; i < table.size() && c.readable; ++i) {
            const auto at = qsizetype(i);
            const QString name = at < c.names.size() ? c.names[at] : "";
            const QString score = at < c.scores.size() ? c.scores[at] : "";
            EXPECT_EQ(table[i].Name, name) << c.name << " row " << i;
            EXPECT_EQ(table[i].Score, score) << c.name << " row " << i;
            EXPECT_EQ(HighScoreFile::scoreValue(table[i]), i < c.values.size() ? c.values[i] : 0)
                << c.name << " row " << i;
        }
        ASSERT_TRUE(HighScoreFile::write(table, scoresPath())) << c.name;
        const QByteArray written = readScores();
        EXPECT_EQ(written.count("\r\n"), 30) << c.name;
        EXPECT_TRUE(written.endsWith("\r\n")) << c.name;
        const HighScoreTable again = HighScoreFile::read(scoresPath());
        EXPECT_EQ(fileOf(again), fileOf(table)) << c.name;
    }
}

// A table from an older system, its names in Windows-1252 and a score that is no number,
// comes back from the rewrite byte for byte.
TEST_F(HighScoreFileTest, RowsFromTheFileAreWrittenBackAsTheyWereRead) {
    QByteArray bytes;
    const QByteArray names[] = {"Jos\xe9",
                                "M\xfcller",
                                "\x80uro \x93"
                                "Ace\x94",
                                "Zo\xc3\xab",
                                "\xff\xfe",
                                "plain",
                                "\xc3",
                                "\xed\xa0\x80",
                                "t\xe4"
                                "b",
                                "Enjoy!"};
    for (const QByteArray& name : names)
        bytes += name + "\r\n" + (name == "plain" ? "lots" : "100") + "\r\n7\r\n";
    writeScores(bytes);
    const HighScoreTable table = HighScoreFile::read(scoresPath());
    EXPECT_EQ(table[3].Name, QString::fromUtf8("Zo\xc3\xab"));
    EXPECT_EQ(shownText(table[0].Name), QString::fromUtf8("Jos\xc3\xa9"));
    EXPECT_EQ(shownText(table[2].Name), QString::fromUtf8("\xe2\x82\xacuro \xe2\x80\x9c"
                                                          "Ace\xe2\x80\x9d"));
    EXPECT_EQ(table[5].Score, "lots");
    ASSERT_TRUE(HighScoreFile::write(table, scoresPath()));
    EXPECT_EQ(readScores(), bytes);
}
