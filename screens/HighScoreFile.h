#pragma once

#include "platform/SafeFile.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// One row of the high-score table as the file holds it: name, score and level, each a line of
// its own. The texts are kept as read, so a row the game did not touch is written back as it
// came.
struct HighScoreEntry {
    QString Name;
    QString Score;
    QString Level;
};

// The ten rows, best first.
using HighScoreTable = std::array<HighScoreEntry, 10>;

// The file "scvhs.txt" in the application folder: ten records of three lines, read back field
// by field.
//
// The game never trusts the file: a missing file reads as ten empty rows; a short one fills
// what it can and leaves the other rows empty; a score that is not a whole number within 32
// bits keeps its text but counts as 0. A file that is there but cannot be used (a link, a
// special file, too large, unreadable) reads as the default table and must not be written
// over. Whatever was read, the next write leaves ten records.
namespace HighScoreFile {

QByteArray path();

// The table the game ships with (DefaultHighScores), as rows.
HighScoreTable defaultTable();

// The rows of the file at `path` (empty rows for whatever it does not hold), the texts as
// read. `result` tells whether the file could be read: Ok, Missing, or why not.
HighScoreTable read(const QByteArray& path, FileResult* result = nullptr);

// A score or level text as the number it holds: an optional sign and decimal digits that fit
// in 32 bits. Anything else (an empty text included) holds none.
std::optional<int32_t> wholeNumber(const QString& text);
// The score a row competes with: its number, or 0 when its text holds none.
int32_t scoreValue(const HighScoreEntry& row);

// Enters a finished game at the first row whose score is below `score` (a tie goes below
// every equal row); the rows under it move down and the last one drops out. The row entered,
// or nothing when no row scores below it.
std::optional<int> enter(HighScoreTable& table, const QString& name, int32_t score, int16_t level);

// Writes the ten rows whole (SafeFile::replace), each text as it was read: a value that holds
// a comma or a quote is quoted so it reads back as one field. On failure the old file stays.
FileResult write(const HighScoreTable& table, const QByteArray& path);
// The same over the player's table after a game: a file that is not as the game writes it
// (LineWriter::asWritten) is first kept as it was beside it (LineWriter::writeKeeping), and
// `keptAs` names that copy.
FileResult writeKeeping(const HighScoreTable& table, const QByteArray& path,
                        QByteArray* keptAs = nullptr);

// What became of a read or a write of the table, in a few plain words (SafeFile::describe): a
// new table too large to write is told as such, never as the file that was read.
QString describe(const QByteArray& path, const FileResult& result);

} // namespace HighScoreFile
