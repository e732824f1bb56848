#pragma once

#include <QString>

#include <string>
#include <vector>

// The sprite store's boxes as the game expects them: bitmap size, frame
// count, and which mask each sprite is drawn with.
enum class BoxKind { Sprite, Mask, Backdrop };

struct BoxSpec {
    std::string name;
    int width;
    int height;
    int frames;
    BoxKind kind;
    std::string mask; // sprites only: the mask box it is drawn with
};

const std::vector<BoxSpec>& spriteBoxes();
const BoxSpec* findBox(const std::string& name);

struct WindowPicture {
    std::string name; // file stem under ui/
    int width;
    int height;
};

const std::vector<WindowPicture>& windowPictures();

// "beeleft_1.png" for frame 1 of an animated box, "tankmask.png" for a single one.
QString spriteFileName(const std::string& box, int frames, int frame);
