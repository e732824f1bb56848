#pragma once

#include "ArtSet.h"

#include <QString>

// Lays every box out on one labelled review sheet.
QImage contactSheet(const ArtSet& set);

// Checks the files under dir against the sprite store's table; prints one line
// per problem to stderr and returns the number of problems.
int checkAssets(const QString& dir);
