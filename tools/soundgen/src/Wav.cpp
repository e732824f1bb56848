/*
 * Builds a 16-bit PCM WAV file in memory and writes it in one go: header fields first, then each
 * sample frame with its channels interleaved. Both writeWav overloads pass channel pointers to
 * write, which takes the frame count from the first channel, so stereo checks its lengths match
 * first.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {

namespace {

// Appends the low bytes, least significant first; 16 with bytes 2 gives 0x10, 0x00.
void putLe(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

// 1.5 clamps to 32767, and -1.0 gives -32767, never -32768.
std::int16_t toPcm(float sample) {
    const double clamped = std::clamp(static_cast<double>(sample), -1.0, 1.0);
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}

void write(const std::filesystem::path& path, const std::vector<const Samples*>& channels) {
    const auto channelCount = static_cast<std::uint32_t>(channels.size());
    const std::size_t frames = channels.front()->size();
    // Counted in 64 bits so that the size check below cannot overflow.
    const std::uint64_t dataBytes = static_cast<std::uint64_t>(frames) * channelCount * 2u;
    // The RIFF size field adds 36 to dataBytes and must still fit in 32 bits.
    if (dataBytes > 0xFFFFFF00ull)
        throw std::runtime_error("sound too long for a WAV file: " + path.string());

    std::string out;
    out.reserve(44 + static_cast<std::size_t>(dataBytes));
    out += "RIFF";
    putLe(out, static_cast<std::uint32_t>(36 + dataBytes), 4);
    out += "WAVEfmt ";
    putLe(out, 16, 4);
    putLe(out, 1, 2); // PCM
    putLe(out, channelCount, 2);
    putLe(out, SampleRate, 4);
    putLe(out, SampleRate * channelCount * 2u, 4);
    putLe(out, channelCount * 2u, 2);
    putLe(out, 16, 2);
    out += "data";
    putLe(out, static_cast<std::uint32_t>(dataBytes), 4);
    // Stereo frames go left then right.
    for (std::size_t i = 0; i < frames; ++i)
        for (const Samples* channel : channels)
            putLe(out, static_cast<std::uint16_t>(toPcm((*channel)[i])), 2);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void writeWav(const std::filesystem::path& path, const Samples& mono) {
    write(path, {&mono});
}

void writeWav(const std::filesystem::path& path, const Stereo& stereo) {
    if (stereo.left.size() != stereo.right.size())
        throw std::runtime_error("stereo channels differ in length: " + path.string());
    write(path, {&stereo.left, &stereo.right});
}

} // namespace soundgen
