#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>

// The old bytes of one of the game's text files, kept beside it before the game writes over a
// file that did not hold what the game writes there (rows added by hand, say), so nothing the
// player had is lost without a trace. The game never reads a copy.
struct KeptCopy {
    QByteArray path;   // the copy's name; empty when none could be made
    FileResult result; // of writing it: replaced() once the bytes are there
};

// Copies are numbered from 1 to this; when every such name is taken, none is made.
inline constexpr int MostKeptCopies = 999;

// The name of copy `n` of the file at `path`: "<name>-kept-<n><extension>" beside it
// ("scvhs-kept-1.txt").
QByteArray keptCopyName(const QByteArray& path, int n);

// Keeps `bytes`, the file at `path` as it was, under the first copy name that is free, with the
// owner and permissions of that file. A copy that already holds these bytes is taken as it is,
// so the same old file is kept once; anything else under such a name (the player's own file, a
// link) is left alone. CopiesUsedUp when every name is taken.
KeptCopy keepCopy(const QByteArray& path, const QByteArray& bytes);
