#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>

std::optional<FieldReader> FieldReader::open(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return FieldReader(file.readAll());
}

bool FieldReader::atLineEnd() const {
    return atEnd() || bytes_[pos_] == '\r' || bytes_[pos_] == '\n';
}

void FieldReader::skipBlanks() {
    while (!atEnd() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t'))
        ++pos_;
}

void FieldReader::skipLineEnd() {
    if (atEnd())
        return;
    if (bytes_[pos_] == '\r')
        ++pos_;
    if (!atEnd() && bytes_[pos_] == '\n')
        ++pos_;
}

QString FieldReader::next() {
    skipBlanks();
    QByteArray value;
    if (!atEnd() && bytes_[pos_] == '"') {
        ++pos_;
        // A quoted field ends at its closing quote; an unterminated one at the line end.
        while (!atLineEnd()) {
            const char c = bytes_[pos_++];
            if (c != '"') {
                value.append(c);
            } else if (!atEnd() && bytes_[pos_] == '"') {
                value.append('"');
                ++pos_;
            } else {
                break;
            }
        }
        // Anything between the closing quote and the delimiter is dropped.
        while (!atLineEnd() && bytes_[pos_] != ',')
            ++pos_;
    } else {
        while (!atLineEnd() && bytes_[pos_] != ',')
            value.append(bytes_[pos_++]);
        value = value.trimmed();
    }
    if (!atEnd() && bytes_[pos_] == ',')
        ++pos_;
    else
        skipLineEnd();
    return QString::fromUtf8(value);
}

bool LineWriter::writeTo(const QString& path) const {
    QByteArray bytes;
    for (const QString& text : lines_) {
        bytes.append(text.toUtf8());
        bytes.append("\r\n");
    }
    return writeFileWhole(path, bytes);
}

QString LineWriter::field(const QString& value) {
    const bool plain = !value.contains(',') && !value.contains('"') && !value.contains('\n') &&
                       !value.contains('\r') && value.trimmed() == value;
    if (plain)
        return value;
    QString clean = value;
    clean.remove('\r').remove('\n');
    clean.replace("\"", "\"\"");
    return '"' + clean + '"';
}

bool writeFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
