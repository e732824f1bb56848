#pragma once

#include <QFont>
#include <QString>

// The game's own font, built into the program: every window, label, button, combo box,
// message box and printed text uses it, so the layout is the same on every desktop.

// Adds the built-in font to the program's fonts and makes it the font of every widget, at
// the size of the classic dialog font; the first call only, after registerEmbeddedAssets().
// Adding a font starts the desktop's font configuration, which costs about as much as the rest
// of the start once the toolkit is up and is not needed to show a window without text: the
// program calls this once its first window is on its way, and a message box that comes before
// calls it first.
void registerGameFont();

// The family of the game's own font.
QString gameFontFamily();

// The game's font at a design size. Design sizes are points on a 96 dpi desktop; the font is
// set in pixels, so 8.25 pt is 11 px on any screen, and fully hinted, so its widths are whole
// pixels as the classic font's were, the same offscreen and on every display.
QFont gameFont(double pointSize, bool bold = false);

// The size of the classic dialog font, in points.
inline constexpr double DialogFontSize = 8.25;
