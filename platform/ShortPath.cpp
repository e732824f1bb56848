#include "platform/ShortPath.h"

#include <QDir>
#include <QFileInfo>

namespace {
QString joined(const QString& folder, const QString& name) {
    if (folder.isEmpty())
        return name;
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// The entry of `folder` spelled like `name` but for case; empty when there is none.
QString entryLike(const QString& folder, const QString& name) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}
} // namespace

QString GetShortPathName(const QString& path) {
    if (path.isEmpty())
        return {};
    if (QFileInfo::exists(path))
        return path;
    QString resolved = path.startsWith('/') ? QStringLiteral("/") : QString();
    for (const QString& part : path.split('/', Qt::SkipEmptyParts)) {
        const QString exact = joined(resolved, part);
        if (part == "." || part == ".." || QFileInfo::exists(exact)) {
            resolved = exact;
            continue;
        }
        const QString entry = entryLike(resolved, part);
        if (entry.isEmpty())
            return {};
        resolved = joined(resolved, entry);
    }
    return QFileInfo::exists(resolved) ? resolved : QString();
}
