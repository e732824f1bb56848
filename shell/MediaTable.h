#pragma once

#include <QString>
#include <array>

struct SharedState;
class Sound;

// One of the game's 19 media files: the embedded resource it is written from, the file name
// in the application folder, and the shared path and player that stand for it.
struct MediaEntry {
    int resource;
    const char* file;
    QString& (*path)(SharedState& state);
    Sound& (*sound)(SharedState& state);
};

// The media files in the order of their resource numbers, 101 to 119.
const std::array<MediaEntry, 19>& MediaTable();

// The end of the run: every player stops and closes its file.
void releaseAllMedia(SharedState& state);
