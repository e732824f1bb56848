#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Reads a text file field by field, as the game's files are read back.
// A field ends at a comma or a line end and loses the blanks around it; an empty line is one
// empty field. A field that starts with a double quote runs to the closing quote (a doubled
// quote inside stands for one), so a value holding a comma or a quote comes back whole.
// CR LF, LF and a CR alone end a line, and so do CRs before an LF (CR CR LF, line ends
// converted twice). Nothing in the bytes can make it fail.
class FieldReader {
  public:
    explicit FieldReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // The reader of a file, or nothing when the file cannot be read (see SafeFile::read).
    static std::optional<FieldReader> open(const QByteArray& path);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The next field (see textFromBytes); the empty text at the end of the file.
    QString next();
    // How many fields the bytes hold.
    static qsizetype count(QByteArray bytes);
    // How many times the reader has looked at a byte to find where fields end: its work,
    // which grows in step with the bytes read, whatever they are.
    qsizetype looks() const { return looks_; }

  private:
    char at(qsizetype i) {
        ++looks_;
        return bytes_.at(i);
    }
    bool atLineEnd();
    void skipBlanks();
    void skipLineEnd();
    QByteArray bytes_;
    qsizetype pos_ = 0;
    qsizetype crsEnd_ = 0; // where the run of CRs last looked over ends
    qsizetype looks_ = 0;
};

// Builds a text file line by line and writes it whole (SafeFile::replace): a crash or a full
// disk never leaves half a file.
class LineWriter {
  public:
    void line(const QString& text) { lines_.append(text); }
    // Writes the lines, each ended by CR LF. On failure the old file is left as it was.
    FileResult writeTo(const QByteArray& path) const;
    // The same over a file the player may have changed by hand. Each line is one field (see
    // field()): an old file that is not empty and not as the game writes it (asWritten) is
    // first kept byte for byte in a copy beside it (keepCopy), which `keptAs` then names.
    // When no copy can be made nothing is written and the result says why; a write the
    // permissions refuse (SafeFile::writable) makes none.
    FileResult writeKeeping(const QByteArray& path, QByteArray* keptAs = nullptr) const;

    // A text as one field: quoted when it would not read back whole on its own.
    static QString field(const QString& value);
    // Whether `bytes` are exactly what the game writes for `lines` fields: read and written
    // again they come out the same. Not so when the reader drops something (text after a
    // closing quote, blanks around a field), or the line ends are others than CR LF, or the
    // file holds more or fewer fields.
    static bool asWritten(const QByteArray& bytes, qsizetype lines);

  private:
    QByteArray bytes() const;
    QStringList lines_;
};

// The text of a field's bytes. Valid UTF-8 is decoded; any other byte (a name saved on an
// older system, in Windows-1252) is kept as one of the unpaired code units U+DC80 to U+DCFF,
// so that bytesFromText gives back exactly the bytes that were read.
QString textFromBytes(const QByteArray& bytes);
QByteArray bytesFromText(const QString& text);
// The text as the player should see it: bytes kept by textFromBytes shown as the Windows-1252
// letters they most likely were.
QString shownText(const QString& text);
