#include "platform/AppFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString& overrideFolder() {
    static QString value;
    return value;
}
} // namespace

QString AppFolder::path() {
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

QString AppFolder::file(const QString& name) {
    return QDir(path()).filePath(name);
}

void AppFolder::setOverride(const QString& folder) {
    overrideFolder() = folder;
}
