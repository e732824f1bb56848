/*
 * Reads, ranks and writes the ten-row high-score table. read turns the file's fields into rows
 * three at a time. enter places a score by comparing each row's scoreValue, which rests on
 * wholeNumber. write and writeKeeping turn the rows back into one field per line through
 * LineWriter. Texts stay as read; only enter makes new ones.
 */
#include "screens/HighScoreFile.h"

#include "platform/AppFolder.h"
#include "platform/PathText.h"
#include "platform/TextFile.h"
#include "screens/HighScoreDefaults.h"

#include <algorithm>
#include <limits>

namespace HighScoreFile {

namespace {
constexpr int FieldsPerRow = 3;
// Thirty fields: three per row times the rows of HighScoreTable, so it follows the array's size.
constexpr int FieldsInFile = FieldsPerRow * int(std::tuple_size_v<HighScoreTable>);
} // namespace

QByteArray path() {
    return AppFolder::file("scvhs.txt");
}

HighScoreTable defaultTable() {
    HighScoreTable table;
    for (size_t i = 0; i < table.size(); ++i) {
        const HighScoreRow& row = DefaultHighScores[i];
        table[i] = {QString::fromLatin1(row.name), QString::fromLatin1(row.score),
                    QString::fromLatin1(row.level)};
    }
    return table;
}

HighScoreTable read(const QByteArray& path, FileResult* result) {
    FileRead file = SafeFile::read(path, SafeFile::TextCap);
    if (result)
        *result = file.result;
    // A file that is there but unusable gives the defaults. A missing one falls through with no
    // reader and so gives ten empty rows.
    if (!file.result && file.result.state != FileState::Missing)
        return defaultTable();
    HighScoreTable table;
    std::optional<FieldReader> reader;
    if (file.result)
        reader.emplace(std::move(file.bytes));
    // Field n (from 0) belongs to row n / 3: name, score and level in turn. Fields past the
    // tenth row, which a stray comma in the file can push there, are not part of the table.
    for (int n = 0; reader && !reader->atEnd() && n < FieldsInFile; ++n) {
        // For example, field 7 lands in row 2 (7 / 3) as its score (7 % 3 = 1).
        HighScoreEntry& row = table[size_t(n / FieldsPerRow)];
        const QString field = reader->next();
        switch (n % FieldsPerRow) {
        case 0:
            row.Name = field;
            break;
        case 1:
            row.Score = field;
            break;
        default:
            row.Level = field;
            break;
        }
    }
    return table;
}

std::optional<int32_t> wholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    // Only an optional leading sign and then ASCII digits pass, so "12.5", "1e3" or "1 000" hold
    // no number before toLongLong sees them.
    const bool digitsOnly =
        !trimmed.isEmpty() &&
        std::all_of(trimmed.begin() + (trimmed.front() == '-' || trimmed.front() == '+'),
                    trimmed.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    if (!digitsOnly)
        return std::nullopt;
    bool ok = false;
    // A lone "-" passes the digit check over an empty range but fails here. 3000000000 converts,
    // but the 32-bit range test turns it away.
    const qlonglong value = trimmed.toLongLong(&ok);
    if (!ok || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

int32_t scoreValue(const HighScoreEntry& row) {
    return wholeNumber(row.Score).value_or(0);
}

std::optional<int> enter(HighScoreTable& table, const QString& name, int32_t score, int16_t level) {
    // The test is strictly below, so with rows 500, 400, 400, 300 a new 400 goes in at index 3,
    // under both equal rows.
    const auto below = std::find_if(table.begin(), table.end(), [score](const HighScoreEntry& row) {
        return scoreValue(row) < score;
    });
    if (below == table.end())
        return std::nullopt;
    // Moves the rows from the found one down by one, overwriting the last row; the found slot is
    // then refilled.
    std::move_backward(below, table.end() - 1, table.end());
    *below = {name, QString::number(score), QString::number(level)};
    return int(below - table.begin());
}

namespace {
LineWriter linesOf(const HighScoreTable& table) {
    LineWriter writer;
    // Thirty lines, each row's name, score and level in turn: the order read expects.
    for (const HighScoreEntry& row : table)
        for (const QString* value : {&row.Name, &row.Score, &row.Level})
            writer.line(LineWriter::field(*value));
    return writer;
}
} // namespace

FileResult write(const HighScoreTable& table, const QByteArray& path) {
    return linesOf(table).writeTo(path);
}

FileResult writeKeeping(const HighScoreTable& table, const QByteArray& path, QByteArray* keptAs) {
    return linesOf(table).writeKeeping(path, keptAs);
}

QString describe(const QByteArray& path, const FileResult& result) {
    if (result.state == FileState::TooLargeToWrite)
        return QStringLiteral("the new table would be too large to write to the file %1")
            .arg(shownPath(path));
    return SafeFile::describe(path, result);
}

} // namespace HighScoreFile
