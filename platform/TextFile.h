#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// Reads a text file field by field, as the game's files are read back.
// A field ends at a comma or a line end and loses the blanks around it; an empty line is one
// empty field. A field that starts with a double quote runs to the closing quote (a doubled
// quote inside stands for one), so a value holding a comma or a quote comes back whole.
// Both CR LF and LF end a line. Nothing in the bytes can make it fail.
class FieldReader {
  public:
    explicit FieldReader(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // The reader of a file, or nothing when the file cannot be opened.
    static std::optional<FieldReader> open(const QString& path);

    bool atEnd() const { return pos_ >= bytes_.size(); }
    // The next field; the empty text at the end of the file.
    QString next();

  private:
    bool atLineEnd() const;
    void skipBlanks();
    void skipLineEnd();
    QByteArray bytes_;
    qsizetype pos_ = 0;
};

// Builds a text file line by line and writes it whole: to a temporary file in the same folder,
// then renamed over the old one, so a crash never leaves half a file.
class LineWriter {
  public:
    void line(const QString& text) { lines_.append(text); }
    // Writes the lines, each ended by CR LF. False when the file could not be written; the old
    // file is then left as it was.
    bool writeTo(const QString& path) const;

    // A text as one field: quoted when it would not read back whole on its own.
    static QString field(const QString& value);

  private:
    QStringList lines_;
};

// Writes bytes to a file whole (temporary file, then rename). False on any failure.
bool writeFileWhole(const QString& path, const QByteArray& bytes);
