#include "platform/SafeFile.h"
#include "tests/support/HostileFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {
class SafeFileTest : public ::testing::Test {
  protected:
    void TearDown() override { SafeFile::setFault({}); }
    QByteArray path(const QString& name = "scvhs.txt") const {
        return QFile::encodeName(dir.filePath(name));
    }
    void put(const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir;
    OutsideFolder outside;
};

FileState expectedState(Hostile kind) {
    return kind == Hostile::Oversized ? FileState::TooLarge : FileState::NotPlain;
}
} // namespace

// A link or a special file in place of a game file is neither followed nor opened: a read
// refuses it at once (a FIFO does not hold the game up), and so does a file over the cap.
TEST_F(SafeFileTest, ReadsOnlyPlainFilesWithinTheCap) {
    for (const Hostile kind : hostileKinds()) {
        SCOPED_TRACE(hostileName(kind));
        ASSERT_TRUE(makeHostile(kind, path(), outside));
        const FileRead read = SafeFile::read(path(), SafeFile::TextCap);
        EXPECT_EQ(read.result.state, expectedState(kind));
        EXPECT_TRUE(read.bytes.isEmpty());
        EXPECT_EQ(SafeFile::inspect(path(), SafeFile::TextCap).state, expectedState(kind));
        if (kind != Hostile::Oversized) { // media may be larger
            EXPECT_EQ(SafeFile::openMedia(path()), -1);
        }
        EXPECT_TRUE(outside.untouched());
    }
    QFile::remove(path());
    put("scvhs.txt", "Ann\r\n");
    EXPECT_EQ(SafeFile::read(path(), SafeFile::TextCap).bytes, "Ann\r\n");
    EXPECT_EQ(SafeFile::read(path(), 5).bytes, "Ann\r\n");
    EXPECT_EQ(SafeFile::read(path(), 4).result.state, FileState::TooLarge);
    EXPECT_EQ(SafeFile::read(path("none.txt"), 4).result.state, FileState::Missing);
    EXPECT_EQ(SafeFile::read(path("none/none.txt"), 4).result.state, FileState::Missing);
}

// A write never replaces a link or a special file, never writes through one, and leaves no
// temporary file behind; a plain or missing file is replaced whole.
TEST_F(SafeFileTest, ReplacesOnlyPlainFiles) {
    for (const Hostile kind : hostileKinds()) {
        if (kind == Hostile::Oversized)
            continue; // a plain file: a write may replace it
        SCOPED_TRACE(hostileName(kind));
        ASSERT_TRUE(makeHostile(kind, path(), outside));
        const mode_t type = nameType(path());
        const FileResult written = SafeFile::replace(path(), "new\r\n", SafeFile::TextCap);
        EXPECT_EQ(written.state, FileState::NotPlain);
        EXPECT_EQ(nameType(path()), type);
        EXPECT_TRUE(outside.untouched());
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"scvhs.txt"});
    }
    QFile::remove(path());
    QDir(path()).removeRecursively();
    EXPECT_TRUE(SafeFile::replace(path(), "first\r\n", SafeFile::TextCap));
    EXPECT_TRUE(SafeFile::replace(path(), "2\r\n", SafeFile::TextCap));
    EXPECT_EQ(bytesOf(path()), "2\r\n");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"scvhs.txt"});
    // Bytes the game could not read back are not written.
    EXPECT_EQ(SafeFile::replace(path(), QByteArray(9, 'x'), 8).state, FileState::TooLargeToWrite);
    EXPECT_EQ(bytesOf(path()), "2\r\n");
}

// Whatever step of a write fails (a full disk, a read-only folder, a failing sync or rename),
// the old file stays byte for byte, no temporary file is left, and the failure is reported.
TEST_F(SafeFileTest, AFailedWriteLeavesTheOldFile) {
    using Step = SafeFile::Step;
    struct Case {
        const char* name;
        Step step;
        int error;
        const char* told;
    };
    const Case cases[] = {
        {"disk full", Step::Write, ENOSPC, "cannot be written (the disk is full)"},
        {"read-only folder", Step::Create, EACCES, "cannot be written (permission denied)"},
        {"read-only disk", Step::Create, EROFS, "cannot be written (the disk is read-only)"},
        {"permissions cannot be set", Step::Permissions, EPERM,
         "cannot be written (permission denied)"},
        {"sync fails", Step::Sync, EIO, "cannot be written (input/output error)"},
        {"rename fails", Step::Rename, EXDEV, "cannot be written"},
    };
    const QByteArray old = "Tavish\r\n50000\r\n100\r\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        put("scvhs.txt", old);
        InjectedFault fault(c.step, c.error);
        const FileResult written =
            SafeFile::replace(path(), "Ann\r\n1\r\n1\r\n", SafeFile::TextCap);
        EXPECT_EQ(written.state, FileState::Unwritable);
        EXPECT_EQ(written.error, c.error);
        EXPECT_TRUE(SafeFile::describe(path(), written).contains(c.told))
            << SafeFile::describe(path(), written).toStdString();
        EXPECT_EQ(bytesOf(path()), old);
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"scvhs.txt"});
    }
}

// Once the rename is done the new file is in place, whatever the folder's sync says: the
// write tells that it may not last, but never that the old file stayed.
TEST_F(SafeFileTest, AFailedFolderSyncStillReplacesTheFile) {
    put("scvhs.txt", "old\r\n");
    InjectedFault fault(SafeFile::Step::SyncFolder, EIO);
    const FileResult written = SafeFile::replace(path(), "new\r\n", SafeFile::TextCap);
    EXPECT_EQ(written.state, FileState::Unsynced);
    EXPECT_EQ(written.error, EIO);
    EXPECT_FALSE(written.ok());
    EXPECT_TRUE(written.replaced());
    EXPECT_EQ(SafeFile::describe(path(), written).toStdString(),
              "the file " + path().toStdString() +
                  " was written, but the disk reported an error making it last "
                  "(input/output error)");
    EXPECT_EQ(bytesOf(path()), "new\r\n");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"scvhs.txt"});
}

// A folder the game may write to but not open (mode 0300, or no descriptor left) cannot be
// synced: the new file is in place, but the write is told as one that may not last because
// the folder could not be opened, never as an error of the disk.
TEST_F(SafeFileTest, AFolderThatCannotBeOpenedIsNotSynced) {
    const QByteArray folder = QFile::encodeName(dir.path());
    struct Case {
        const char* name;
        std::function<void()> make, undo;
        int error;
        std::string why;
        bool rootOpensIt = false;
    };
    std::optional<NoDescriptorForTheFolder> noDescriptor;
    std::optional<InjectedFault> refused;
    const Case cases[] = {
        {"the folder's open refused", [&] { refused.emplace(SafeFile::Step::OpenFolder, EACCES); },
         [&] { refused.reset(); }, EACCES, "a folder the game may write to but not list"},
        {"no descriptor left", [&] { noDescriptor.emplace(); }, [&] { noDescriptor.reset(); },
         EMFILE, "too many open files"},
        {"a folder it may write to but not list",
         [&] { ASSERT_EQ(::chmod(folder.constData(), 0300), 0); },
         [&] { ASSERT_EQ(::chmod(folder.constData(), 0700), 0); }, EACCES,
         "a folder the game may write to but not list", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rootOpensIt && ::geteuid() == 0)
            continue; // root opens any folder
        put("scvhs.txt", "old\r\n");
        c.make();
        const FileResult written = SafeFile::replace(path(), "new\r\n", SafeFile::TextCap);
        c.undo();
        EXPECT_EQ(written.state, FileState::FolderUnopened);
        EXPECT_EQ(written.error, c.error);
        EXPECT_TRUE(written.replaced());
        EXPECT_TRUE(written.mayNotLast());
        EXPECT_EQ(SafeFile::describe(path(), written).toStdString(),
                  "the file " + path().toStdString() +
                      " was written, but its folder could not be opened to make it last (" + c.why +
                      ")");
        EXPECT_EQ(bytesOf(path()), "new\r\n");
        EXPECT_EQ(folderEntries(dir.path()), QStringList{"scvhs.txt"});
    }
}

// Over the system's limit on a file's size (ulimit -f) a write fails as on a full disk, and
// the program lives on: the signal that would end it is ignored.
TEST_F(SafeFileTest, AFileSizeLimitIsAWriteError) {
    put("ex.wav", "old sound");
    SafeFile::ignoreFileSizeSignal();
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    struct rlimit limited = before;
    limited.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    const FileResult written =
        SafeFile::replace(path("ex.wav"), QByteArray(10000, 'w'), SafeFile::MediaCap);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(written.state, FileState::Unwritable);
    EXPECT_EQ(written.error, EFBIG);
    EXPECT_TRUE(SafeFile::describe(path("ex.wav"), written)
                    .endsWith("cannot be written (the system's limit on the size of a file is "
                              "reached)"));
    EXPECT_EQ(bytesOf(path("ex.wav")), "old sound");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"ex.wav"});
}

// The disk fills half-way through a large file: the first write went through, the second
// fails; the old file stays.
TEST_F(SafeFileTest, ADiskThatFillsMidFileLeavesTheOldFile) {
    put("ex.wav", "old sound");
    int writes = 0;
    InjectedFault fault([&writes](SafeFile::Step step, const QByteArray&) {
        return step == SafeFile::Step::Write && ++writes == 2 ? ENOSPC : 0;
    });
    const FileResult written =
        SafeFile::replace(path("ex.wav"), QByteArray(3 << 20, 'w'), SafeFile::MediaCap);
    EXPECT_EQ(written.state, FileState::Unwritable);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(bytesOf(path("ex.wav")), "old sound");
    EXPECT_EQ(folderEntries(dir.path()), QStringList{"ex.wav"});
}

// A file that already holds the bytes is not written again, so a full disk costs nothing.
TEST_F(SafeFileTest, TheSameBytesAreNotWrittenAgain) {
    put("scvhs.txt", "same\r\n");
    InjectedFault fault(SafeFile::Step::Create, ENOSPC);
    EXPECT_TRUE(SafeFile::replace(path(), "same\r\n", SafeFile::TextCap));
    EXPECT_EQ(SafeFile::replace(path(), "other\r\n", SafeFile::TextCap).state,
              FileState::Unwritable);
    EXPECT_EQ(bytesOf(path()), "same\r\n");
}

// What the player's own permissions forbid stays forbidden (root may read and write anyway).
TEST_F(SafeFileTest, PermissionsAreRespected) {
    put("scvhs.txt", "kept\r\n");
    {
        InjectedFault fault(SafeFile::Step::Open, EACCES);
        const FileRead read = SafeFile::read(path(), SafeFile::TextCap);
        EXPECT_EQ(read.result.state, FileState::Unreadable);
        EXPECT_EQ(read.result.error, EACCES);
    }
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads and writes whatever the permissions say";
    QFile::setPermissions(path(), QFile::WriteOwner);
    EXPECT_EQ(SafeFile::read(path(), SafeFile::TextCap).result.state, FileState::Unreadable);
    QFile::setPermissions(path(), QFile::ReadOwner);
    EXPECT_EQ(SafeFile::replace(path(), "new\r\n", SafeFile::TextCap).state, FileState::Unwritable);
    EXPECT_EQ(bytesOf(path()), "kept\r\n");
}

// A write keeps the old file's permissions.
TEST_F(SafeFileTest, TheNewFileKeepsTheOldPermissions) {
    put("scvhs.txt", "old\r\n");
    const QByteArray name = path();
    ASSERT_EQ(::chmod(name.constData(), 0640), 0);
    ASSERT_TRUE(SafeFile::replace(path(), "new\r\n", SafeFile::TextCap));
    struct stat info {};
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

namespace {
// Sets the umask while it lives.
class Umask {
  public:
    explicit Umask(mode_t mask) : before_(::umask(mask)) {}
    ~Umask() { ::umask(before_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

  private:
    mode_t before_;
};

mode_t modeOf(const QByteArray& path) {
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 ? info.st_mode & 07777 : 07777;
}
} // namespace

// Another user who opens each temporary file as it appears reads nothing the file it replaces
// would not show them: from its first byte the temporary file is the owner's alone, and never
// more open than that file (or a copy's original). Only once the bytes are in does it take
// the final permissions: the old file's, the original's for a copy, the umask's for a new file.
TEST_F(SafeFileTest, ATemporaryFileIsPrivateFromItsFirstByte) {
    const Umask umask(022);
    struct Case {
        const char* name;
        mode_t old;  // of the file replaced; 0: none there
        mode_t like; // of the file a copy keeps; 0: none named
        mode_t final;
    };
    const Case cases[] = {
        {"a private table", 0600, 0, 0600},
        {"a table the group may read", 0640, 0, 0640},
        {"a table anyone may read", 0644, 0, 0644},
        {"a table only its owner may read", 0400, 0, 0400},
        {"a new file", 0, 0, 0644},
        {"a copy of a private table", 0, 0600, 0600},
        {"a copy of a table anyone may read", 0, 0664, 0664},
    };
    const QByteArray target = path("scvhs-kept-1.txt");
    const QByteArray original = path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(QFile::decodeName(target));
        QFile::remove(QFile::decodeName(original));
        if (c.old) {
            writeBytes(target, "old\r\n");
            ASSERT_EQ(::chmod(target.constData(), c.old), 0);
        }
        if (c.like) {
            writeBytes(original, "kept\r\n");
            ASSERT_EQ(::chmod(original.constData(), c.like), 0);
        }
        std::vector<mode_t> firstModes;
        InjectedFault watch([&](SafeFile::Step step, const QByteArray&) {
            if (step == SafeFile::Step::Permissions)
                for (const QString& entry : folderEntries(dir.path()))
                    if (entry.contains(".scvtmp."))
                        firstModes.push_back(modeOf(path(entry)));
            return 0;
        });
        const FileResult written =
            SafeFile::replace(target, "new\r\n", SafeFile::TextCap, c.like ? original : "");
        if (c.old == 0400 && ::geteuid() != 0) {
            EXPECT_EQ(written.state, FileState::Unwritable); // the player's own read-only file
            continue;
        }
        ASSERT_TRUE(written);
        ASSERT_EQ(firstModes.size(), 1u);
        const mode_t shown = c.old ? c.old : c.like ? c.like : 0600;
        EXPECT_EQ(firstModes[0] & 077, 0u) << std::oct << firstModes[0];
        EXPECT_EQ(firstModes[0] & ~shown, 0u) << std::oct << firstModes[0];
        EXPECT_EQ(modeOf(target), c.final);
        EXPECT_EQ(bytesOf(QFile::decodeName(target)), "new\r\n");
    }
}

// A kill between writing the temporary file and renaming it leaves that file; the next start
// removes it, and nothing else.
TEST_F(SafeFileTest, StrayTemporariesOfTheGamesOwnNamingAreRemoved) {
    put("scvhs.txt", "table\r\n");
    QString leftByKill;
    {
        InjectedFault fault([&](SafeFile::Step step, const QByteArray&) {
            if (step == SafeFile::Step::Rename)
                for (const QString& entry : folderEntries(dir.path()))
                    if (entry != "scvhs.txt")
                        leftByKill = entry;
            return step == SafeFile::Step::Rename ? EINTR : 0;
        });
        SafeFile::replace(path(), "new table\r\n", SafeFile::TextCap);
    }
    ASSERT_FALSE(leftByKill.isEmpty());
    EXPECT_TRUE(leftByKill.startsWith("scvhs.txt.scvtmp.")) << leftByKill.toStdString();
    put(leftByKill, "new table\r\n");
    put("ws.txt.scvtmp.A1b2C3", "No\r\n");
    put("notes.txt", "the player's");
    put("scvhs.txt.scvtmp.abc", "not ours: too short a tag");
    put("scvhs.txt.tmp", "not ours");
    ASSERT_TRUE(QFile::link(outside.target(), path("ex.wav.scvtmp.ZZZZZZ")));
    ASSERT_TRUE(QDir().mkpath(path("bgm1.mp3.scvtmp.QQQQQQ")));

    EXPECT_EQ(SafeFile::removeStrayTemporaries(QFile::encodeName(dir.path())), 2);
    EXPECT_EQ(folderEntries(dir.path()),
              (QStringList{"bgm1.mp3.scvtmp.QQQQQQ", "ex.wav.scvtmp.ZZZZZZ", "notes.txt",
                           "scvhs.txt", "scvhs.txt.scvtmp.abc", "scvhs.txt.tmp"}));
    EXPECT_EQ(bytesOf(path()), "table\r\n");
    EXPECT_TRUE(outside.untouched());
}

TEST_F(SafeFileTest, TroubleIsToldInPlainWords) {
    const QString file = dir.filePath("scvhs.txt");
    struct Case {
        FileResult result;
        QString told;
    };
    const Case cases[] = {
        {{FileState::NotPlain, 0},
         "the file " + file +
             " is a link or a special file, not a "
             "plain file"},
        {{FileState::TooLarge, 0}, "the file " + file + " is too large for the game"},
        {{FileState::TooLargeToWrite, 0}, "the new file " + file + " would be too large to write"},
        {{FileState::Unreadable, EACCES},
         "the file " + file +
             " cannot be read (permission "
             "denied)"},
        {{FileState::Unwritable, EDQUOT},
         "the file " + file +
             " cannot be written (the disk "
             "is full)"},
        {{FileState::CopiesUsedUp, 0},
         "the file " + file +
             " is not as the game writes it, and no copy of it can be kept: the names "
             "scvhs-kept-1.txt to scvhs-kept-999.txt in the folder " +
             dir.path() + " are all taken"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SafeFile::describe(path(), c.result).toStdString(), c.told.toStdString());
}
