#pragma once

#include <QString>

// The name under which a file can be opened: the path itself when the file exists as written,
// else the path with the file's name spelled as in its folder, matched without regard to case
// (an exact spelling preferred). The folder is taken byte for byte, never matched by case. The
// empty text when there is no such file. Paths are path texts (see PathText.h), so a name that
// is not UTF-8 is found byte for byte.
QString GetShortPathName(const QString& path);
