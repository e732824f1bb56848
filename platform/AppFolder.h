#pragma once

#include <QByteArray>
#include <optional>

// The folder that holds the program, where it keeps its files. It is kept as the bytes the
// system names it by, whatever they are (not UTF-8, blanks, a newline, a leading dash), so
// every path the game builds lies in exactly that folder. There is no fallback: without a
// folder the game has no files.
namespace AppFolder {
// The folder of the program that the link `link` names (as /proc/self/exe names the running
// program): everything before the last slash of the link's target. Nothing when the link
// cannot be read or its target is not an absolute path.
std::optional<QByteArray> folderOf(const QByteArray& link);
// Finds the running program's folder; false when it cannot be found.
bool locate();
// The folder: the tests' override, else the one found; empty when there is none.
QByteArray path();
// The full path of a file in the folder; empty when there is no folder.
QByteArray file(const QByteArray& name);
// Tests point the folder elsewhere; empty bytes restore the one found.
void setOverride(const QByteArray& folder);
} // namespace AppFolder
