#include "platform/SoundLibrary.h"
#include "platform/VirtualKeys.h"
#include "platform/WhenOnScreen.h"
#include "screens/frmMainForm.h"
#include "shell/ff.h"
#include "state/modSCV.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/AsPlayer.h"
#include "tests/support/HostileFiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>
#include <thread>

// A field that reads exactly "Yes" asks for the media, written once a start however many the
// marker holds; once written they are all there, byte for byte, and the marker reads "No".
// Anything else leaves all as it was.
TEST_F(ShellTest, MarkerDecidesTheExtraction) {
    struct Case {
        const char* name;
        std::optional<QByteArray> marker; // nothing: no marker file
        int extractions;
        QByteArray markerAfter;
    };
    const std::vector<Case> cases = {
        {"yes", QByteArray("Yes\r\n"), 1, "No\r\n"},
        {"yes without line end", QByteArray("Yes"), 1, "No\r\n"},
        {"no", QByteArray("No\r\n"), 0, "No\r\n"},
        {"other case", QByteArray("yes\r\n"), 0, "yes\r\n"},
        {"empty", QByteArray(""), 0, ""},
        {"yes on two lines", QByteArray("Yes\r\nYes\r\n"), 1, "No\r\n"},
        {"yes twice on a line", QByteArray("Yes,Yes\n"), 1, "No\r\n"},
        {"yes 200000 times", QByteArray("Yes,").repeated(200000), 1, "No\r\n"},
        {"no then yes", QByteArray("No,Yes"), 1, "No\r\n"},
        {"missing", std::nullopt, 1, "No\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form::destroyAll();
        reads.clear();
        QDir(appFolder()).removeRecursively();
        QDir().mkpath(appFolder());
        if (c.marker)
            write("ws.txt", *c.marker);

        FormRegistry::get<ff>().load();

        EXPECT_EQ(extractions(), c.extractions);
        EXPECT_EQ(readFile(marker()), c.markerAfter);
        for (const MediaEntry& entry : MediaTable()) {
            const QString path = appFolder() + '/' + entry.file;
            if (c.extractions > 0)
                EXPECT_EQ(readFile(path), resources[entry.resource]) << entry.file;
            else
                EXPECT_FALSE(QFileInfo::exists(path)) << entry.file;
        }
        EXPECT_TRUE(frmMainForm::instance().visible());
    }
}

// The sound device opens only once the title menu is on the screen, as the game starts it;
// the title music, set playing by the menu's load before then, sounds once it is open, from
// its start, without another command.
TEST_F(ShellTest, TitleMusicSoundsOnceTheSoundDeviceOpensAfterTheTitleMenu) {
    // An intro longer than the longest wait below: on a loaded machine the device may open late,
    // and an intro that ended silently before then would not sound at all.
    for (const MediaEntry& entry : MediaTable())
        if (QByteArray(entry.file) == "ts1.mp3")
            resources[entry.resource] = tinyMp3(800);
    Mci& mci = Mci::instance();
    mci.setBackend(MciBackend::Automatic);
    mci.deferAudio();
    WhenOnScreen openSound(std::chrono::hours(1), [&] { mci.openAudioInBackground(); });
    FormRegistry::get<ff>().load();
    EXPECT_EQ(modSCV.SndTitleIntro.Status(), "playing");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frmMainForm::instance().window()));

    // The device opens on a thread of its own, which tells the event loop when it is done.
    const SoundLibrary* sdl = SoundLibrary::get();
    ASSERT_NE(sdl, nullptr);
    QElapsedTimer waited;
    waited.start();
    while (sdl->Mix_PlayingMusic() == 0 && waited.elapsed() < 10000) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(sdl->Mix_PlayingMusic(), 1);
    EXPECT_EQ(modSCV.SndTitleIntro.Status(), "playing");
    EXPECT_EQ(modSCV.SndTitleIntro.Position(), 0);
}

// The next start after a first run finds "No" and writes nothing, not even a missing file.
TEST_F(ShellTest, SecondStartWritesNothing) {
    write("ws.txt", "Yes\r\n");
    FormRegistry::get<ff>().load();
    ASSERT_EQ(extractions(), 1);
    QFile::remove(appFolder() + "/ex.wav");
    Form::destroyAll();
    reads.clear();

    FormRegistry::get<ff>().load();
    EXPECT_TRUE(reads.empty());
    EXPECT_FALSE(QFileInfo::exists(appFolder() + "/ex.wav"));
    EXPECT_EQ(readFile(marker()), "No\r\n");
}

// The start-up builds the 19 paths in the application folder, clears every window flag but
// the title menu's, binds the default keys and shows the title menu.
TEST_F(ShellTest, StartUpPreparesPathsFlagsAndKeys) {
    write("ws.txt", "No\r\n");
    SharedState& s = modSCV;
    s.GameOpen = s.HighScoresOpen = s.NameFormOpen = s.AboutOpen = true;
    s.LoadFormOpen = s.ButtonConfigOpen = s.OptionsOpen = true;
    s.MainMenuOpen = false;

    FormRegistry::get<ff>().load();

    const QString f = appFolder() + '/';
    const std::vector<std::pair<QString, QString>> paths = {
        {s.PathHighScores, "hs.wav"},  {s.PathTitleIntro, "ts1.mp3"},  {s.PathTitleLoop, "ts2.mp3"},
        {s.PathMenuMove, "mms.wav"},   {s.PathExplosion, "ex.wav"},    {s.PathEnemyShot, "es3.wav"},
        {s.PathPlayerShot, "ps2.wav"}, {s.PathExtraLife, "lvlup.wav"}, {s.PathTankShot, "ts.wav"},
        {s.PathBgm[0], "bgm1.mp3"},    {s.PathBgm[5], "bgm6.mp3"},     {s.PathBgm[9], "bgm10.mp3"},
    };
    for (const auto& [path, file] : paths)
        EXPECT_EQ(path.toStdString(), (f + file).toStdString());
    for (std::size_t i = 0; i < s.PathBgm.size(); ++i)
        EXPECT_EQ(s.PathBgm[i], f + "bgm" + QString::number(i + 1) + ".mp3");

    EXPECT_TRUE(s.MainMenuOpen);
    for (const bool flag : {s.GameOpen, s.HighScoresOpen, s.NameFormOpen, s.AboutOpen,
                            s.LoadFormOpen, s.ButtonConfigOpen, s.OptionsOpen})
        EXPECT_FALSE(flag);

    const std::vector<std::pair<int16_t, int16_t>> keys = {
        {s.KeyA, vk::Space},
        {s.KeyB, 77},
        {s.KeyC, 78},
        {s.KeyX, 79},
        {s.KeyY, 80},
        {s.KeyZ, 81},
        {s.KeyUp, vk::Up},
        {s.KeyDown, vk::Down},
        {s.KeyLeft, vk::Left},
        {s.KeyRight, vk::Right},
        {s.KeyStart, vk::Enter},
        {s.KeySelect, vk::Shift},
    };
    for (const auto& [bound, code] : keys)
        EXPECT_EQ(bound, code);

    EXPECT_TRUE(frmMainForm::instance().visible());
    EXPECT_FALSE(FormRegistry::get<ff>().visible());
}

// ResToFile leaves exactly the resource's bytes, also over a longer file; without overwrite an
// existing file stays; a resource the program does not hold writes nothing.
TEST_F(ShellTest, ResToFileWritesExactlyTheResource) {
    ff& start = FormRegistry::get<ff>();
    const QString path = write("ex.wav", QByteArray(100000, 'z'));
    using R = ff::ResToFileResult;

    EXPECT_EQ(start.ResToFile(path, 112, "CUSTOM"), R::FileExists);
    EXPECT_EQ(readFile(path), QByteArray(100000, 'z'));

    EXPECT_EQ(start.ResToFile(path, 112, "CUSTOM", true), R::Written);
    EXPECT_EQ(readFile(path), resources[112]);

    EXPECT_EQ(start.ResToFile(appFolder() + "/new.wav", 111, "CUSTOM"), R::Written);
    EXPECT_EQ(readFile(appFolder() + "/new.wav"), resources[111]);

    EXPECT_EQ(start.ResToFile(appFolder() + "/none.wav", 120, "CUSTOM", true), R::NoResource);
    EXPECT_EQ(start.ResToFile(appFolder() + "/none.wav", 101, "BITMAP", true), R::NoResource);
    EXPECT_FALSE(QFileInfo::exists(appFolder() + "/none.wav"));
}

// A folder the game cannot write to leaves the sounds silent and the game running, says so
// once on standard error, and leaves the marker to try again next time.
TEST_F(ShellTest, UnwritableFolderIsToldOnceAndTheGameRuns) {
    const QString blocked = write("blocked", "a file, so nothing can go below it") + "/game";
    AppFolder::setOverride(QFile::encodeName(blocked));

    testing::internal::CaptureStderr();
    FormRegistry::get<ff>().load();
    const std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(extractions(), 1);
    const std::string line =
        "cannot write the music and sound files to the folder " + blocked.toStdString();
    EXPECT_NE(told.find(line), std::string::npos) << told;
    EXPECT_EQ(told.find(line), told.rfind(line)) << told;
    EXPECT_TRUE(frmMainForm::instance().visible());

    modSCV.SndExplosion.FileOpen(modSCV.PathExplosion);
    modSCV.SndExplosion.SoundPlay();
    EXPECT_EQ(modSCV.SndExplosion.Status(), "");
}

// A build without some of its media still starts; the player learns which are missing.
TEST_F(ShellTest, MissingMediaAreToldAndTheMarkerStays) {
    resources.erase(113);
    write("ws.txt", "Yes\r\n");
    testing::internal::CaptureStderr();
    FormRegistry::get<ff>().load();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("hs.wav"), std::string::npos) << told;
    EXPECT_EQ(readFile(marker()), "Yes\r\n");
    EXPECT_TRUE(QFileInfo::exists(appFolder() + "/ex.wav"));
    EXPECT_FALSE(QFileInfo::exists(appFolder() + "/hs.wav"));
}

// A link or a special file in place of the marker or of a media file: the start neither
// follows nor replaces it, says so once on standard error, reaches the title menu, and the
// refused sound stays silent while the others play.
TEST_F(ShellTest, HostileNamesAreLeftAloneAndToldOnce) {
    for (const char* name : {"ws.txt", "ex.wav"}) {
        const bool media = QByteArray(name).endsWith(".wav");
        for (const Hostile kind : hostileKinds()) {
            if (media && kind == Hostile::Oversized)
                continue; // a plain file: the first run replaces it (the player below refuses it)
            SCOPED_TRACE(std::string(name) + ": " + hostileName(kind));
            startAfresh();
            OutsideFolder outside;
            const QString path = appFolder() + '/' + name;
            ASSERT_TRUE(makeHostile(kind, path, outside));
            const mode_t type = nameType(path);
            if (media)
                write("ws.txt", "Yes\r\n");

            testing::internal::CaptureStderr();
            FormRegistry::get<ff>().load();
            const std::string told = testing::internal::GetCapturedStderr();

            EXPECT_TRUE(frmMainForm::instance().visible());
            EXPECT_EQ(nameType(path), type);
            EXPECT_TRUE(outside.untouched());
            const std::string line = path.toStdString() + " is ";
            EXPECT_NE(told.find(line), std::string::npos) << told;
            EXPECT_EQ(told.find(line), told.rfind(line)) << told;
            EXPECT_EQ(extractions(), media ? 1 : 0); // a refused marker asks for nothing
            modSCV.SndExplosion.FileOpen(modSCV.PathExplosion);
            modSCV.SndEnemyShot.FileOpen(modSCV.PathEnemyShot);
            EXPECT_EQ(modSCV.SndExplosion.Status(), "");
            if (media) {
                EXPECT_EQ(modSCV.SndEnemyShot.Status(), "stopped");
                EXPECT_EQ(readFile(marker()), "Yes\r\n"); // tried again at the next start
            }
            QStringList left = folderEntries(appFolder());
            EXPECT_TRUE(left.filter(".scvtmp.").isEmpty()) << left.join(' ').toStdString();
        }
    }
}

// A first run tells what became of its files. Written but maybe not lasting (the folder's sync
// failed, or the folder could not be opened for it): the sounds are there and play, the marker
// reads "No", and each such file is named with what happened. Over the file-size limit: the
// start says why the sounds are missing, keeps the marker for the next start, and the title
// menu comes all the same.
TEST_F(ShellTest, AFirstRunTellsWhatBecameOfItsFiles) {
    const auto startAskingForMedia = [this] {
        startAfresh();
        write("ws.txt", "Yes\r\n");
    };
    struct Case {
        SafeFile::Step step;
        int error;
        std::string file, folder; // what is told of the marker, and of the media's folder
    };
    const Case cases[] = {
        {SafeFile::Step::SyncFolder, EIO,
         "the disk reported an error making it last (input/output error)",
         "the disk reported an error making them last (input/output error)"},
        {SafeFile::Step::OpenFolder, EACCES,
         "its folder could not be opened to make it last (a folder the game may write to but "
         "not list)",
         "the folder could not be opened to make them last (a folder the game may write to but "
         "not list)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        startAskingForMedia();
        testing::internal::CaptureStderr();
        {
            InjectedFault fault(c.step, c.error);
            FormRegistry::get<ff>().load();
        }
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_EQ(extractions(), 1);
        EXPECT_EQ(readFile(marker()), "No\r\n");
        const std::string lines[] = {marker().toStdString() + " was written, but " + c.file,
                                     "the music and sound files were written to the folder " +
                                         appFolder().toStdString() + ", but " + c.folder};
        for (const std::string& line : lines) {
            EXPECT_NE(told.find(line), std::string::npos) << told;
            EXPECT_EQ(told.find(line), told.rfind(line)) << told;
        }
        modSCV.SndExplosion.FileOpen(modSCV.PathExplosion);
        EXPECT_EQ(modSCV.SndExplosion.Status(), "stopped");
    }

    startAskingForMedia();
    resources[112] = tinyWav(3000); // ex.wav, larger than the limit
    testing::internal::CaptureStderr();
    {
        FileSizeLimit limit(8192);
        FormRegistry::get<ff>().load();
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("cannot write the music and sound files to the folder " +
                        appFolder().toStdString() +
                        " (the system's limit on the size of a file is reached)"),
              std::string::npos)
        << told;
    EXPECT_EQ(readFile(marker()), "Yes\r\n");
    EXPECT_FALSE(QFileInfo::exists(appFolder() + "/ex.wav"));
    EXPECT_TRUE(QFileInfo::exists(appFolder() + "/es3.wav"));
    EXPECT_TRUE(frmMainForm::instance().visible());
    EXPECT_TRUE(folderEntries(appFolder()).filter(".scvtmp.").isEmpty());
}

// The media written but not the marker (read-only in a folder the game may write to, or the
// disk full by then): the sounds are there and play, the marker still asks for them, and
// standard error says just that, never that the media could not be written.
TEST_F(ShellTest, AMarkerThatCannotBeWrittenIsToldAsSuch) {
    struct Case {
        const char* name;
        mode_t mode;
        std::optional<SafeFile::Step> step; // made to fail on the marker
        int error;
    };
    const Case cases[] = {
        {"a read-only marker", 0444, std::nullopt, EACCES},
        {"a disk full by the marker", 0644, SafeFile::Step::Write, ENOSPC},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startAfresh();
        write("ws.txt", "Yes\r\n");
        ASSERT_EQ(::chmod(QFile::encodeName(marker()).constData(), c.mode), 0);
        std::optional<InjectedFault> fault;
        if (c.step)
            fault.emplace([&c](SafeFile::Step step, const QByteArray& path) {
                return step == *c.step && path.endsWith("/ws.txt") ? c.error : 0;
            });
        testing::internal::CaptureStderr();
        {
            const AsPlayer player(appFolder());
            if (!player.asPlayer()) {
                testing::internal::GetCapturedStderr();
                GTEST_SKIP() << "the tests cannot run as a player here";
            }
            FormRegistry::get<ff>().load();
        }
        const std::string told = testing::internal::GetCapturedStderr();

        EXPECT_EQ(extractions(), 1);
        EXPECT_EQ(readFile(marker()), "Yes\r\n");
        const std::string line =
            "the music and sound files were written, but not the first-run marker: " +
            SafeFile::describe(QFile::encodeName(marker()), {FileState::Unwritable, c.error})
                .toStdString() +
            "; the next start writes them again.";
        EXPECT_NE(told.find(line), std::string::npos) << told;
        EXPECT_EQ(told.find(line), told.rfind(line)) << told;
        EXPECT_EQ(told.find("cannot write the music and sound files"), std::string::npos) << told;
        EXPECT_TRUE(frmMainForm::instance().visible());
        modSCV.SndExplosion.FileOpen(modSCV.PathExplosion);
        EXPECT_EQ(modSCV.SndExplosion.Status(), "stopped");
        EXPECT_TRUE(folderEntries(appFolder()).filter(".scvtmp.").isEmpty());
    }
}

// A kill during an earlier write left a temporary file of the game's naming: the next start
// removes it and nothing else.
TEST_F(ShellTest, StartRemovesStrayTemporaries) {
    write("ws.txt", "No\r\n");
    write("scvhs.txt.scvtmp.k1LL3d", "Tavish\r\n");
    write("scvsf.txt.scvtmp.Ab12Cd", "");
    write("mine.txt", "the player's");
    FormRegistry::get<ff>().load();
    EXPECT_EQ(folderEntries(appFolder()), (QStringList{"mine.txt", "ws.txt"}));
}
