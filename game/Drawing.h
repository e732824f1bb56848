#pragma once

#include <QString>

class Surface;

// Draws a sprite of the store the game's way: its mask with AND, then the picture with OR,
// both at the same rectangle and from the top-left of the picture box.
void drawSprite(Surface& target, int x, int y, int width, int height, const QString& mask,
                int maskFrame, const QString& picture, int pictureFrame);

// A position held as a fraction, drawn at the nearest whole pixel with halves to the even
// neighbour (237.5 gives 238, 236.5 gives 236).
int roundHalfEven(double value);
