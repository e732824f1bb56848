#pragma once

#include <QString>

// The folder that holds the program, where it keeps its files.
namespace AppFolder {
QString path();
// The full path of a file in the application folder.
QString file(const QString& name);
// Tests point the folder elsewhere; an empty text restores the real one.
void setOverride(const QString& folder);
} // namespace AppFolder
