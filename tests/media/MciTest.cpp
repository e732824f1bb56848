#include "platform/MciCommand.h"
#include "platform/MciPrepared.h"
#include "platform/MediaFile.h"
#include "platform/MediaLength.h"
#include "platform/SoundLibrary.h"
#include "tests/media/AudioFixture.h"

#include <QElapsedTimer>
#include <thread>

namespace {
struct Step {
    int64_t advanceMs; // the clock moves this far before the command
    QString command;   // "%1" stands for the device name
    MciResult result;
    QString reply;
};

void runSteps(int64_t& now, const QString& device, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        now += step.advanceMs;
        const QString command =
            step.command.contains("%1") ? step.command.arg(device) : step.command;
        QString reply = QStringLiteral("untouched");
        EXPECT_EQ(Mci::instance().send(command, &reply), step.result) << command.toStdString();
        EXPECT_EQ(reply.toStdString(), step.reply.toStdString()) << command.toStdString();
    }
}
} // namespace

// A device is named by its file, blanks and all; verbs and keywords take any case; the
// interpreter refuses what it does not know and never touches a device it was not sent to.
TEST_F(MediaTest, CommandsFindTheirDeviceByNameWithBlanksInAnyCase) {
    const QString shot = write("my folder/Shot One.wav", tinyWav(200));
    const QString other = write("my folder/Shot.wav", tinyWav(300));
    runSteps(now, shot,
             {
                 {0, "Open %1 wait", MciResult::Ok, ""},
                 {0, "OPEN " + other + " WAIT", MciResult::Ok, ""},
                 {0, "STATUS %1 LENGTH", MciResult::Ok, "200"},
                 {0, "Status " + other + " length", MciResult::Ok, "300"},
                 {0, "status %1 mode", MciResult::Ok, "stopped"},
                 {0, "Open %1 wait", MciResult::NameTaken, ""},
                 {0, "Play %1", MciResult::Ok, ""},
                 {10, "Status %1 mode", MciResult::Ok, "playing"},
                 {0, "Status " + other + " mode", MciResult::Ok, "stopped"},
                 {0, "frobnicate %1", MciResult::UnknownCommand, ""},
                 {0, "", MciResult::UnknownCommand, ""},
                 {0, "Status %1 colour", MciResult::BadCommand, ""},
                 {0, "Status %1", MciResult::BadCommand, ""},
                 {0, "play %1 sideways", MciResult::BadCommand, ""},
                 {0, "Status /nowhere/x.wav mode", MciResult::NoDevice, ""},
                 {0, "Status  mode", MciResult::NoDevice, ""},
                 {0, "Open  wait", MciResult::CannotOpen, ""},
                 {0, "Open /nowhere/x.wav wait", MciResult::CannotOpen, ""},
                 {0, "Close %1", MciResult::Ok, ""},
                 {0, "Status %1 mode", MciResult::NoDevice, ""},
                 {0, "Status " + other + " mode", MciResult::Ok, "stopped"},
             });
    EXPECT_EQ(Mci::instance().log().size(), 21);
    EXPECT_EQ(Mci::instance().log().first().toStdString(),
              ("Open " + shot + " wait").toStdString());
}

// A file that is neither WAV nor MP3 does not open.
TEST_F(MediaTest, OpenRefusesAFileThatIsNoMedia) {
    const QString text = write("notes.wav", QByteArray("just some text, no sound in here"));
    EXPECT_EQ(Mci::instance().send("Open " + text + " wait"), MciResult::CannotOpen);
}

// Without a sound card a device keeps the clock: it plays for its length, pauses and resumes,
// and reports where it is, so the game behaves the same, silent.
TEST_F(MediaTest, SilentDeviceKeepsTheClock) {
    const QString wav = write("tone.wav", tinyWav(250));
    ASSERT_FALSE(Mci::instance().audible());
    runSteps(now, wav,
             {
                 {0, "Open %1 wait", MciResult::Ok, ""},
                 {0, "Status %1 position", MciResult::Ok, "0"},
                 {0, "Play %1", MciResult::Ok, ""},
                 {100, "Status %1 position", MciResult::Ok, "100"},
                 {0, "Status %1 mode", MciResult::Ok, "playing"},
                 {0, "Pause %1", MciResult::Ok, ""},
                 {1000, "Status %1 mode", MciResult::Ok, "paused"},
                 {0, "Status %1 position", MciResult::Ok, "100"},
                 {0, "Resume %1", MciResult::Ok, ""},
                 {100, "Status %1 position", MciResult::Ok, "200"},
                 {49, "Status %1 mode", MciResult::Ok, "playing"},
                 {1, "Status %1 mode", MciResult::Ok, "stopped"},
                 {500, "Status %1 position", MciResult::Ok, "250"},
                 // Play at the end plays nothing; a seek brings the device back to the start.
                 {0, "Play %1", MciResult::Ok, ""},
                 {0, "Status %1 mode", MciResult::Ok, "stopped"},
                 {0, "Seek %1 to 0", MciResult::Ok, ""},
                 {0, "Status %1 position", MciResult::Ok, "0"},
                 {0, "play %1 from 50 to 120", MciResult::Ok, ""},
                 {69, "Status %1 mode", MciResult::Ok, "playing"},
                 {1, "Status %1 mode", MciResult::Ok, "stopped"},
                 {0, "Status %1 position", MciResult::Ok, "120"},
                 // Stop keeps the position; a seek while playing stops there.
                 {0, "play %1 from 0", MciResult::Ok, ""},
                 {30, "Stop %1", MciResult::Ok, ""},
                 {100, "Status %1 position", MciResult::Ok, "30"},
                 {0, "Status %1 mode", MciResult::Ok, "stopped"},
                 {0, "Play %1", MciResult::Ok, ""},
                 {20, "Seek %1 to 0", MciResult::Ok, ""},
                 {0, "Status %1 mode", MciResult::Ok, "stopped"},
                 // Pause and resume only act on a playing, a paused device.
                 {0, "Resume %1", MciResult::Ok, ""},
                 {0, "Status %1 mode", MciResult::Ok, "stopped"},
                 {0, "Pause %1", MciResult::Ok, ""},
                 {0, "Status %1 mode", MciResult::Ok, "stopped"},
             });
}

// Positions past the end and volumes off the 0 to 1000 scale are refused and change nothing.
TEST_F(MediaTest, OutOfRangeNumbersAreRefused) {
    const QString wav = write("tone.wav", tinyWav(250));
    runSteps(now, wav,
             {
                 {0, "Open %1 wait", MciResult::Ok, ""},
                 {0, "play %1 from 0 to 251", MciResult::OutOfRange, ""},
                 {0, "play %1 from 200 to 100", MciResult::OutOfRange, ""},
                 {0, "play %1 from -1 to 100", MciResult::OutOfRange, ""},
                 {0, "play %1 from x to 100", MciResult::OutOfRange, ""},
                 {0, "Seek %1 to 251", MciResult::OutOfRange, ""},
                 {0, "Status %1 mode", MciResult::Ok, "stopped"},
                 {0, "setaudio %1 volume to 1001", MciResult::OutOfRange, ""},
                 {0, "setaudio %1 volume to -10", MciResult::OutOfRange, ""},
                 {0, "setaudio %1 volume to loud", MciResult::BadCommand, ""},
                 {0, "setaudio %1 volume to 0", MciResult::Ok, ""},
                 {0, "setaudio %1 volume to 1000", MciResult::Ok, ""},
                 {0, "play %1 from 0 to 250", MciResult::Ok, ""},
             });
}

// Several devices, MP3 and WAV, play at the same time, each on its own clock.
TEST_F(MediaTest, SeveralDevicesPlayAtOnce) {
    const QString a = write("a.mp3", tinyMp3(10));
    const QString b = write("b.mp3", tinyMp3(40));
    const QString c = write("c.wav", tinyWav(300));
    for (const QString& file : {a, b, c})
        ASSERT_EQ(Mci::instance().send("Open " + file + " wait"), MciResult::Ok);
    Mci::instance().send("Play " + a);
    now += 200;
    Mci::instance().send("Play " + b);
    Mci::instance().send("Play " + c);
    now += 200;
    EXPECT_EQ(reply("Status " + a + " position"), QString::number(std::llround(tinyMp3Ms(10))));
    EXPECT_EQ(reply("Status " + a + " mode"), "stopped");
    EXPECT_EQ(reply("Status " + b + " position"), "200");
    EXPECT_EQ(reply("Status " + b + " mode"), "playing");
    EXPECT_EQ(reply("Status " + c + " mode"), "playing");
}

// The text after "open" up to an ending " wait" is the file; for other verbs the name is the
// longest open device the text continues with, so a name that is the start of another, or
// holds a keyword, is still found.
TEST(MciCommandTest, DeviceNamesAreFoundWhateverTheyHold) {
    const QStringList open = {"/a/x", "/a/x y.wav", "/b/play to.wav"};
    struct Case {
        QString text;
        QString verb, device;
        QStringList args;
        bool wait;
    };
    const std::vector<Case> cases = {
        {"Open /my folder/x.wav wait", "open", "/my folder/x.wav", {}, true},
        {"open /my folder/x.wav", "open", "/my folder/x.wav", {}, false},
        {"Open  wait", "open", "", {}, true},
        {"Status /a/x y.wav mode", "status", "/a/x y.wav", {"mode"}, false},
        {"Status /a/x mode", "status", "/a/x", {"mode"}, false},
        {"STATUS /A/X Y.WAV MODE", "status", "/A/X Y.WAV", {"mode"}, false},
        {"play /b/play to.wav from 1.5 to 20 wait",
         "play",
         "/b/play to.wav",
         {"from", "1.5", "to", "20"},
         true},
        {"setaudio /a/x y.wav volume to 500",
         "setaudio",
         "/a/x y.wav",
         {"volume", "to", "500"},
         false},
        {"Seek /nowhere to 0", "seek", "/nowhere", {}, false},
    };
    for (const Case& c : cases) {
        const std::optional<MciCommand> command = MciCommand::parse(c.text, open);
        ASSERT_TRUE(command) << c.text.toStdString();
        EXPECT_EQ(command->verb, c.verb) << c.text.toStdString();
        EXPECT_EQ(command->device.toStdString(), c.device.toStdString()) << c.text.toStdString();
        EXPECT_EQ(command->args, c.args) << c.text.toStdString();
        EXPECT_EQ(command->wait, c.wait) << c.text.toStdString();
    }
    EXPECT_FALSE(MciCommand::parse("   ", open));
}

// Lengths come from the headers: WAVs of any rate, MP3s frame by frame after any ID3 tag and
// without the encoder's delay and padding; bytes that are neither have no length.
TEST(MediaLengthTest, LengthsFromHeaders) {
    const auto id3 = [](const QByteArray& body) {
        QByteArray tag = QByteArray("ID3\x03\x00\x00\x00\x00\x01\x00", 10); // 128 bytes follow
        return tag + QByteArray(128, 'x') + body;
    };
    const auto withLameFrame = [](const QByteArray& body, int delay, int padding) {
        QByteArray frame = mp3FrameHeader() + QByteArray(17, '\0') + "Info" +
                           QByteArray::fromHex("00000000") + "LAME3.100";
        frame.append(QByteArray(12, '\0'));
        frame.append(static_cast<char>(delay >> 4));
        frame.append(static_cast<char>((delay & 0x0F) << 4 | padding >> 8));
        frame.append(static_cast<char>(padding & 0xFF));
        frame.append(QByteArray(Mp3FrameBytes - frame.size(), '\0'));
        return frame + body;
    };
    QByteArray noData = tinyWav(100);
    noData.replace("data", "junk");
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<double> ms;
    };
    const std::vector<Case> cases = {
        {"wav 8 kHz mono", tinyWav(250), 250.0},
        {"wav 44.1 kHz stereo", tinyWav(1811, 44100, 2), 1811.0},
        {"wav 22.05 kHz", tinyWav(418, 22050), 418.0},
        {"wav without data", noData, std::nullopt},
        {"mp3", tinyMp3(20), tinyMp3Ms(20)},
        {"mp3 after an ID3 tag", id3(tinyMp3(20)), tinyMp3Ms(20)},
        {"mp3 with trailing tag", tinyMp3(20) + "TAG" + QByteArray(125, ' '), tinyMp3Ms(20)},
        {"mp3 with encoder info", withLameFrame(tinyMp3(20), 576, 1000),
         (20 * 1152 - 1576) * 1000.0 / 44100},
        {"text", QByteArray("hello, this is no sound"), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
        {"truncated frame", tinyMp3(1).left(200), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> ms = mediaLengthMs(c.bytes);
        ASSERT_EQ(ms.has_value(), c.ms.has_value()) << c.name;
        if (ms) {
            EXPECT_NEAR(*ms, *c.ms, 0.5) << c.name;
        }
    }
}

// On SDL's dummy driver the mixer plays in real time: a WAV and an MP3 sound at once, pause
// and resume, and report "stopped" once they have played out.
TEST_F(MediaTest, MixerPlaysFilesToTheirEnd) {
    Mci& mci = Mci::instance();
    mci.setBackend(MciBackend::Automatic);
    mci.setClock({});
    ASSERT_TRUE(mci.audible()) << "SDL_AUDIODRIVER=dummy should open";
    const QString wav = write("my folder/beep.wav", tinyWav(150, 22050, 2));
    const QString mp3 = write("my folder/tune.mp3", tinyMp3(10));
    ASSERT_EQ(mci.send("Open " + wav + " wait"), MciResult::Ok);
    ASSERT_EQ(mci.send("Open " + mp3 + " wait"), MciResult::Ok);
    EXPECT_EQ(reply("Status " + mp3 + " length"), QString::number(std::llround(tinyMp3Ms(10))));
    mci.send("Play " + wav);
    mci.send("Play " + mp3);
    EXPECT_EQ(reply("Status " + wav + " mode"), "playing");
    EXPECT_EQ(reply("Status " + mp3 + " mode"), "playing");

    QElapsedTimer waited;
    waited.start();
    while ((reply("Status " + wav + " mode") != "stopped" ||
            reply("Status " + mp3 + " mode") != "stopped") &&
           waited.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(reply("Status " + wav + " mode"), "stopped");
    EXPECT_EQ(reply("Status " + mp3 + " mode"), "stopped");
    EXPECT_EQ(reply("Status " + wav + " position"), "150");

    // Played from the start, paused, stopped while paused, and played again: the channel
    // sounds again.
    mci.send("play " + mp3 + " from 0");
    mci.send("Pause " + mp3);
    EXPECT_EQ(reply("Status " + mp3 + " mode"), "paused");
    mci.send("Resume " + mp3);
    EXPECT_EQ(reply("Status " + mp3 + " mode"), "playing");
    mci.send("Pause " + mp3);
    mci.send("Stop " + mp3);
    EXPECT_EQ(reply("Status " + mp3 + " mode"), "stopped");
    mci.send("Seek " + mp3 + " to 0");
    mci.send("Play " + mp3 + " wait");
    EXPECT_EQ(reply("Status " + mp3 + " mode"), "stopped");
    EXPECT_EQ(reply("Status " + mp3 + " position"), reply("Status " + mp3 + " length"));
    EXPECT_GE(waited.elapsed(), 150);
}

// A prepared command does what its text does, every time it is sent: also after its device
// closes and opens again, and after another device opens whose name the text continues with.
TEST_F(MediaTest, PreparedCommandsActAsTheirTexts) {
    const QString shortName = write("x.wav", tinyWav(250));
    const QString longName = write("x.wav to.wav", tinyWav(400));
    MciPrepared length("Status " + longName + " length");
    MciPrepared mode("Status " + shortName + " mode");
    MciPrepared play("Play " + shortName);
    struct Step {
        QString open, close; // run as texts before the prepared commands
        MciResult length, mode, play;
        QString lengthReply, modeReply;
    };
    const std::vector<Step> steps = {
        {"", "", MciResult::NoDevice, MciResult::NoDevice, MciResult::NoDevice, "", ""},
        // Only the shorter name is open: the longer text reads as that device with words it
        // does not take.
        {shortName, "", MciResult::BadCommand, MciResult::Ok, MciResult::Ok, "", "stopped"},
        {longName, "", MciResult::Ok, MciResult::Ok, MciResult::Ok, "400", "playing"},
        {"", shortName, MciResult::Ok, MciResult::NoDevice, MciResult::NoDevice, "400", ""},
        {shortName, "", MciResult::Ok, MciResult::Ok, MciResult::Ok, "400", "stopped"},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        if (!step.open.isEmpty())
            Mci::instance().send("Open " + step.open + " wait");
        if (!step.close.isEmpty())
            Mci::instance().send("Close " + step.close);
        for (int again = 0; again < 2; ++again) {
            QString lengthReply, modeReply;
            EXPECT_EQ(Mci::instance().send(length, &lengthReply), step.length) << i;
            EXPECT_EQ(lengthReply, step.lengthReply) << i;
            EXPECT_EQ(Mci::instance().send(length), Mci::instance().send(length.text())) << i;
            EXPECT_EQ(Mci::instance().send(mode, &modeReply), step.mode) << i;
            EXPECT_EQ(modeReply, step.modeReply) << i;
        }
        EXPECT_EQ(Mci::instance().send(play), step.play) << i;
    }
    // The log holds every text as it was sent.
    EXPECT_EQ(Mci::instance().log().count(length.text()), 30);
    EXPECT_EQ(Mci::instance().log().count(play.text()), 5);
}

// Tracks play on the mixer's one music stream, effects beside them: a track that starts takes
// the stream from the one playing, which counts as ended; stopping or closing the one that
// gave way leaves the stream alone; a stretch of a track ends where it was asked to.
TEST_F(MediaTest, TracksShareTheMusicStreamBesideTheEffects) {
    Mci& mci = Mci::instance();
    mci.setBackend(MciBackend::Automatic);
    mci.setClock({});
    ASSERT_TRUE(mci.audible()) << "SDL_AUDIODRIVER=dummy should open";
    const QString first = write("first.mp3", tinyMp3(40));
    const QString second = write("second.mp3", tinyMp3(40));
    const QString effect = write("effect.wav", tinyWav(2000, 22050, 2));
    for (const QString& file : {first, second, effect})
        ASSERT_EQ(mci.send("Open " + file + " wait"), MciResult::Ok);
    const auto mode = [&](const QString& file) { return reply("Status " + file + " mode"); };

    mci.send("Play " + first);
    mci.send("Play " + effect);
    EXPECT_EQ(mode(first), "playing");
    EXPECT_EQ(mode(effect), "playing");
    mci.send("Play " + second);
    EXPECT_EQ(mode(second), "playing");
    EXPECT_EQ(mode(first), "stopped");
    EXPECT_EQ(mode(effect), "playing");
    mci.send("Stop " + first);
    mci.send("Close " + first);
    EXPECT_EQ(mode(second), "playing");
    mci.send("Pause " + second);
    EXPECT_EQ(mode(second), "paused");
    mci.send("Resume " + second);
    EXPECT_EQ(mode(second), "playing");

    QElapsedTimer waited;
    waited.start();
    mci.send("play " + second + " from 0 to 300");
    while (mode(second) == "playing" && waited.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(reply("Status " + second + " position"), "300");
    EXPECT_GE(waited.elapsed(), 250);
    EXPECT_LT(waited.elapsed(), std::llround(tinyMp3Ms(40)));
}

// The sound device may start opening before anything is sent, or be put off until later:
// meanwhile devices open at once and keep their clocks. The silent backend never opens one.
TEST_F(MediaTest, SoundDeviceOpensInTheBackground) {
    Mci& mci = Mci::instance();
    const QString wav = write("beep.wav", tinyWav(100));
    mci.openAudioInBackground();
    EXPECT_FALSE(mci.audible());
    mci.setBackend(MciBackend::Automatic);
    mci.deferAudio();
    ASSERT_EQ(mci.send("Open " + wav + " wait"), MciResult::Ok);
    mci.send("Play " + wav);
    mci.openAudioInBackground();
    mci.openAudioInBackground();
    EXPECT_TRUE(mci.audible()) << "SDL_AUDIODRIVER=dummy should open";
    EXPECT_EQ(reply("Status " + wav + " mode"), "playing");
}

// Devices opened before the sound device sound once it is open, whatever was sent to them
// meanwhile: what plays sounds from where it was set playing, its clock counting from then;
// what is paused stays paused where it was; what has played out on the silent clock stays
// played; the volume set meanwhile holds.
TEST_F(MediaTest, DevicesOpenedBeforeTheSoundDeviceSoundOnceItIsOpen) {
    Mci& mci = Mci::instance();
    mci.setBackend(MciBackend::Automatic);
    mci.deferAudio();
    const QString track = write("track.mp3", tinyMp3(20));
    const QString effect = write("effect.wav", tinyWav(2000, 22050, 2));
    const QString paused = write("paused.wav", tinyWav(2000, 22050, 2));
    const QString done = write("done.wav", tinyWav(50, 22050, 2));
    for (const QString& file : {track, effect, paused, done})
        ASSERT_EQ(mci.send("Open " + file + " wait"), MciResult::Ok);
    runSteps(now, track,
             {
                 {0, "setaudio %1 volume to 500", MciResult::Ok, ""},
                 {0, "Play %1", MciResult::Ok, ""},
                 {0, "play " + effect + " from 100", MciResult::Ok, ""},
                 {0, "Play " + paused, MciResult::Ok, ""},
                 {0, "Play " + done, MciResult::Ok, ""},
                 {60, "Pause " + paused, MciResult::Ok, ""},
                 {100, "Status %1 position", MciResult::Ok, "160"},
             });
    // The test's clock stands still from here: only the mixer can end a play now.
    ASSERT_TRUE(mci.audible()) << "SDL_AUDIODRIVER=dummy should open";
    runSteps(now, track,
             {
                 {0, "Status %1 position", MciResult::Ok, "0"},
                 {0, "Status %1 mode", MciResult::Ok, "playing"},
                 {0, "Status " + effect + " position", MciResult::Ok, "100"},
                 {0, "Status " + effect + " mode", MciResult::Ok, "playing"},
                 {0, "Status " + paused + " mode", MciResult::Ok, "paused"},
                 {0, "Status " + paused + " position", MciResult::Ok, "60"},
                 {0, "Status " + done + " mode", MciResult::Ok, "stopped"},
                 {0, "Status " + done + " position", MciResult::Ok, "50"},
             });
    const SoundLibrary* sdl = SoundLibrary::get();
    ASSERT_NE(sdl, nullptr);
    EXPECT_EQ(sdl->Mix_VolumeMusic(-1), 64);
    EXPECT_EQ(sdl->Mix_PlayingMusic(), 1);

    QElapsedTimer waited;
    waited.start();
    while (reply("Status " + track + " mode") == "playing" && waited.elapsed() < 10000)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(reply("Status " + track + " mode"), "stopped");
    EXPECT_EQ(reply("Status " + paused + " mode"), "paused");
}

// A file's playing time comes from its first bytes when the headers tell it, and equals what
// the whole file tells; when they do not, the whole file is read.
TEST(MediaLengthTest, LengthsFromTheStartOfAFile) {
    // An encoder information frame recording `frames` frames and `bytes` bytes, the encoder's
    // delay and padding, then the sound frames.
    const auto withInfo = [](int frames, int bytes, int delay, int padding) {
        QByteArray info =
            mp3FrameHeader() + QByteArray(17, '\0') + "Info" + QByteArray::fromHex("00000003");
        for (int value : {frames, bytes})
            for (int shift : {24, 16, 8, 0})
                info.append(static_cast<char>(value >> shift & 0xFF));
        info.append("LAME3.100");
        info.append(QByteArray(12, '\0'));
        info.append(static_cast<char>(delay >> 4));
        info.append(static_cast<char>((delay & 0x0F) << 4 | padding >> 8));
        info.append(static_cast<char>(padding & 0xFF));
        info.append(QByteArray(Mp3FrameBytes - info.size(), '\0'));
        return info + tinyMp3(frames);
    };
    const int wholeMp3 = Mp3FrameBytes * 41;
    QByteArray farData = tinyWav(300);
    farData.insert(12, QByteArray("junk") + QByteArray::fromHex("00500000") + QByteArray(20480, 0));
    struct Case {
        const char* name;
        QByteArray file;
        qint64 fileSize;
        std::optional<double> fromHead;
    };
    const std::vector<Case> cases = {
        {"wav", tinyWav(250), tinyWav(250).size(), 250.0},
        {"wav cut short", tinyWav(250).left(1000), 1000, (1000 - 44) * 1000.0 / 16000},
        {"wav data beyond the head", farData.left(16384), farData.size(), std::nullopt},
        {"mp3 with its frame count", withInfo(40, wholeMp3, 576, 1000), wholeMp3,
         (40 * 1152 - 1576) * 1000.0 / 44100},
        {"mp3 shorter than it says", withInfo(40, wholeMp3, 0, 0), wholeMp3 - 1, std::nullopt},
        {"mp3 without information frame", tinyMp3(40), tinyMp3(40).size(), std::nullopt},
        {"text", QByteArray("hello, this is no sound"), 23, std::nullopt},
    };
    for (const Case& c : cases) {
        const QByteArray head = c.file.left(16384);
        const std::optional<double> ms = mediaLengthFromHeadMs(head, c.fileSize);
        ASSERT_EQ(ms.has_value(), c.fromHead.has_value()) << c.name;
        if (ms) {
            EXPECT_NEAR(*ms, *c.fromHead, 0.5) << c.name;
            if (c.file.size() == c.fileSize) {
                EXPECT_NEAR(*ms, *mediaLengthMs(c.file), 0.5) << c.name;
            }
        }
    }
}

// Opened as a device, a file has the same playing time whether its headers tell it or the
// whole file must; a file that is no sound does not open. Its bytes, once read, take the room
// of the file, not of the largest file the game would read.
TEST_F(MediaTest, OpenFilesHaveTheirPlayingTime) {
    QByteArray farData = tinyWav(300);
    farData.insert(12, QByteArray("junk") + QByteArray::fromHex("00500000") + QByteArray(20480, 0));
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<double> ms;
    };
    const std::vector<Case> cases = {
        {"short.wav", tinyWav(250), 250.0},
        {"far.wav", farData, 300.0},
        {"walked.mp3", tinyMp3(40), tinyMp3Ms(40)},
        {"noise.mp3", QByteArray(40000, 'x'), std::nullopt},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<MediaFile> media =
            MediaFile::open(QFile::encodeName(write(c.name, c.bytes)));
        ASSERT_EQ(media != nullptr, c.ms.has_value()) << c.name;
        if (media) {
            EXPECT_NEAR(media->lengthMs(), *c.ms, 0.5) << c.name;
            EXPECT_EQ(media->bytes(), c.bytes) << c.name;
            EXPECT_LE(media->bytes().capacity(), c.bytes.size()) << c.name;
        }
    }
    EXPECT_FALSE(MediaFile::open(QFile::encodeName(appFolder() + "/missing.wav")));
}
