#include "platform/ShortPath.h"

#include "platform/PathText.h"

#include <QList>
#include <dirent.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {
bool exists(const QByteArray& path) {
    struct stat info {};
    return ::stat(path.constData(), &info) == 0;
}

// The entry of `folder` spelled like `name` but for case (the first in byte order when there
// are several); nothing when there is none.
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
            pathText(spelled).compare(wanted, Qt::CaseInsensitive) != 0)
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
    QByteArray resolved = asked.startsWith('/') ? QByteArray("/") : QByteArray();
    for (const QByteArray& part : asked.split('/')) {
        if (part.isEmpty())
            continue;
        const QByteArray exact = joinPath(resolved, part);
        if (part == "." || part == ".." || exists(exact)) {
            resolved = exact;
            continue;
        }
        const std::optional<QByteArray> entry = entryLike(resolved, part);
        if (!entry)
            return {};
        resolved = joinPath(resolved, *entry);
    }
    return exists(resolved) ? pathText(resolved) : QString();
}
