#include "platform/ShortPath.h"
#include "tests/media/AudioFixture.h"

// The media player lower-cases its paths; the short path finds the file however its folders
// and name are spelled on disk, prefers the exact spelling, and is empty for no file.
TEST_F(MediaTest, ShortPathFindsTheFileWhateverTheCase) {
    const QString track = write("Music Box/Sub Dir/Track.MP3", tinyMp3(2));
    const QString lower = write("Music Box/twin.wav", tinyWav(10));
    const QString upper = write("Music Box/TWIN.wav", tinyWav(20));
    struct Case {
        QString asked;
        QString found;
    };
    const std::vector<Case> cases = {
        {track, track},
        {track.toLower(), track},
        {track.toUpper(), track},
        {lower, lower},
        {upper, upper},
        {(appFolder() + "/music box/sub dir").toLower(), appFolder() + "/Music Box/Sub Dir"},
        {appFolder() + "/Music Box/Sub Dir/Track.mp3.bak", ""},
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
