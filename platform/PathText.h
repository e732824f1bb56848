#pragma once

#include <QByteArray>
#include <QString>

// The system names a file by bytes, which need not be UTF-8; the media player's commands are
// texts. A path text carries a path's bytes whole: UTF-8 is decoded, and any other byte is kept
// as one of the code units U+DC80 to U+DCFF (see textFromBytes), so pathBytes(pathText(b)) is
// b for any bytes. Qt's own file names would turn such a byte into U+FFFD, a different file.
QString pathText(const QByteArray& path);
QByteArray pathBytes(const QString& text);

// The folder of a path: the bytes before its last slash ("/" for a file at the root, "." for a
// bare name).
QByteArray folderOfPath(const QByteArray& path);
// A name in a folder: one slash between them; the name alone when there is no folder.
QByteArray joinPath(const QByteArray& folder, const QByteArray& name);

// A path as the player reads it in a message: bytes that are not UTF-8 show as U+FFFD.
QString shownPath(const QByteArray& path);
