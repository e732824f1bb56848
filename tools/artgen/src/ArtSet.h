#pragma once

#include <QImage>
#include <QString>

#include <map>
#include <string>
#include <vector>

// Everything the tool draws, by the name the game looks it up with: sprite
// store boxes (one image per frame) and the windows' background pictures.
struct ArtSet {
    std::map<std::string, std::vector<QImage>> boxes;
    std::map<std::string, QImage> windows; // file stem under ui/

    void put(const std::string& box, std::vector<QImage> frames) { boxes[box] = std::move(frames); }
    void put(const std::string& box, QImage picture) { boxes[box] = {std::move(picture)}; }
    // A sprite with one mask frame per sprite frame, each derived from it.
    void putWithMasks(const std::string& box, const std::string& mask,
                      const std::vector<QImage>& frames);
};

namespace art {

// Turns a transparent-backed drawing into a sprite: black where nothing was
// drawn, and never pure black where something was, so the mask can be read
// back from the sprite alone.
QImage flatten(const QImage& drawing);

// White where the sprite is black, black where it is not.
QImage maskOf(const QImage& sprite);

// Forces a sprite onto a mask's silhouette: black outside, non-black inside.
QImage fitTo(const QImage& sprite, const QImage& mask);

// The "just hit" look: the same picture washed towards a hot pinkish white.
QImage flashOf(const QImage& sprite);

QImage mirrored(const QImage& image);

} // namespace art

// Writes sprites/<box>[_k].png and ui/<name>.png under dir; false with a
// message on the first file that cannot be written.
bool writeArtSet(const ArtSet& set, const QString& dir, QString* error);
