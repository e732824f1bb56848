/*
 * Converts paths between system bytes and text through the text-file codec, and splits or joins
 * them at slashes: "a/b/c" has folder "a/b", "/c" has "/", and "c" has ".".
 */
#include "platform/PathText.h"

#include "platform/TextFile.h"

QString pathText(const QByteArray& path) {
    return textFromBytes(path);
}

QByteArray pathBytes(const QString& text) {
    return bytesFromText(text);
}

QByteArray folderOfPath(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

QByteArray joinPath(const QByteArray& folder, const QByteArray& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString shownPath(const QByteArray& path) {
    return QString::fromUtf8(path);
}
