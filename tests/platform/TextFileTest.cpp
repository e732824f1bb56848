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
        {"doubled line ends", "a\r\r\nb\r\r\n", {"a", "b"}},
        {"CRs before a line feed", "a\r\r\r\n\r\r\nb", {"a", "", "b"}},
        {"a CR alone ends a line", "a\rb\r\rc", {"a", "b", "", "c"}},
        {"a quote cut by doubled line ends", "\"a\r\r\nb", {"a", "b"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allFields(c.bytes), c.fields) << c.name;
        EXPECT_EQ(FieldReader::count(c.bytes), qsizetype(c.fields.size())) << c.name;
    }
}

// The work of a reading grows in step with the file, whatever its bytes: twice the bytes, at
// most twice the looks at them. A file of CRs alone once made each CR look over every CR after
// it, and a megabyte of them held the start up for many minutes.
TEST(FieldReader, WorkGrowsInStepWithTheFile) {
    const auto looks = [](const QByteArray& bytes) {
        FieldReader reader(bytes);
        qsizetype fields = 0;
        for (; !reader.atEnd(); ++fields)
            reader.next();
        return std::pair(reader.looks(), fields);
    };
    struct Case {
        const char* name;
        QByteArray repeated;
        qsizetype fieldsEach; // fields per repetition
    };
    const Case cases[] = {
        {"CRs", "\r", 1},          {"LFs", "\n", 1},
        {"CR CR LF", "\r\r\n", 1}, {"CR LF", "\r\n", 1},
        {"commas", ",", 1},        {"ordinary lines", "Tavish\r\n50000\r\n100\r\n", 3},
        {"quoted CRs", "\"\r", 1}, {"blanks and CRs", " \r", 1},
    };
    constexpr qsizetype Times = 1 << 14;
    for (const Case& c : cases) {
        const auto [once, fields] = looks(c.repeated.repeated(Times));
        const auto [twice, twiceFields] = looks(c.repeated.repeated(2 * Times));
        EXPECT_EQ(fields, c.fieldsEach * Times) << c.name;
        EXPECT_EQ(twiceFields, 2 * c.fieldsEach * Times) << c.name;
        EXPECT_LE(twice, 2 * once + 8) << c.name << ": " << once << " looks, then " << twice;
    }
}

TEST(FieldReader, MissingFileIsNoReader) {
    EXPECT_FALSE(FieldReader::open(QFile::encodeName(QDir::temp().filePath("scv-no-such-file.txt")))
                     .has_value());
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
    const QByteArray path = QFile::encodeName(dir.filePath("t.txt"));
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
    ASSERT_TRUE(writer.writeTo(QFile::encodeName(path)));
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

// Any bytes at all, valid UTF-8 or not, come back from the text exactly as they were read.
TEST(FieldText, AnyBytesComeBackExactly) {
    std::mt19937 rng(13);
    for (int round = 0; round < 2000; ++round) {
        QByteArray bytes;
        const int size = static_cast<int>(rng() % 40);
        for (int i = 0; i < size; ++i)
            bytes.append(rng() % 4 == 0 ? char(0xC0 | (rng() % 64)) : char(rng()));
        EXPECT_EQ(bytesFromText(textFromBytes(bytes)), bytes) << bytes.toHex().toStdString();
    }
    const QByteArray named[] = {
        "Jos\xe9",  "\x80\x81\x8d\xff", "Zo\xc3\xab \xe2\x98\x85", "\xf0\x9f\x90\x9d bee",
        "\xc0\xaf", "\xed\xa0\x80",     "\xf4\x90\x80\x80",        "\xe2\x82"};
    for (const QByteArray& bytes : named)
        EXPECT_EQ(bytesFromText(textFromBytes(bytes)), bytes) << bytes.toHex().toStdString();
    // Valid UTF-8 is the text itself; other bytes show as the Windows-1252 letters they were.
    EXPECT_EQ(textFromBytes("Zo\xc3\xab \xe2\x98\x85"),
              QString::fromUtf8("Zo\xc3\xab \xe2\x98\x85"));
    EXPECT_EQ(shownText(textFromBytes("Jos\xe9 \x80\x93")),
              QString::fromUtf8("Jos\xc3\xa9 \xe2\x82\xac\xe2\x80\x9c"));
    EXPECT_EQ(bytesFromText(QString::fromUtf8("Zo\xc3\xab")), QByteArray("Zo\xc3\xab"));
}

// A file is as the game writes it only when reading it and writing what was read gives back
// every byte: anything the reader drops or changes makes it another file.
TEST(LineWriter, AsWrittenIsWhatWritesBackByteForByte) {
    struct Case {
        const char* name;
        QByteArray bytes;
        bool asWritten;
    };
    const Case cases[] = {
        {"as the game writes it", "Ann\r\n500\r\n3\r\n", true},
        {"quoted where it must be", "\"Smith, J\"\r\n\"say \"\"hi\"\"\"\r\n\" x \"\r\n", true},
        {"empty values", "\r\n\r\n\r\n", true},
        {"bytes that are not UTF-8", "Jos\xe9\r\n\x80\xff\r\n3\r\n", true},
        {"text after a closing quote", "\"Bob\"s notes\r\n500\r\n3\r\n", false},
        {"a quote in a plain value", "Bob\"s\r\n500\r\n3\r\n", false},
        {"quoted for nothing", "\"Ann\"\r\n500\r\n3\r\n", false},
        {"blanks around a value", "Ann \r\n 500\r\n3\r\n", false},
        {"two values on a line", "Ann,500\r\n3\r\n", false},
        {"bare line feeds", "Ann\n500\n3\n", false},
        {"doubled line ends", "Ann\r\r\n500\r\r\n3\r\r\n", false},
        {"a CR alone", "Ann\r500\r\n3\r\n", false},
        {"no line end at the end", "Ann\r\n500\r\n3", false},
        {"a value more", "Ann\r\n500\r\n3\r\nx\r\n", false},
        {"an empty line more", "Ann\r\n500\r\n3\r\n\r\n", false},
        {"a value less", "Ann\r\n500\r\n", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineWriter::asWritten(c.bytes, 3), c.asWritten) << c.name;
}

// Whatever a value holds (commas, quotes, blanks, line breaks, any bytes), what the game writes
// for it is as the game writes it: a file the game wrote never needs a copy.
TEST(LineWriter, WhatTheGameWritesIsAsWritten) {
    std::mt19937 rng(29);
    const char alphabet[] = {'"', ',', '\r', '\n', ' ', '\t', 'a', '\xe9', '\xc3', '\xa9'};
    for (int round = 0; round < 2000; ++round) {
        QByteArray value;
        for (int i = int(rng() % 12); i > 0; --i)
            value.append(alphabet[rng() % sizeof alphabet]);
        const QByteArray line = bytesFromText(LineWriter::field(textFromBytes(value))) + "\r\n";
        EXPECT_TRUE(LineWriter::asWritten(line + line, 2)) << value.toHex().toStdString();
    }
}

// A value is quoted only when the reader would not give it back plainly. A line break cannot
// stand in a value: it goes, and the rest is written as any text.
TEST(LineWriter, QuotesOnlyWhatNeedsIt) {
    struct Case {
        QString value;
        QString field;
    };
    const Case cases[] = {
        {"Ann", "Ann"},
        {"", ""},
        {QString::fromUtf8("Ann\xc2\xa0"), QString::fromUtf8("Ann\xc2\xa0")},
        {" Ann", "\" Ann\""},
        {"Ann\t", "\"Ann\t\""},
        {"A,B", "\"A,B\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"Ann\r\nLee", "AnnLee"},
        {" Ann\n", "\" Ann\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineWriter::field(c.value), c.field) << c.value.toStdString();
        FieldReader reader(bytesFromText(LineWriter::field(c.value)));
        EXPECT_EQ(reader.next(), QString(c.value).remove('\r').remove('\n'))
            << c.value.toStdString();
    }
}
