#pragma once

#include <QImage>
#include <QString>

// A window's background picture from the built-in assets (":/ui/<name>"), decoded once and
// kept, so repainting a window does not decode its picture again. A missing picture is null.
const QImage& windowPicture(const QString& name);
