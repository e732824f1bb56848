#pragma once

#include "Dsp.h"
#include "Tune.h"

// Short pieces of music kept as WAV: the high-score fanfare and the extra-life jingle.
namespace soundgen {

Tune highScoreTune();
// Both are rendered to exactly `seconds`, silent at the end.
Stereo highScoreMusic(double seconds);
Stereo extraLifeJingle(double seconds);

} // namespace soundgen
