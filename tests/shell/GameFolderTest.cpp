#include "platform/TextFile.h"
#include "screens/SaveFile.h"
#include "screens/frmHighScores.h"
#include "shell/FolderNotFound.h"
#include "shell/ff.h"
#include "state/modSCV.h"
#include "tests/shell/ShellFixture.h"

#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// Files are made and looked at by their bytes here: Qt's own file names would turn a byte that
// is not UTF-8 into another name.
namespace {
QByteArray bytesAt(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    char chunk[65536];
    ssize_t n = 0;
    while ((n = ::read(fd, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, n);
    ::close(fd);
    return bytes;
}

bool putAt(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

// The names in a folder, sorted, without "." and "..".
QList<QByteArray> entriesOf(const QByteArray& folder) {
    QList<QByteArray> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir.get()))
        if (QByteArray(entry->d_name) != "." && QByteArray(entry->d_name) != "..")
            names.append(entry->d_name);
    std::sort(names.begin(), names.end());
    return names;
}

// Makes `relative` with its folders below `base`; its full path.
QByteArray makeFolders(const QByteArray& base, const QByteArray& relative) {
    QByteArray path = base;
    for (const QByteArray& part : relative.split('/')) {
        path += '/' + part;
        ::mkdir(path.constData(), 0755);
    }
    return path;
}

// Runs in another working folder while it lives.
class WorkingFolder {
  public:
    explicit WorkingFolder(const QByteArray& folder) : old_(::getcwd(nullptr, 0), std::free) {
        ok_ = ::chdir(folder.constData()) == 0;
    }
    ~WorkingFolder() {
        if (old_) [[maybe_unused]]
            const int back = ::chdir(old_.get());
    }
    bool ok() const { return ok_; }

  private:
    std::unique_ptr<char, void (*)(void*)> old_;
    bool ok_ = false;
};

QByteArray longFolder() {
    QByteArray path;
    for (int part = 0; part < 15; ++part)
        path += (part ? "/" : "") + QByteArray(200, char('a' + part));
    return path;
}
} // namespace

// The game finds its folder from the program's own path as bytes and keeps them: whatever the
// folder's name, the media, the marker, the table and the save file are read and written in
// exactly that folder, the media play from there, and nothing lands in the working folder or
// beside the game's folder.
TEST_F(ShellTest, TheGamesFilesLiveInExactlyItsFolder) {
    struct Case {
        const char* name;
        QByteArray folder; // below the test's base folder
        QByteArray twin;   // a folder beside it, spelled the same but for case, or nothing
    };
    const std::vector<Case> cases = {
        {"not UTF-8", "x\xff", {}},
        {"blanks", " two  blanks ", {}},
        {"quotes", "it's \"here\"", {}},
        {"a comma", "a,b", {}},
        {"a newline", "line\nbreak", {}},
        {"a leading dash", "-game", {}},
        {"a very long path", longFolder(), {}},
        {"a twin spelled in lower case", "Twin", "twin"},
    };
    const QByteArray root = QFile::encodeName(appFolder());
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form::destroyAll();
        Mci::instance().shutdown();
        modSCV = SharedState{};
        reads.clear();
        const QByteArray base = makeFolders(root, "round" + QByteArray::number(++round));
        const QByteArray work = makeFolders(base, "work");
        const QByteArray folder = makeFolders(base, c.folder);
        ASSERT_EQ(entriesOf(folder), QList<QByteArray>());
        if (!c.twin.isEmpty()) {
            const QByteArray twin = makeFolders(base, c.twin);
            ASSERT_TRUE(putAt(twin + "/ex.wav", tinyWav(999)));
        }

        // The running program's link, as the system keeps it, names the folder byte for byte.
        ASSERT_TRUE(putAt(folder + "/scorchvale", "the program"));
        ASSERT_EQ(::symlink((folder + "/scorchvale").constData(), (base + "/exe").constData()), 0);
        const std::optional<QByteArray> found = AppFolder::folderOf(base + "/exe");
        ASSERT_EQ(found, folder);
        AppFolder::setOverride(*found);
        WorkingFolder elsewhere(work);
        ASSERT_TRUE(elsewhere.ok());

        // The first run writes the media and the marker there, and the sounds play from there.
        ASSERT_TRUE(putAt(folder + "/ws.txt", "Yes\r\n"));
        FormRegistry::get<ff>().load();
        EXPECT_EQ(extractions(), 1);
        EXPECT_EQ(bytesAt(folder + "/ws.txt"), "No\r\n");
        for (const MediaEntry& entry : MediaTable())
            EXPECT_EQ(bytesAt(folder + '/' + entry.file), resources[entry.resource]) << entry.file;
        Sound& explosion = modSCV.SndExplosion;
        explosion.FileOpen(modSCV.PathExplosion);
        EXPECT_EQ(explosion.Status(), "stopped");
        EXPECT_NEAR(explosion.Length(), 52, 1); // its own sound, not the twin's

        // A finished game goes into the table there, and a save into the save file there.
        modSCV.PlayerName = "Ann";
        modSCV.Score = 12345;
        modSCV.Level = 3;
        frmHighScores::instance().EntersResult = true;
        frmHighScores::instance().show();
        frmHighScores::instance().unload();
        EXPECT_TRUE(bytesAt(folder + "/scvhs.txt").startsWith("Ann\r\n12345\r\n3\r\n"));
        EXPECT_TRUE(SaveFile::saveSlot(1));
        EXPECT_TRUE(bytesAt(folder + "/scvsf.txt").contains("\r\nAnn\r\n3\r\n"));
        explosion.FileClose();

        QList<QByteArray> expected = {"scorchvale", "scvhs.txt", "scvsf.txt", "ws.txt"};
        for (const MediaEntry& entry : MediaTable())
            expected.append(entry.file);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entriesOf(folder), expected);
        EXPECT_EQ(entriesOf(work), QList<QByteArray>());
        QList<QByteArray> beside = {"exe", c.folder.split('/').front(), "work"};
        if (!c.twin.isEmpty())
            beside.append(c.twin);
        std::sort(beside.begin(), beside.end());
        EXPECT_EQ(entriesOf(base), beside);
        EXPECT_EQ(bytesAt(c.twin.isEmpty() ? QByteArray() : base + '/' + c.twin + "/ex.wav"),
                  c.twin.isEmpty() ? QByteArray() : tinyWav(999));
    }
    AppFolder::setOverride({});
}

// Without a readable link to an absolute path there is no folder; a program in the root
// folder has the root as its folder.
TEST_F(ShellTest, AFolderThatCannotBeFoundIsNone) {
    const QByteArray base = QFile::encodeName(appFolder());
    ASSERT_EQ(::symlink("relative/scorchvale", (base + "/relative").constData()), 0);
    ASSERT_EQ(::symlink("/scorchvale", (base + "/root").constData()), 0);
    ASSERT_TRUE(putAt(base + "/plain", "not a link"));
    EXPECT_EQ(AppFolder::folderOf(base + "/missing"), std::nullopt);
    EXPECT_EQ(AppFolder::folderOf(base + "/plain"), std::nullopt);
    EXPECT_EQ(AppFolder::folderOf(base + "/relative"), std::nullopt);
    EXPECT_EQ(AppFolder::folderOf(base + "/root"), QByteArray("/"));

    // With no folder there is no file to read or write.
    AppFolder::setOverride({});
    EXPECT_EQ(AppFolder::file("scvhs.txt"), QByteArray());
    EXPECT_EQ(SafeFile::replace(AppFolder::file("scvhs.txt"), "x", SafeFile::TextCap).state,
              FileState::Unwritable);
}

// The start that finds no folder says so on standard error and in a message box.
TEST_F(ShellTest, NoFolderIsToldTwice) {
    const QString text = "The game cannot find the folder it was started from, where it keeps "
                         "its high scores, saved games and sounds. It stops without reading or "
                         "writing any file.";
    answers.expect(text, MsgBox::Answer::Ok);
    testing::internal::CaptureStderr();
    tellFolderNotFound();
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(told, "Scorchvale: " + text.toStdString() + "\n");
}
