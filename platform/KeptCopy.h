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

// Keeps `bytes`, the file at `path` as it was, as "<name>-kept-<n><extension>" beside it
// ("scvhs-kept-1.txt"), n the first number whose name is free. A copy that already holds these
// bytes is taken as it is, so the same old file is kept once; anything else under such a name
// (the player's own file, a link) is left alone.
KeptCopy keepCopy(const QByteArray& path, const QByteArray& bytes);
