#pragma once

#include "platform/Mci.h"
#include "tests/support/GameTest.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdint>
#include <ostream>

// Lets test failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A PCM WAV of `ms` milliseconds of a 440 Hz tone, 16-bit.
inline QByteArray tinyWav(int ms, int rate = 8000, int channels = 1) {
    const int frames = static_cast<int>(std::llround(ms * static_cast<double>(rate) / 1000.0));
    QByteArray pcm;
    for (int i = 0; i < frames; ++i) {
        const auto sample =
            static_cast<int16_t>(8000 * std::sin(2 * 3.14159265358979 * 440 * i / rate));
        for (int c = 0; c < channels; ++c) {
            pcm.append(static_cast<char>(sample & 0xFF));
            pcm.append(static_cast<char>((sample >> 8) & 0xFF));
        }
    }
    const auto le32 = [](QByteArray& b, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.append(static_cast<char>(v >> (8 * i) & 0xFF));
    };
    const auto le16 = [](QByteArray& b, uint16_t v) {
        b.append(static_cast<char>(v & 0xFF));
        b.append(static_cast<char>(v >> 8));
    };
    QByteArray wav("RIFF");
    le32(wav, static_cast<uint32_t>(36 + pcm.size()));
    wav.append("WAVEfmt ");
    le32(wav, 16);
    le16(wav, 1); // PCM
    le16(wav, static_cast<uint16_t>(channels));
    le32(wav, static_cast<uint32_t>(rate));
    le32(wav, static_cast<uint32_t>(rate * channels * 2));
    le16(wav, static_cast<uint16_t>(channels * 2));
    le16(wav, 16);
    wav.append("data");
    le32(wav, static_cast<uint32_t>(pcm.size()));
    wav.append(pcm);
    return wav;
}

// The frame header of MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono: 417 bytes, 1152 samples.
inline QByteArray mp3FrameHeader() {
    return QByteArray::fromHex("fffb90c4");
}
constexpr int Mp3FrameBytes = 417;

// An MP3 of `frames` silent frames (all-zero side information decodes as silence).
inline QByteArray tinyMp3(int frames) {
    QByteArray frame = mp3FrameHeader();
    frame.append(QByteArray(Mp3FrameBytes - 4, '\0'));
    return frame.repeated(frames);
}

inline double tinyMp3Ms(int frames) {
    return frames * 1152 * 1000.0 / 44100;
}

// Every media test runs on the silent backend and a clock it moves by hand, keeps a log of the
// commands sent, and leaves no device open behind it.
class MediaTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Mci::instance().setBackend(MciBackend::Silent);
        Mci::instance().setClock([this] { return now; });
        Mci::instance().startLog();
    }
    void TearDown() override {
        Mci::instance().shutdown();
        Mci::instance().setClock({});
        Mci::instance().setBackend(MciBackend::Automatic);
        Mci::instance().stopLog();
        GameTest::TearDown();
    }
    // Writes a file under the application folder, making its folders; its full path.
    QString write(const QString& relativePath, const QByteArray& bytes) {
        const QString path = appFolder() + '/' + relativePath;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }
    QString reply(const QString& command) {
        QString text;
        Mci::instance().send(command, &text);
        return text;
    }
    int64_t now = 1000;
};
