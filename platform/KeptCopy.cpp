/*
 * Builds numbered copy names beside a file and writes the old bytes under the first free name, or
 * reuses a copy that already holds them.
 */
#include "platform/KeptCopy.h"

QByteArray keptCopyName(const QByteArray& path, int n) {
    // The number before the extension, so the copy still opens as what it is.
    const qsizetype name = path.lastIndexOf('/') + 1;
    const qsizetype dot = path.lastIndexOf('.');
    // A dot that sits in a directory name, or that begins the file name, is not an extension:
    // ".profile" becomes ".profile-kept-1".
    const qsizetype end = dot > name ? dot : path.size();
    return path.left(end) + "-kept-" + QByteArray::number(n) + path.mid(end);
}

KeptCopy keepCopy(const QByteArray& path, const QByteArray& bytes) {
    for (int n = 1; n <= MostKeptCopies; ++n) {
        const QByteArray name = keptCopyName(path, n);
        const FileRead there = SafeFile::read(name, SafeFile::TextCap);
        // A name that reads with other bytes, or fails to read, is left alone and the next number
        // is tried.
        if (there.result.state == FileState::Missing)
            return {name, SafeFile::replace(name, bytes, SafeFile::TextCap, path)};
        if (there.result && there.bytes == bytes)
            return {name, {}};
    }
    return {{}, {FileState::CopiesUsedUp, 0}};
}
