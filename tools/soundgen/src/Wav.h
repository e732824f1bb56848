#pragma once

#include "Dsp.h"

#include <filesystem>

// Uncompressed 16-bit PCM at SampleRate. Samples beyond full scale are clamped rather
// than wrapped, though the levels are set so that never happens.
namespace soundgen {

void writeWav(const std::filesystem::path& path, const Samples& mono);
void writeWav(const std::filesystem::path& path, const Stereo& stereo);

} // namespace soundgen
