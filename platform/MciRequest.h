#pragma once

#include "platform/MciCommand.h"

#include <QString>
#include <optional>

// A command ready to run: its verb and device, whether the words after the device's name fit
// the verb, and the numbers and the status item they give.
struct MciRequest {
    enum class Item { None, Mode, Length, Position };

    MciVerb verb = MciVerb::Unknown;
    QString device;
    bool wait = false;
    bool wellFormed = false;
    // play: the positions to play from and to (missing: from where the device stands, to the
    // end; -1 when the word is there but no number follows); seek: the position in `to`;
    // setaudio: the volume in `to`.
    std::optional<double> from, to;
    Item item = Item::None; // status

    static MciRequest of(const MciCommand& command);
};
