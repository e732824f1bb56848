/*
 * Caches each decoded resource picture by name; a failed load is cached too, as a null image.
 */
#include "forms/WindowPicture.h"

#include <QHash>

const QImage& windowPicture(const QString& name) {
    static QHash<QString, QImage> pictures;
    auto it = pictures.find(name);
    if (it == pictures.end())
        it = pictures.insert(name, QImage(QStringLiteral(":/ui/") + name));
    return *it;
}
