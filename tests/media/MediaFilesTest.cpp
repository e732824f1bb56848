#include "platform/MediaLength.h"
#include "platform/Resources.h"

#include <cmath>
#include <gtest/gtest.h>

// The 19 embedded media files are the kinds the game opens them as, and the effects and
// jingles last what the game's timing expects (the volley sound is replayed every 1811 ms).
TEST(MediaFilesTest, EmbeddedMediaHaveTheirKindsAndLengths) {
    struct Case {
        int resource;
        const char* file;
        double seconds; // 0 for the music, whose length is free
    };
    const std::vector<Case> cases = {
        {101, "bgm1.mp3", 0},    {102, "bgm2.mp3", 0},      {103, "bgm3.mp3", 0},
        {104, "bgm4.mp3", 0},    {105, "bgm5.mp3", 0},      {106, "bgm6.mp3", 0},
        {107, "bgm7.mp3", 0},    {108, "bgm8.mp3", 0},      {109, "bgm9.mp3", 0},
        {110, "bgm10.mp3", 0},   {111, "es3.wav", 0.418},   {112, "ex.wav", 2.770},
        {113, "hs.wav", 16.005}, {114, "lvlup.wav", 2.682}, {115, "mms.wav", 0.811},
        {116, "ps2.wav", 0.522}, {117, "ts1.mp3", 0},       {118, "ts2.mp3", 0},
        {119, "ts.wav", 1.811},
    };
    for (const Case& c : cases)
        if (!Resources::read(c.resource, "CUSTOM"))
            GTEST_SKIP() << c.file << " is not in assets/media yet";

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = *Resources::read(c.resource, "CUSTOM");
        const bool wav = QByteArray(c.file).endsWith(".wav");
        EXPECT_EQ(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE", wav);
        if (wav) {
            // Uncompressed PCM: format tag 1.
            const qsizetype fmt = bytes.indexOf("fmt ");
            ASSERT_GT(fmt, 0);
            EXPECT_EQ(static_cast<uint8_t>(bytes[fmt + 8]) | static_cast<uint8_t>(bytes[fmt + 9])
                                                                 << 8,
                      1);
        }
        const std::optional<double> ms = mediaLengthMs(bytes);
        ASSERT_TRUE(ms);
        if (wav)
            EXPECT_EQ(std::llround(*ms), std::llround(c.seconds * 1000));
        else
            EXPECT_GT(*ms, 1000);
    }
}
