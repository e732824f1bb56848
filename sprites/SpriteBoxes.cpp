/*
 * Builds the list of picture boxes the sprite store knows, once: each box's name, frame count,
 * bitmap size and whether it is a mask. Names are built from a base and suffixes, such as "f" for
 * a bee pose's flash and "mask" or "m" for a mask. Every size is the bitmap's, without the box's 4
 * px margin.
 */
#include "sprites/SpriteBoxes.h"

namespace {
std::vector<SpriteBox> makeTable() {
    std::vector<SpriteBox> boxes;
    // mask defaults to false, so only the calls that pass true make mask boxes.
    auto add = [&](const QString& name, int frames, int w, int h, bool mask = false) {
        boxes.push_back({name, frames, w, h, mask});
    };
    // The bee: four poses, their flashes, and the masks the flashes share.
    for (const char* pose : {"beeleft", "beelefts", "beeright", "beerights"}) {
        add(pose, 2, 29, 38);
        add(QString(pose) + "f", 2, 29, 38);
        add(QString(pose) + "mask", 2, 29, 38, true);
    }
    add("explode", 4, 29, 38);
    add("explodemask", 4, 29, 38, true);
    // Enemy tanks and their mirror images.
    for (const char* side : {"enemyright", "enemyleft"}) {
        add(side, 2, 29, 20);
        add(QString(side) + "mask", 1, 29, 20, true);
        add(QString(side) + "shot", 1, 29, 20);
        add(QString(side) + "shotmask", 1, 29, 20, true);
        add(QString(side) + "f", 2, 29, 20);
        add(QString(side) + "shotf", 1, 29, 20);
    }
    add("enemyshot", 2, 10, 10);
    add("enemyshotmask", 2, 10, 10, true);
    // The big tank.
    add("tank", 4, 326, 61);
    add("tankflash", 4, 326, 61);
    add("tankmask", 1, 326, 61, true);
    add("Tankshater", 1, 326, 61);
    add("tankshatermask", 1, 326, 61, true);
    add("tankshot", 2, 7, 27);
    add("tankshotmask", 2, 7, 27, true);
    // The player's shots: the Regular gun's four, then the Ninja, Shocker and Psychic guns'.
    add("shot", 2, 10, 10);
    add("shotmask", 2, 10, 10, true);
    add("shot2", 2, 10, 10);
    add("shot2mask", 2, 10, 10, true);
    add("shot3", 2, 14, 14);
    add("shot3mask", 2, 14, 14, true);
    add("shot4", 2, 14, 14);
    add("shot4mask", 2, 14, 14, true);
    // Gives one sprite and one mask per gun and type letter, 24 boxes in all. Example: "imgns"
    // with "o" gives "imgnso" and "imgnsom" at 16 x 16, while every other pair is 14 x 14.
    for (const char* gun : {"imgns", "imgss", "imgps"})
        for (const char* type : {"r", "m", "g", "o"}) {
            const int size = QString(gun) == "imgns" && QString(type) == "o" ? 16 : 14;
            add(QString(gun) + type, 2, size, size);
            add(QString(gun) + type + "m", 2, size, size, true);
        }
    // Backgrounds and the title logo.
    add("imgStars", 1, 480, 210);
    add("imgEarth", 1, 480, 160);
    add("imgBG1", 1, 480, 250);
    add("imgBG2", 1, 480, 159);
    add("imgscvl", 1, 515, 192);
    add("imgscvlm", 1, 515, 192, true);
    return boxes;
}
} // namespace

// The table is a function-local static, so it is built on the first call and kept afterwards.
const std::vector<SpriteBox>& spriteBoxes() {
    static const std::vector<SpriteBox> table = makeTable();
    return table;
}
