#include "platform/TextFile.h"

#include "platform/KeptCopy.h"

#include <algorithm>
#include <array>

namespace {
// Unpaired low surrogates carry the bytes that are not UTF-8.
constexpr char16_t KeptByteBase = 0xDC00;

bool keptByte(char16_t unit) {
    return unit >= KeptByteBase + 0x80 && unit <= KeptByteBase + 0xFF;
}

// The code point of the UTF-8 sequence at `p`, and its length; a length of 0 when the bytes
// there are no valid sequence (overlong, a surrogate, beyond U+10FFFF, cut short).
std::pair<char32_t, int> decodeOne(const unsigned char* p, qsizetype left) {
    const unsigned char lead = p[0];
    int length = 0;
    char32_t code = 0;
    char32_t lowest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, lowest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, lowest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, lowest = 0x10000;
    }
    if (length == 0 || length > left)
        return {0, 0};
    for (int k = 1; k < length; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return {0, 0};
        code = (code << 6) | (p[k] & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return {0, 0};
    return {code, length};
}

void appendUtf8(QByteArray& bytes, char32_t code) {
    if (code < 0x80) {
        bytes.append(char(code));
    } else if (code < 0x800) {
        bytes.append(char(0xC0 | (code >> 6)));
        bytes.append(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        bytes.append(char(0xE0 | (code >> 12)));
        bytes.append(char(0x80 | ((code >> 6) & 0x3F)));
        bytes.append(char(0x80 | (code & 0x3F)));
    } else {
        bytes.append(char(0xF0 | (code >> 18)));
        bytes.append(char(0x80 | ((code >> 12) & 0x3F)));
        bytes.append(char(0x80 | ((code >> 6) & 0x3F)));
        bytes.append(char(0x80 | (code & 0x3F)));
    }
}

// Windows-1252's letters for the bytes 0x80 to 0x9F (U+FFFD where it has none); from 0xA0 on
// it is Latin-1.
constexpr std::array<char16_t, 32> Windows1252 = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// The blanks the reader drops around a plain field.
bool blank(QChar c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}
} // namespace

QString textFromBytes(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    QString text;
    text.reserve(bytes.size());
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        if (p[i] < 0x80) {
            text.append(QChar(char16_t(p[i++])));
            continue;
        }
        const auto [code, length] = decodeOne(p + i, size - i);
        if (length == 0) {
            text.append(QChar(char16_t(KeptByteBase + p[i++])));
            continue;
        }
        if (code < 0x10000) {
            text.append(QChar(char16_t(code)));
        } else {
            text.append(QChar(QChar::highSurrogate(code)));
            text.append(QChar(QChar::lowSurrogate(code)));
        }
        i += length;
    }
    return text;
}

QByteArray bytesFromText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            appendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (keptByte(unit)) {
            bytes.append(char(unit - KeptByteBase));
        } else if (QChar::isSurrogate(unit)) {
            appendUtf8(bytes, 0xFFFD);
        } else {
            appendUtf8(bytes, unit);
        }
    }
    return bytes;
}

QString shownText(const QString& text) {
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return keptByte(c.unicode()); }))
        return text;
    QString shown = text;
    for (QChar& c : shown) {
        if (!keptByte(c.unicode()))
            continue;
        const int byte = c.unicode() - KeptByteBase;
        c = QChar(byte < 0xA0 ? Windows1252[size_t(byte - 0x80)] : char16_t(byte));
    }
    return shown;
}

std::optional<FieldReader> FieldReader::open(const QByteArray& path) {
    FileRead file = SafeFile::read(path, SafeFile::TextCap);
    if (!file.result)
        return std::nullopt;
    return FieldReader(std::move(file.bytes));
}

bool FieldReader::atLineEnd() {
    if (atEnd())
        return true;
    const char c = at(pos_);
    return c == '\r' || c == '\n';
}

void FieldReader::skipBlanks() {
    while (!atEnd()) {
        const char c = at(pos_);
        if (c != ' ' && c != '\t')
            return;
        ++pos_;
    }
}

void FieldReader::skipLineEnd() {
    if (atEnd())
        return;
    if (at(pos_) == '\n') {
        ++pos_;
        return;
    }
    // CRs before an LF end one line: a tool that converted the line ends twice leaves CR CR
    // LF, which the game never writes. A CR on its own ends a line too. Each run of CRs is
    // looked over once, however many lines it ends: a file of CRs alone reads as fast as any.
    if (pos_ >= crsEnd_) {
        crsEnd_ = pos_;
        while (crsEnd_ < bytes_.size() && at(crsEnd_) == '\r')
            ++crsEnd_;
    }
    if (crsEnd_ < bytes_.size() && at(crsEnd_) == '\n')
        pos_ = crsEnd_ + 1;
    else
        ++pos_;
}

QString FieldReader::next() {
    skipBlanks();
    QByteArray value;
    if (!atEnd() && at(pos_) == '"') {
        ++pos_;
        // A quoted field ends at its closing quote; an unterminated one at the line end.
        while (!atLineEnd()) {
            const char c = at(pos_++);
            if (c != '"') {
                value.append(c);
            } else if (!atEnd() && at(pos_) == '"') {
                value.append('"');
                ++pos_;
            } else {
                break;
            }
        }
        // Anything between the closing quote and the delimiter is dropped.
        while (!atLineEnd() && at(pos_) != ',')
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (!atLineEnd() && at(pos_) != ',')
            ++pos_;
        value = bytes_.mid(start, pos_ - start).trimmed();
    }
    if (!atEnd() && at(pos_) == ',')
        ++pos_;
    else
        skipLineEnd();
    return textFromBytes(value);
}

qsizetype FieldReader::count(QByteArray bytes) {
    FieldReader reader(std::move(bytes));
    qsizetype fields = 0;
    for (; !reader.atEnd(); ++fields)
        reader.next();
    return fields;
}

QByteArray LineWriter::bytes() const {
    QByteArray bytes;
    for (const QString& text : lines_) {
        bytes.append(bytesFromText(text));
        bytes.append("\r\n");
    }
    return bytes;
}

FileResult LineWriter::writeTo(const QByteArray& path) const {
    return SafeFile::replace(path, bytes(), SafeFile::TextCap);
}

bool LineWriter::asWritten(const QByteArray& bytes, qsizetype lines) {
    FieldReader reader(bytes);
    LineWriter again;
    while (again.lines_.size() < lines && !reader.atEnd())
        again.line(field(reader.next()));
    return reader.atEnd() && again.lines_.size() == lines && again.bytes() == bytes;
}

FileResult LineWriter::writeKeeping(const QByteArray& path, QByteArray* keptAs) const {
    if (keptAs)
        keptAs->clear();
    const FileRead old = SafeFile::read(path, SafeFile::TextCap);
    if (old.result && !old.bytes.isEmpty() && !asWritten(old.bytes, lines_.size())) {
        // A write the permissions refuse needs no copy: the file stays as it is.
        if (const FileResult refused = SafeFile::writable(path); !refused)
            return refused;
        const KeptCopy kept = keepCopy(path, old.bytes);
        if (!kept.result.replaced())
            return kept.result;
        if (keptAs)
            *keptAs = kept.path;
    }
    return writeTo(path);
}

QString LineWriter::field(const QString& value) {
    // A line break cannot stand in a field: it goes, and what is left is written as any text.
    QString clean = value;
    clean.remove('\r').remove('\n');
    // Plain when the reader gives it back as it is: no delimiter, no quote, no blank at
    // either end for the reader to drop.
    const bool plain = !clean.contains(',') && !clean.contains('"') &&
                       (clean.isEmpty() || (!blank(clean.front()) && !blank(clean.back())));
    if (plain)
        return clean;
    clean.replace("\"", "\"\"");
    return '"' + clean + '"';
}
