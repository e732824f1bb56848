#pragma once

#include <QString>

// The name under which a file can be opened: the path itself when the file exists as written,
// else the path with each folder and file name spelled as on disk, matched without regard to
// case (an exact spelling preferred). The empty text when there is no such file. Paths are
// path texts (see PathText.h), so a name that is not UTF-8 is found byte for byte.
QString GetShortPathName(const QString& path);
