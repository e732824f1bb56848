#include "platform/PathText.h"

#include "platform/TextFile.h"

QString pathText(const QByteArray& path) {
    return textFromBytes(path);
}

QByteArray pathBytes(const QString& text) {
    return bytesFromText(text);
}

QString shownPath(const QByteArray& path) {
    return QString::fromUtf8(path);
}
