#pragma once

#include <QString>

// The name under which a file can be opened: the path itself when the file exists as written,
// else the path with each folder and file name spelled as on disk, matched without regard to
// case (an exact spelling preferred), since the media player lower-cases its paths. The empty
// text when there is no such file.
QString GetShortPathName(const QString& path);
