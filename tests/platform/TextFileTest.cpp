#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {
std::vector<QString> allFields(const QByteArray& bytes) {
    FieldReader reader(bytes);
    std::vector<QString> fields;
    while (!reader.atEnd())
        fields.push_back(reader.next());
    return fields;
}
} // namespace

TEST(FieldReader, SplitsAtCommasAndLineEnds) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<QString> fields;
    };
    const std::vector<Case> cases = {
        {"one line", "Yes\r\n", {"Yes"}},
        {"no final line end", "Yes", {"Yes"}},
        {"two lines", "Yes\r\nNo\r\n", {"Yes", "No"}},
        {"bare line feeds", "a\nb\n", {"a", "b"}},
        {"comma on a line", "Yes,Yes\r\n", {"Yes", "Yes"}},
        {"blanks dropped", "  Anna , 500 \r\n", {"Anna", "500"}},
        {"empty line is one empty field", "\r\nx\r\n", {"", "x"}},
        {"trailing comma", "a,\r\nb", {"a", "", "b"}},
        {"quoted comma", "\"Smith, J\",7\r\n", {"Smith, J", "7"}},
        {"quoted quote", "\"say \"\"hi\"\"\"\r\n", {"say \"hi\""}},
        {"quoted keeps blanks", "\" x \"\r\n", {" x "}},
        {"junk after quote dropped", "\"a\"b,c\r\n", {"a", "c"}},
        {"unterminated quote ends at line end", "\"abc\r\nd\r\n", {"abc", "d"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allFields(c.bytes), c.fields) << c.name;
}

TEST(FieldReader, MissingFileIsNoReader) {
    EXPECT_FALSE(FieldReader::open(QDir::temp().filePath("scv-no-such-file.txt")).has_value());
}

TEST(FieldReader, ReadingPastTheEndGivesEmptyFields) {
    FieldReader reader(QByteArray("a"));
    EXPECT_EQ(reader.next(), "a");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(reader.next(), "");
}

// Random bytes, long lines and binary junk never crash the reader and it always advances.
TEST(FieldReader, SurvivesRandomBytes) {
    std::mt19937 rng(7);
    for (int round = 0; round < 500; ++round) {
        QByteArray bytes;
        const int size = static_cast<int>(rng() % 400);
        const char alphabet[] = {'"', ',', '\r', '\n', ' ', 'a', '\0', '\xff', '1'};
        for (int i = 0; i < size; ++i)
            bytes.append(rng() % 3 == 0 ? alphabet[rng() % sizeof alphabet] : char(rng()));
        FieldReader reader(bytes);
        int fields = 0;
        while (!reader.atEnd() && fields <= size + 1) {
            reader.next();
            ++fields;
        }
        EXPECT_TRUE(reader.atEnd()) << "round " << round;
    }
    QByteArray longLine(1 << 20, 'x');
    EXPECT_EQ(allFields(longLine).front().size(), longLine.size());
}

TEST(LineWriter, AwkwardTextsReadBackWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    const QStringList values = {"plain", "Smith, J", "\"quoted\"", " blank ", "", "a\"b,c"};
    LineWriter writer;
    for (const QString& v : values)
        writer.line(LineWriter::field(v) + ",12");
    ASSERT_TRUE(writer.writeTo(path));
    auto reader = FieldReader::open(path);
    ASSERT_TRUE(reader);
    for (const QString& v : values) {
        EXPECT_EQ(reader->next(), v);
        EXPECT_EQ(reader->next(), "12");
    }
    EXPECT_TRUE(reader->atEnd());
}

TEST(LineWriter, WritesCrLfAndReplacesTheWholeFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.txt");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("a much longer old content that must vanish\r\n");
    }
    LineWriter writer;
    writer.line("No");
    ASSERT_TRUE(writer.writeTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("No\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.txt"});
}

TEST(LineWriter, UnwritableFolderFailsAndLeavesNothing) {
    LineWriter writer;
    writer.line("x");
    EXPECT_FALSE(writer.writeTo("/nonexistent-folder/scv/t.txt"));
}
