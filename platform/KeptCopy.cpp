#include "platform/KeptCopy.h"

#include <cerrno>

namespace {
constexpr int MostCopies = 999;

// "scvhs.txt" as "scvhs-kept-<n>.txt": the number before the extension, so the copy still
// opens as what it is.
QByteArray copyName(const QByteArray& path, int n) {
    const qsizetype name = path.lastIndexOf('/') + 1;
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype end = dot > name ? dot : path.size();
    return path.left(end) + "-kept-" + QByteArray::number(n) + path.mid(end);
}
} // namespace

KeptCopy keepCopy(const QByteArray& path, const QByteArray& bytes) {
    for (int n = 1; n <= MostCopies; ++n) {
        const QByteArray name = copyName(path, n);
        const FileRead there = SafeFile::read(name, SafeFile::TextCap);
        if (there.result.state == FileState::Missing)
            return {name, SafeFile::replace(name, bytes, SafeFile::TextCap)};
        if (there.result && there.bytes == bytes)
            return {name, {}};
    }
    return {{}, {FileState::Unwritable, EEXIST}};
}
