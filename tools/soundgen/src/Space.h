#pragma once

#include "Dsp.h"

// The room the music plays in: an echo that bounces between the speakers and a small
// reverb. Both take a send bus and return only the wet signal, to be mixed back in.
namespace soundgen {

Stereo pingPongEcho(const Stereo& send, double delaySeconds, double feedback, double dampHz);
Stereo reverb(const Stereo& send, double roomSize, double damping);

} // namespace soundgen
