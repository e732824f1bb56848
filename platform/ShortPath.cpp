#include "platform/ShortPath.h"

#include "platform/PathText.h"

#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {
bool exists(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0;
}

bool isFolder(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

// The file of `folder` spelled like `name` but for case (the first in byte order when there
// are several); nothing when there is none. A folder is never taken for a file.
std::optional<QByteArray> entryLike(const QByteArray& folder, const QByteArray& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(
        ::opendir(folder.isEmpty() ? "." : folder.constData()), ::closedir);
    if (!dir)
        return std::nullopt;
    const QString wanted = pathText(name);
    std::optional<QByteArray> found;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray spelled(entry->d_name);
        if (spelled == "." || spelled == ".." ||
            pathText(spelled).compare(wanted, Qt::CaseInsensitive) != 0 ||
            isFolder(folder + spelled))
            continue;
        if (!found || spelled < *found)
            found = spelled;
    }
    return found;
}
} // namespace

QString GetShortPathName(const QString& path) {
    const QByteArray asked = pathBytes(path);
    if (asked.isEmpty())
        return {};
    if (exists(asked))
        return path;
    // Only the name is looked for: the folder is the one asked for, byte for byte, never
    // another whose name differs in case (the game's own may have been deleted beside it).
    const qsizetype slash = asked.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray() : asked.left(slash + 1);
    const std::optional<QByteArray> entry = entryLike(folder, asked.mid(slash + 1));
    if (!entry)
        return {};
    const QByteArray found = folder + *entry;
    return exists(found) ? pathText(found) : QString();
}
