#include "platform/ShortPath.h"
#include "media/Sound.h"
#include "tests/media/AudioFixture.h"

// The media player lower-cases its paths; the short path finds the file however its name is
// spelled on disk, prefers the exact spelling, and is empty for no file. The folders are taken
// byte for byte: only the name inside them is matched without regard to case.
TEST_F(MediaTest, ShortPathMatchesOnlyTheFileNameWhateverTheCase) {
    const QString track = write("Music Box/Sub Dir/Track.MP3", tinyMp3(2));
    const QString lower = write("Music Box/twin.wav", tinyWav(10));
    const QString upper = write("Music Box/TWIN.wav", tinyWav(20));
    const QString folder = appFolder() + "/Music Box/Sub Dir";
    struct Case {
        QString asked;
        QString found;
    };
    const std::vector<Case> cases = {
        {track, track},
        {folder + "/track.mp3", track},
        {folder + "/TRACK.MP3", track},
        {lower, lower},
        {upper, upper},
        {folder, folder},
        {appFolder() + "/music box/Sub Dir/Track.MP3", ""},
        {appFolder() + "/Music Box/SUB DIR/Track.MP3", ""},
        {appFolder() + "/Music Box/sub dir", ""},
        {folder + "/Track.mp3.bak", ""},
        {appFolder() + "/Music Box/Other/Track.MP3", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetShortPathName(c.asked).toStdString(), c.found.toStdString())
            << c.asked.toStdString();
    // With no exact spelling, one of the two is taken.
    const QString either = GetShortPathName(appFolder() + "/Music Box/Twin.wav");
    EXPECT_TRUE(either == lower || either == upper) << either.toStdString();
}

// The game's folder deleted while the game runs, a folder whose name differs only in case
// beside it: the game's media are gone, and the twin's files are never opened in their place.
TEST_F(MediaTest, ADeletedGameFolderIsNotFoundInItsCaseTwin) {
    for (const char* file : {"ts1.mp3", "mms.wav", "ts2.mp3"}) {
        const bool mp3 = QByteArray(file).endsWith(".mp3");
        write(QStringLiteral("Game/") + file, mp3 ? tinyMp3(2) : tinyWav(10));
        write(QStringLiteral("game/") + file, mp3 ? tinyMp3(3) : tinyWav(20));
    }
    const QString game = appFolder() + "/Game";
    ASSERT_TRUE(QDir(game).removeRecursively());
    struct Case {
        QString asked;
        QString found;
    };
    const std::vector<Case> cases = {
        {game + "/ts1.mp3", ""},
        {game + "/mms.wav", ""},
        {game + "/ts2.mp3", ""},
        {game + "/TS1.MP3", ""},
        {game, ""},
        {appFolder() + "/game/TS1.MP3", appFolder() + "/game/ts1.mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked.toStdString());
        EXPECT_EQ(GetShortPathName(c.asked).toStdString(), c.found.toStdString());
        // Where nothing is found the player opens nothing: it stays silent, with no mode.
        Sound sound;
        sound.FileOpen(c.asked);
        EXPECT_EQ(sound.Status(), c.found.isEmpty() ? QString() : QString("stopped"));
        sound.FileClose();
    }
}
