#pragma once

#include <QString>
#include <vector>

// One picture box of the sprite store: its bitmap size and frame count. The box itself is
// 4 px wider and higher than the bitmap.
struct SpriteBox {
    QString name;
    int frames; // 1 for a single picture
    int width, height;
    bool mask; // white where the background shows, black where the sprite is
};

// Every box of the store.
const std::vector<SpriteBox>& spriteBoxes();
