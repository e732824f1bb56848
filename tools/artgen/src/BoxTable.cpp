/*
 * Builds the sprite store's box table once and serves it, together with the window pictures and
 * the file name each box frame is stored under. `buildTable` fills one vector through three small
 * helpers that fix each entry's kind. `spriteBoxes` keeps the result in a function-local static,
 * and `findBox` searches that same vector, so its pointers stay valid for the whole run.
 * `spriteFileName` turns a box name and frame index into the PNG name the checker and the
 * generators share.
 */
#include "BoxTable.h"

namespace {

std::vector<BoxSpec> buildTable() {
    std::vector<BoxSpec> t;
    // Each helper appends one entry. Masks and backdrops get an empty mask name, and a backdrop
    // always has exactly one frame.
    auto sprite = [&t](std::string name, int w, int h, int frames, std::string mask) {
        t.push_back({std::move(name), w, h, frames, BoxKind::Sprite, std::move(mask)});
    };
    auto mask = [&t](std::string name, int w, int h, int frames) {
        t.push_back({std::move(name), w, h, frames, BoxKind::Mask, {}});
    };
    auto backdrop = [&t](std::string name, int w, int h) {
        t.push_back({std::move(name), w, h, 1, BoxKind::Backdrop, {}});
    };

    // For each side this adds four bee sprites and their two masks. The plain and "f" sprites
    // share the "mask" box, while the "s" and "sf" sprites share the "smask" box.
    for (const char* side : {"left", "right"}) {
        const std::string bee = std::string("bee") + side;
        sprite(bee, 29, 38, 2, bee + "mask");
        sprite(bee + "s", 29, 38, 2, bee + "smask");
        sprite(bee + "f", 29, 38, 2, bee + "mask");
        sprite(bee + "sf", 29, 38, 2, bee + "smask");
        mask(bee + "mask", 29, 38, 2);
        mask(bee + "smask", 29, 38, 2);
    }
    sprite("explode", 29, 38, 4, "explodemask");
    mask("explodemask", 29, 38, 4);

    for (const char* side : {"right", "left"}) {
        const std::string tank = std::string("enemy") + side;
        sprite(tank, 29, 20, 2, tank + "mask");
        sprite(tank + "f", 29, 20, 2, tank + "mask");
        // This mask has one frame while its sprites have two, so one mask serves both frames.
        mask(tank + "mask", 29, 20, 1);
        sprite(tank + "shot", 29, 20, 1, tank + "shotmask");
        sprite(tank + "shotf", 29, 20, 1, tank + "shotmask");
        mask(tank + "shotmask", 29, 20, 1);
    }
    sprite("enemyshot", 10, 10, 2, "enemyshotmask");
    mask("enemyshotmask", 10, 10, 2);

    // "tank" and "tankflash" have four frames each and are drawn with the one-frame "tankmask".
    sprite("tank", 326, 61, 4, "tankmask");
    sprite("tankflash", 326, 61, 4, "tankmask");
    mask("tankmask", 326, 61, 1);
    sprite("Tankshater", 326, 61, 1, "tankshatermask");
    mask("tankshatermask", 326, 61, 1);
    sprite("tankshot", 7, 27, 2, "tankshotmask");
    mask("tankshotmask", 7, 27, 2);

    struct Shot {
        const char* box;
        const char* mask;
        int size;
    };
    const Shot shots[] = {
        {"shot", "shotmask", 10},   {"shot2", "shot2mask", 10}, {"shot3", "shot3mask", 14},
        {"shot4", "shot4mask", 14}, {"imgnsr", "imgnsrm", 14},  {"imgnsm", "imgnsmm", 14},
        {"imgnsg", "imgnsgm", 14},  {"imgnso", "imgnsom", 16},  {"imgssr", "imgssrm", 14},
        {"imgssm", "imgssmm", 14},  {"imgssg", "imgssgm", 14},  {"imgsso", "imgssom", 14},
        {"imgpsr", "imgpsrm", 14},  {"imgpsm", "imgpsmm", 14},  {"imgpsg", "imgpsgm", 14},
        {"imgpso", "imgpsom", 14},
    };
    // Every entry is a square sprite of side `size` with two frames, paired with an equally sized
    // two-frame mask.
    for (const Shot& s : shots) {
        sprite(s.box, s.size, s.size, 2, s.mask);
        mask(s.mask, s.size, s.size, 2);
    }

    // Backdrops carry no mask. All are 480 px wide, and the contact sheet and sample frames tile
    // them side by side.
    backdrop("imgStars", 480, 210);
    backdrop("imgEarth", 480, 160);
    backdrop("imgBG1", 480, 250);
    backdrop("imgBG2", 480, 159);
    sprite("imgscvl", 515, 192, 1, "imgscvlm");
    mask("imgscvlm", 515, 192, 1);
    return t;
}

} // namespace

const std::vector<BoxSpec>& spriteBoxes() {
    // The table is built on the first call. Static local initialisation runs only once, even if
    // calls race.
    static const std::vector<BoxSpec> table = buildTable();
    return table;
}

// Linear search by exact, case-sensitive name. It returns the first match, or null if the name is
// not in the table.
const BoxSpec* findBox(const std::string& name) {
    for (const BoxSpec& spec : spriteBoxes())
        if (spec.name == name)
            return &spec;
    return nullptr;
}

const std::vector<WindowPicture>& windowPictures() {
    static const std::vector<WindowPicture> pictures = {
        {"shop", 702, 541},     {"about", 475, 570}, {"keyconfig", 535, 338},
        {"loadsave", 966, 185}, {"icon", 64, 64},
    };
    return pictures;
}

// Frames are numbered from 0. `("beeleft", 2, 1)` gives "beeleft_1.png", and any one-frame box
// gives "name.png" whatever `frame` is.
QString spriteFileName(const std::string& box, int frames, int frame) {
    const QString name = QString::fromStdString(box);
    if (frames == 1)
        return name + ".png";
    return name + "_" + QString::number(frame) + ".png";
}
