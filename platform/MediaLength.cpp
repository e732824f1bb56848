/*
 * Works out a WAV's or MP3's playing time in milliseconds from its bytes, without decoding any
 * sound. A WAV is walked chunk by chunk to find the format's byte rate and the data size. An MP3
 * is walked frame by frame from the end of any ID3 tag. Its encoder information frame supplies the
 * samples to trim and, when only the file's head is read, the frame count.
 */
#include "platform/MediaLength.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

uint8_t byteAt(const QByteArray& b, qsizetype at) {
    return static_cast<uint8_t>(b[at]);
}

uint32_t le32(const QByteArray& b, qsizetype at) {
    return uint32_t{byteAt(b, at)} | uint32_t{byteAt(b, at + 1)} << 8 |
           uint32_t{byteAt(b, at + 2)} << 16 | uint32_t{byteAt(b, at + 3)} << 24;
}

uint32_t be32(const QByteArray& b, qsizetype at) {
    return uint32_t{byteAt(b, at)} << 24 | uint32_t{byteAt(b, at + 1)} << 16 |
           uint32_t{byteAt(b, at + 2)} << 8 | uint32_t{byteAt(b, at + 3)};
}

// `fileSize` is the size of the whole file, of which `b` holds the start.
std::optional<double> wavLength(const QByteArray& b, qint64 fileSize) {
    uint32_t byteRate = 0;
    qsizetype at = 12;
    while (at + 8 <= b.size()) {
        const QByteArray id = b.mid(at, 4);
        const qsizetype size = le32(b, at + 4);
        const qsizetype body = at + 8;
        // The byte rate sits 8 bytes into the fmt body, so a data chunk met before any fmt chunk
        // gives no length.
        if (id == "fmt " && body + 12 <= b.size())
            byteRate = le32(b, body + 8);
        if (id == "data") {
            if (byteRate == 0)
                return std::nullopt;
            // A writer that never came back to fill in the size leaves it too large.
            const qint64 bytes = std::min<qint64>(size, fileSize - body);
            // For example, 1,764,000 data bytes at 176,400 bytes a second give 10,000 ms. A size
            // of 0xFFFFFFFF in a 1,000-byte file with the body at 44 counts only 956 bytes.
            return static_cast<double>(bytes) * 1000.0 / byteRate;
        }
        // Bodies are padded to an even length, so a 9-byte body moves `at` on by 8 + 10 bytes.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

// One MPEG audio layer III frame header.
struct Frame {
    int version = 0; // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int sampleRate = 0;
    int samples = 0; // per frame
    qsizetype bytes = 0;
    bool mono = false;
    bool crc = false;
};

std::optional<Frame> frameAt(const QByteArray& b, qsizetype at) {
    if (at + 4 > b.size() || byteAt(b, at) != 0xFF || (byteAt(b, at + 1) & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = byteAt(b, at + 1) >> 3 & 3;
    const int layer = byteAt(b, at + 1) >> 1 & 3;
    const int rateIndex = byteAt(b, at + 2) >> 4;
    const int freqIndex = byteAt(b, at + 2) >> 2 & 3;
    // This rejects version value 1, any layer field other than 1, rate indexes 0 and 15, and
    // frequency index 3, so the tables below are never read out of range.
    if (version == 1 || layer != 1 || rateIndex == 0 || rateIndex == 15 || freqIndex == 3)
        return std::nullopt;
    static constexpr std::array<int, 15> mpeg1Rates = {0,   32,  40,  48,  56,  64,  80, 96,
                                                       112, 128, 160, 192, 224, 256, 320};
    static constexpr std::array<int, 15> mpeg2Rates = {0,  8,  16, 24,  32,  40,  48, 56,
                                                       64, 80, 96, 112, 128, 144, 160};
    static constexpr std::array<int, 3> mpeg1Freqs = {44100, 48000, 32000};
    Frame f;
    f.version = version;
    const bool mpeg1 = version == 3;
    const int kbps = mpeg1 ? mpeg1Rates[rateIndex] : mpeg2Rates[rateIndex];
    // MPEG-2 halves the MPEG-1 rate and MPEG-2.5 quarters it, so index 0 gives 44100, 22050 or
    // 11025 Hz.
    f.sampleRate = mpeg1Freqs[freqIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    f.samples = mpeg1 ? 1152 : 576;
    const int padding = byteAt(b, at + 2) >> 1 & 1;
    // The result is whole bytes per frame: MPEG-1 at 128 kbps and 44100 Hz gives 144 * 128000 /
    // 44100 = 417, plus one when the padding bit is set.
    f.bytes = (mpeg1 ? 144 : 72) * kbps * 1000 / f.sampleRate + padding;
    f.mono = (byteAt(b, at + 3) >> 6) == 3;
    f.crc = (byteAt(b, at + 1) & 1) == 0;
    return f;
}

// What the encoder's information frame tells, when the first frame is one rather than sound.
struct EncoderInfo {
    int trim = 0; // the samples the decoder drops: the encoder's delay and padding
    std::optional<uint32_t> frames; // the sound frames that follow, when recorded
    std::optional<uint32_t> bytes;  // the stream's bytes from this frame on, when recorded
};

std::optional<EncoderInfo> encoderInfo(const QByteArray& b, qsizetype at, const Frame& f) {
    const int sideInfo = f.version == 3 ? (f.mono ? 17 : 32) : (f.mono ? 9 : 17);
    const qsizetype tag = at + 4 + (f.crc ? 2 : 0) + sideInfo;
    if (tag + 8 > b.size())
        return std::nullopt;
    const QByteArray id = b.mid(tag, 4);
    if (id != "Xing" && id != "Info")
        return std::nullopt;
    EncoderInfo info;
    const uint32_t flags = be32(b, tag + 4);
    // Each flag bit adds an optional field in a fixed order: frames (1), bytes (2), 100 bytes (4),
    // then 4 bytes (8). The offset moves past a field whenever its flag is set, even when that
    // field lies beyond `b`.
    qsizetype field = tag + 8;
    if (flags & 1 && field + 4 <= b.size())
        info.frames = be32(b, field);
    field += flags & 1 ? 4 : 0;
    if (flags & 2 && field + 4 <= b.size())
        info.bytes = be32(b, field);
    const qsizetype lame =
        field + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    if (lame + 24 > b.size() || b.mid(lame, 4) != "LAME")
        return info;
    // Delay and padding are two 12-bit numbers spread across bytes 21 to 23. The bytes 0x24 0x00
    // 0x7C give a delay of 576 and padding of 124, a trim of 700 samples.
    const int delay = byteAt(b, lame + 21) << 4 | byteAt(b, lame + 22) >> 4;
    const int padding = (byteAt(b, lame + 22) & 0x0F) << 8 | byteAt(b, lame + 23);
    info.trim = delay + padding;
    return info;
}

double playingTimeMs(long long samples, int trim, int sampleRate) {
    // A trim larger than the sample count gives 0 rather than a negative time. For example, 115200
    // samples less 700 at 44100 Hz is about 2596 ms.
    return static_cast<double>(std::max<long long>(0, samples - trim)) * 1000.0 / sampleRate;
}

qsizetype afterId3(const QByteArray& b) {
    if (b.size() < 10 || !b.startsWith("ID3"))
        return 0;
    // The size is four bytes of seven bits each: 0x00 0x00 0x02 0x01 gives 257. Frames then start
    // at 267, or at 277 when bit 0x10 of byte 5 adds ten more bytes.
    const qsizetype size = (byteAt(b, 6) & 0x7F) << 21 | (byteAt(b, 7) & 0x7F) << 14 |
                           (byteAt(b, 8) & 0x7F) << 7 | (byteAt(b, 9) & 0x7F);
    return 10 + size + ((byteAt(b, 5) & 0x10) ? 10 : 0);
}

std::optional<double> mp3Length(const QByteArray& b) {
    qsizetype at = afterId3(b);
    std::optional<Frame> first;
    long long samples = 0;
    int trimmed = 0;
    while (at + 4 <= b.size()) {
        const std::optional<Frame> f = frameAt(b, at);
        const bool fits = f && at + f->bytes <= b.size();
        // The first frame found fixes the version and sample rate. A later header that differs, or
        // a frame that runs past the end, is skipped as noise.
        const bool sameStream =
            fits &&
            (!first || (f->version == first->version && f->sampleRate == first->sampleRate));
        if (!sameStream) {
            // Not a frame of this stream: a tag or damage; look for the next frame.
            if (first && (b.mid(at, 3) == "TAG" || b.mid(at, 8) == "APETAGEX"))
                break;
            // A TAG or APETAGEX only ends the walk after a frame has been seen; until then the
            // search moves on one byte at a time.
            ++at;
            continue;
        }
        if (!first) {
            first = f;
            // An information frame carries no sound, so it supplies the trim and is stepped over
            // uncounted. A first frame without one counts as sound.
            if (const std::optional<EncoderInfo> info = encoderInfo(b, at, *f)) {
                trimmed = info->trim;
                at += f->bytes;
                continue;
            }
        }
        samples += f->samples;
        at += f->bytes;
    }
    if (!first || samples == 0)
        return std::nullopt;
    return playingTimeMs(samples, trimmed, first->sampleRate);
}

// From the encoder's information frame alone, when it records the number of frames and the
// file holds all the bytes it says the stream has.
std::optional<double> mp3LengthFromHead(const QByteArray& head, qint64 fileSize) {
    for (qsizetype at = afterId3(head); at + 4 <= head.size(); ++at) {
        const std::optional<Frame> f = frameAt(head, at);
        if (!f || at + f->bytes > head.size())
            continue;
        const std::optional<EncoderInfo> info = encoderInfo(head, at, *f);
        // Only the first frame that fits in the head is tried. If either count is missing, or the
        // recorded bytes run past the file's end, the result is nothing and the caller reads the
        // whole file.
        if (!info || !info->frames || *info->frames == 0 || !info->bytes ||
            *info->bytes > fileSize - at)
            return std::nullopt;
        return playingTimeMs(static_cast<long long>(*info->frames) * f->samples, info->trim,
                             f->sampleRate);
    }
    return std::nullopt;
}

bool isWav(const QByteArray& bytes) {
    return bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE";
}

} // namespace

std::optional<double> mediaLengthMs(const QByteArray& bytes) {
    if (isWav(bytes))
        return wavLength(bytes, bytes.size());
    return mp3Length(bytes);
}

std::optional<double> mediaLengthFromHeadMs(const QByteArray& head, qint64 fileSize) {
    if (isWav(head))
        return wavLength(head, fileSize);
    return mp3LengthFromHead(head, fileSize);
}
