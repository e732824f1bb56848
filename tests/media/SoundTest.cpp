#include "media/Sound.h"
#include "tests/media/AudioFixture.h"

#include <functional>

namespace {
QStringList sent() {
    return Mci::instance().log();
}

// The log with the device's name written as S, so the cases read like the command texts.
QStringList sentWithS(const QString& device) {
    QStringList lines = sent();
    for (QString& line : lines)
        line.replace(device, QStringLiteral("S"));
    return lines;
}
} // namespace

// Every member sends exactly its command texts, in order; the guarded ones send nothing while
// no file is open, and a closed file stays closed.
TEST_F(MediaTest, SoundSendsItsCommandTexts) {
    const QString file = write("Sounds/tone.wav", tinyWav(250));
    struct Case {
        const char* name;
        bool open;
        std::function<void(Sound&)> setup; // not in the log
        std::function<void(Sound&)> act;
        QStringList expected;
    };
    const auto none = [](Sound&) {};
    const std::vector<Case> cases = {
        {"play",
         true,
         none,
         [](Sound& s) { s.SoundPlay(); },
         {"setaudio S volume to 500", "Seek S to 0", "Play S"}},
        {"play muted",
         true,
         [](Sound& s) { s.setMute(true); },
         [](Sound& s) { s.SoundPlay(); },
         {"Seek S to 0", "Play S"}},
        {"play waiting",
         true,
         [](Sound& s) { s.setWait(true); },
         [](Sound& s) { s.SoundPlay(); },
         {"setaudio S volume to 500", "Seek S to 0", "Play S wait"}},
        {"stop", true, none, [](Sound& s) { s.SoundStop(); }, {"Seek S to 0", "Stop S"}},
        {"pause", true, none, [](Sound& s) { s.SoundPause(); }, {"Pause S"}},
        {"resume", true, none, [](Sound& s) { s.SoundResume(); }, {"Resume S"}},
        {"close", true, none, [](Sound& s) { s.FileClose(); }, {"Close S"}},
        {"play after close",
         true,
         [](Sound& s) { s.FileClose(); },
         [](Sound& s) { s.SoundPlay(); },
         {}},
        {"start to the end",
         true,
         none,
         [](Sound& s) { s.SoundStart(1.5f); },
         {"setaudio S volume to 500", "Status S length", "play S from 1.5 to 250"}},
        {"start to a point",
         true,
         none,
         [](Sound& s) { s.SoundStart(0.1f, 200.25f); },
         {"setaudio S volume to 500", "play S from 0.1 to 200.25"}},
        {"start muted",
         true,
         [](Sound& s) { s.setMute(true); },
         [](Sound& s) { s.SoundStart(0, 100); },
         {"play S from 0 to 100"}},
        {"position",
         true,
         none,
         [](Sound& s) { s.setPosition(100); },
         {"setaudio S volume to 500", "Status S length", "play S from 100 to 250"}},
        {"volume", true, none, [](Sound& s) { s.setVolume(80); }, {"setaudio S volume to 800"}},
        {"volume muted",
         true,
         [](Sound& s) { s.setMute(true); },
         [](Sound& s) { s.setVolume(80); },
         {"setaudio S volume to 0"}},
        {"mute", true, none, [](Sound& s) { s.setMute(true); }, {"setaudio S volume to 0"}},
        {"unmute",
         true,
         [](Sound& s) {
             s.setVolume(30);
             s.setMute(true);
         },
         [](Sound& s) { s.setMute(false); },
         {"setaudio S volume to 300"}},
        {"status",
         true,
         none,
         [](Sound& s) { EXPECT_EQ(s.Status(), "stopped"); },
         {"Status S mode"}},
        {"length",
         true,
         none,
         [](Sound& s) { EXPECT_EQ(s.Length(), 250.0f); },
         {"Status S length"}},
        {"position read",
         true,
         none,
         [](Sound& s) { EXPECT_EQ(s.Position(), 0.0f); },
         {"Status S position"}},
        {"release playing",
         true,
         [](Sound& s) { s.SoundPlay(); },
         [](Sound& s) { s.Release(); },
         {"Status S mode", "Seek S to 0", "Stop S", "Close S"}},
        {"release stopped",
         true,
         none,
         [](Sound& s) { s.Release(); },
         {"Status S mode", "Close S"}},
        // Nothing open: the guarded members are silent, the volume is not guarded.
        {"closed play", false, none, [](Sound& s) { s.SoundPlay(); }, {}},
        {"closed stop", false, none, [](Sound& s) { s.SoundStop(); }, {}},
        {"closed pause", false, none, [](Sound& s) { s.SoundPause(); }, {}},
        {"closed resume", false, none, [](Sound& s) { s.SoundResume(); }, {}},
        {"closed close", false, none, [](Sound& s) { s.FileClose(); }, {}},
        {"closed release", false, none, [](Sound& s) { s.Release(); }, {}},
        {"closed queries",
         false,
         none,
         [](Sound& s) {
             EXPECT_EQ(s.Status(), "");
             EXPECT_EQ(s.Length(), 0.0f);
             EXPECT_EQ(s.Position(), 0.0f);
         },
         {}},
        {"closed volume",
         false,
         none,
         [](Sound& s) { s.setVolume(70); },
         {"setaudio  volume to 700"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sound sound;
        if (c.open)
            sound.FileOpen(file);
        c.setup(sound);
        Mci::instance().startLog();
        c.act(sound);
        EXPECT_EQ(sentWithS(file), c.expected);
        sound.Release();
        Mci::instance().shutdown();
    }
}

// The path is stored lower-cased, and the device is named by the file as it is on disk.
TEST_F(MediaTest, FileOpenLowerCasesThePathAndOpensTheFileOnDisk) {
    const QString file = write("Music/Track.MP3", tinyMp3(4));
    Sound sound;
    sound.FileOpen(file);
    EXPECT_EQ(sound.FileName(), file.toLower());
    EXPECT_EQ(sent(),
              QStringList({"Open " + file + " wait", "setaudio " + file + " volume to 500"}));
    EXPECT_EQ(sound.Status(), "stopped");
    EXPECT_EQ(sound.Length(), std::round(static_cast<float>(tinyMp3Ms(4))));
}

// Only names ending in a media extension open; anything else leaves the object as it was,
// and sends nothing.
TEST_F(MediaTest, FileOpenTakesMediaNamesOnly) {
    const QString open = write("a.wav", tinyWav(50));
    struct Case {
        QString name;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"/x/song.ogg", false},  {"/x/song", false},    {"/x/song.mp3.bak", false},
        {"/x/song.mp3 ", false}, {"", false},           {"mp3", false},
        {"/x/SONG.WAVE", true},  {"/x/song.Wma", true}, {"/x/track.cda", true},
        {"/x/a.wav", true},      {".mp3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        for (const bool viaProperty : {false, true}) {
            Sound sound;
            sound.FileOpen(open);
            Mci::instance().startLog();
            if (viaProperty)
                sound.setFileName(c.name);
            else
                sound.FileOpen(c.name);
            EXPECT_EQ(sound.FileName(), c.taken ? c.name.toLower() : open.toLower());
            EXPECT_EQ(sent().isEmpty(), !c.taken);
            Mci::instance().shutdown();
        }
    }
}

// A file that is not there still counts as open; every command to it fails and it is silent.
TEST_F(MediaTest, MissingFileStaysSilent) {
    Sound sound;
    sound.FileOpen(appFolder() + "/gone.wav");
    EXPECT_EQ(sound.FileName(), (appFolder() + "/gone.wav").toLower());
    sound.SoundPlay();
    EXPECT_EQ(sound.Status(), "");
    EXPECT_EQ(sent(),
              QStringList({"Open  wait", "setaudio  volume to 500", "setaudio  volume to 500",
                           "Seek  to 0", "Play ", "Status  mode"}));
}

// Playing a playing file starts it again from the beginning.
TEST_F(MediaTest, PlayRestartsFromTheBeginning) {
    Sound sound;
    sound.FileOpen(write("tone.wav", tinyWav(250)));
    sound.SoundPlay();
    now += 100;
    EXPECT_EQ(sound.Position(), 100.0f);
    sound.SoundPlay();
    EXPECT_EQ(sound.Position(), 0.0f);
    EXPECT_EQ(sound.Status(), "playing");
    now += 250;
    EXPECT_EQ(sound.Status(), "stopped");
}

// Opening the open file again is refused by the device layer; the first device plays on.
TEST_F(MediaTest, SecondOpenLeavesTheFirstDevice) {
    const QString file = write("tone.wav", tinyWav(250));
    Sound sound;
    sound.FileOpen(file);
    sound.SoundPlay();
    now += 50;
    Mci::instance().startLog();
    sound.FileOpen(file);
    EXPECT_EQ(Mci::instance().send(sent().first()), MciResult::NameTaken);
    EXPECT_EQ(sound.Status(), "playing");
    EXPECT_EQ(sound.Position(), 50.0f);
}

// A copy drives the same device: the object is a plain value.
TEST_F(MediaTest, CopiesShareTheDevice) {
    Sound first;
    first.FileOpen(write("tone.wav", tinyWav(250)));
    const Sound copy = first;
    first.SoundPlay();
    EXPECT_EQ(copy.Status(), "playing");
}

// Durations read as hours, minutes and seconds of at least two digits each.
TEST(SoundTimeTest, HoursMinutesSeconds) {
    struct Case {
        int32_t ms;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{3725000, "01:02:05"},
                                           {0, "00:00:00"},
                                           {999, "00:00:00"},
                                           {59999, "00:00:59"},
                                           {3600000 * 100, "100:00:00"},
                                           {2147483647, "596:31:23"}})
        EXPECT_EQ(Sound::Time(c.ms).toStdString(), c.text) << c.ms;
}
