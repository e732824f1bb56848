#include "media/Sound.h"
#include "tests/media/AudioFixture.h"
#include "tests/support/HostileFiles.h"

// The player opens only plain media files within the cap: a link (to a sound elsewhere, to
// /dev/zero), a FIFO, a folder, a device or a file larger than any track is refused at once
// and stays silent, and nothing it points at is read or changed.
TEST_F(MediaTest, LinksSpecialFilesAndHugeFilesAreNotPlayed) {
    const QString path = appFolder() + "/ex.wav";
    for (const Hostile kind : hostileKinds()) {
        SCOPED_TRACE(hostileName(kind));
        OutsideFolder outside;
        ASSERT_TRUE(makeHostile(kind, path, outside, SafeFile::MediaCap));
        EXPECT_EQ(Mci::instance().send("open " + path + " wait"), MciResult::CannotOpen);
        Sound sound;
        sound.FileOpen(path);
        sound.SoundPlay();
        EXPECT_EQ(sound.Status(), "");
        sound.FileClose();
        EXPECT_TRUE(outside.untouched());
    }
    // A sound elsewhere, linked in, is not played either; the same sound as a plain file is.
    const QString elsewhere = write("elsewhere/ex.wav", tinyWav(200));
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(elsewhere, path));
    EXPECT_EQ(Mci::instance().send("open " + path + " wait"), MciResult::CannotOpen);
    QFile::remove(path);
    write("ex.wav", tinyWav(200));
    EXPECT_EQ(Mci::instance().send("open " + path + " wait"), MciResult::Ok);
}
