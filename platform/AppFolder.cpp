/*
 * Finds and keeps the program's folder as raw bytes. locate() reads the target of /proc/self/exe
 * and keeps everything before its last slash. path() gives the override when it is not empty, else
 * the folder found. Both live in one function-local static.
 */
#include "platform/AppFolder.h"

#include "platform/PathText.h"

#include <unistd.h>

namespace {
struct Folders {
    QByteArray located;
    QByteArray override;
};

Folders& folders() {
    static Folders value;
    return value;
}
} // namespace

namespace AppFolder {

std::optional<QByteArray> folderOf(const QByteArray& link) {
    // The target's length is not known beforehand: a buffer that comes back full may have
    // cut it, so read again into a larger one.
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::readlink(link.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return std::nullopt;
        if (n < target.size()) {
            target.truncate(n);
            break;
        }
        // Doubling from 256 bytes stops at 1 MiB: a target that still fills the buffer then gives
        // no folder.
        if (target.size() >= (qsizetype(1) << 20))
            return std::nullopt;
        target.resize(target.size() * 2);
    }
    // A relative target cannot place the folder.
    if (!target.startsWith('/'))
        return std::nullopt;
    return folderOfPath(target);
}

bool locate() {
    const std::optional<QByteArray> folder = folderOf("/proc/self/exe");
    // On failure the found folder becomes empty, so path() is empty unless overridden.
    folders().located = folder.value_or(QByteArray());
    return folder.has_value();
}

QByteArray path() {
    const Folders& f = folders();
    return f.override.isEmpty() ? f.located : f.override;
}

QByteArray file(const QByteArray& name) {
    const QByteArray folder = path();
    if (folder.isEmpty())
        return {};
    return joinPath(folder, name);
}

void setOverride(const QByteArray& folder) {
    folders().override = folder;
}

} // namespace AppFolder
