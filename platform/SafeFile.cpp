#include "platform/SafeFile.h"

#include "platform/KeptCopy.h"
#include "platform/PathText.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
SafeFile::Fault& fault() {
    static SafeFile::Fault value;
    return value;
}

// The error number a test has set for this step, or 0.
int injected(SafeFile::Step step, const QByteArray& path) {
    return fault() ? fault()(step, path) : 0;
}

const QByteArray TemporaryTag(".scvtmp.");
constexpr qsizetype TemporarySuffixLength = 6;

// Closes a descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Gives the descriptor away: it is no longer closed here.
    void release() { fd_ = -1; }
    // Closes now; false (with errno set) when the close reports a failed write.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

FileResult failed(FileState state, int error = 0) {
    return {state, error};
}

// lstat: the name itself, never what a link points at.
FileResult examine(const QByteArray& name, qint64 cap, struct stat& info) {
    if (::lstat(name.constData(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? failed(FileState::Missing)
                                                   : failed(FileState::Unreadable, errno);
    if (!S_ISREG(info.st_mode))
        return failed(FileState::NotPlain);
    if (info.st_size > cap)
        return failed(FileState::TooLarge);
    return {};
}

// Writes all of `bytes`, checking every write.
bool writeAll(int fd, const QByteArray& bytes, const QByteArray& path) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        if (const int error = injected(SafeFile::Step::Write, path)) {
            errno = error;
            return false;
        }
        const size_t chunk = size_t(std::min<qsizetype>(bytes.size() - done, qsizetype(1) << 20));
        const ssize_t n = ::write(fd, bytes.constData() + done, chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

QByteArray randomSuffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix;
    for (qsizetype i = 0; i < TemporarySuffixLength; ++i)
        suffix.append(letters[QRandomGenerator::global()->bounded(62)]);
    return suffix;
}

// 0666 less the umask: the permissions a plain open gives a new file. The umask is read, not
// set: setting it, even for a moment, would set it for every thread.
mode_t newFileMode() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Umask:"))
            return 0666 & ~mode_t(std::stoul(line.substr(6), nullptr, 8));
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

bool isLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// "<name>.scvtmp.XXXXXX", as replace() names its temporary files.
bool isOwnTemporary(const QByteArray& entry) {
    const qsizetype tag = entry.size() - TemporarySuffixLength - TemporaryTag.size();
    if (tag < 1 || entry.mid(tag, TemporaryTag.size()) != TemporaryTag)
        return false;
    const QByteArray suffix = entry.right(TemporarySuffixLength);
    return std::all_of(suffix.begin(), suffix.end(), isLetterOrDigit);
}

// The folder of a path and the file's name in it: the bytes before and after the last slash.
std::pair<QByteArray, QByteArray> splitPath(const QByteArray& path) {
    return {folderOfPath(path), path.mid(path.lastIndexOf('/') + 1)};
}

} // namespace

namespace SafeFile {

FileResult inspect(const QByteArray& path, qint64 cap) {
    struct stat info {};
    return examine(path, cap, info);
}

// Opens a plain file for reading: the name is looked at first, so no link is followed and no
// special file opened, and the flags make sure it is still that file when it opens (no open
// can wait on a FIFO). The descriptor, or -1 with `result` saying why.
int openPlain(const QByteArray& name, qint64 cap, FileResult& result, struct stat& opened) {
    if (name.isEmpty()) {
        result = failed(FileState::Missing);
        return -1;
    }
    struct stat named {};
    if (result = examine(name, cap, named); !result)
        return -1;
    if (const int error = injected(Step::Open, name)) {
        result = failed(FileState::Unreadable, error);
        return -1;
    }
    Descriptor fd(
        ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        const int error = errno;
        result = error == ENOENT  ? failed(FileState::Missing)
                 : error == ELOOP ? failed(FileState::NotPlain, error)
                                  : failed(FileState::Unreadable, error);
        return -1;
    }
    if (::fstat(fd.get(), &opened) != 0) {
        result = failed(FileState::Unreadable, errno);
        return -1;
    }
    if (!S_ISREG(opened.st_mode) || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino) {
        result = failed(FileState::NotPlain);
        return -1;
    }
    if (opened.st_size > cap) {
        result = failed(FileState::TooLarge);
        return -1;
    }
    result = {};
    const int open = fd.get();
    fd.release();
    return open;
}

FileRead read(const QByteArray& path, qint64 cap) {
    FileResult opening;
    struct stat opened {};
    Descriptor fd(openPlain(path, cap, opening, opened));
    if (fd.get() < 0)
        return {opening, {}};

    // Read to the end, but never past the cap, whatever the size said.
    QByteArray bytes;
    bytes.resize(qsizetype(opened.st_size) + 1);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > cap)
                return {failed(FileState::TooLarge), {}};
            bytes.resize(std::min<qsizetype>(qsizetype(cap) + 1, got * 2 + 4096));
        }
        if (const int error = injected(Step::Read, path))
            return {failed(FileState::Unreadable, error), {}};
        const ssize_t n = ::read(fd.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {failed(FileState::Unreadable, errno), {}};
        if (n == 0)
            break;
        got += n;
    }
    if (got > cap)
        return {failed(FileState::TooLarge), {}};
    bytes.truncate(got);
    return {{}, bytes};
}

int openMedia(const QByteArray& path) {
    FileResult result;
    struct stat opened {};
    return openPlain(path, MediaCap, result, opened);
}

FileResult replace(const QByteArray& path, const QByteArray& bytes, qint64 cap,
                   const QByteArray& like) {
    if (bytes.size() > cap)
        return failed(FileState::TooLargeToWrite);
    if (path.isEmpty())
        return failed(FileState::Unwritable, ENOENT);
    const QByteArray& name = path;
    struct stat old {};
    const bool exists = ::lstat(name.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return failed(FileState::Unwritable, errno);
    if (exists && !S_ISREG(old.st_mode))
        return failed(FileState::NotPlain);
    // A table the player has made read-only stays as it is.
    if (exists && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0)
        return failed(FileState::Unwritable, errno);
    if (exists && old.st_size == bytes.size()) {
        const FileRead current = read(path, cap);
        if (current.result && current.bytes == bytes)
            return {};
    }

    // The new file belongs to whom the old one did, with its permissions; a copy to whom the
    // original belongs, with the original's, so a private table stays private in its copy; a
    // new file takes the permissions the umask gives.
    struct stat model = old;
    const bool modelled = exists || (!like.isEmpty() && ::lstat(like.constData(), &model) == 0 &&
                                     S_ISREG(model.st_mode));
    const mode_t finalMode = modelled ? model.st_mode & 07777 : newFileMode();
    // Until its bytes are in, the temporary file is its owner's alone, and never more open than
    // the file it stands for: no one reads a private table in it as it is written.
    const mode_t privateMode = modelled ? model.st_mode & 0600 : 0600;

    const auto [folder, fileName] = splitPath(path);
    QByteArray temporaryName;
    Descriptor fd;
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        if (const int error = injected(Step::Create, path))
            return failed(FileState::Unwritable, error);
        temporaryName = joinPath(folder, fileName + TemporaryTag + randomSuffix());
        fd.reset(::open(temporaryName.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                        privateMode));
        if (fd.get() < 0 && errno != EEXIST)
            return failed(FileState::Unwritable, errno);
    }
    if (fd.get() < 0)
        return failed(FileState::Unwritable, EEXIST);
    const auto abandon = [&](int error) {
        ::unlink(temporaryName.constData());
        return failed(FileState::Unwritable, error);
    };
    if (!writeAll(fd.get(), bytes, path))
        return abandon(errno);
    if (const int error = injected(Step::Permissions, path))
        return abandon(error);
    // The owner first: a change of owner clears the set-user and set-group bits.
    [[maybe_unused]] const bool owned =
        !modelled || ::geteuid() != 0 || ::fchown(fd.get(), model.st_uid, model.st_gid) == 0;
    // A file left private, or more open than it should be, is not the file the player had.
    if (::fchmod(fd.get(), finalMode) != 0)
        return abandon(errno);
    if (const int error = injected(Step::Sync, path))
        return abandon(error);
    if (::fsync(fd.get()) != 0)
        return abandon(errno);
    if (!fd.close())
        return abandon(errno);

    // Something may have taken the name meanwhile; a link or a special file stays.
    struct stat now {};
    if (::lstat(name.constData(), &now) == 0 && !S_ISREG(now.st_mode)) {
        ::unlink(temporaryName.constData());
        return failed(FileState::NotPlain);
    }
    if (const int error = injected(Step::Rename, path))
        return abandon(error);
    if (::rename(temporaryName.constData(), name.constData()) != 0)
        return abandon(errno);

    // From here on the new file is in place: a failure only means it may not last. A folder
    // that cannot be opened (one the game may write to but not list) cannot be synced either.
    if (const int error = injected(Step::OpenFolder, path))
        return failed(FileState::FolderUnopened, error);
    Descriptor dir(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0)
        return failed(FileState::FolderUnopened, errno);
    if (const int error = injected(Step::SyncFolder, path))
        return failed(FileState::Unsynced, error);
    if (::fsync(dir.get()) != 0 && errno != EINVAL && errno != EROFS)
        return failed(FileState::Unsynced, errno);
    return {};
}

FileResult writable(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) == 0 &&
        ::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0)
        return failed(FileState::Unwritable, errno);
    // The temporary file is made in the folder, and renamed there.
    if (::faccessat(AT_FDCWD, folderOfPath(path).constData(), W_OK | X_OK, AT_EACCESS) != 0)
        return failed(FileState::Unwritable, errno);
    return {};
}

int removeStrayTemporaries(const QByteArray& folder) {
    if (folder.isEmpty())
        return 0;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
    if (!dir)
        return 0;
    std::vector<QByteArray> strays;
    while (const dirent* entry = ::readdir(dir.get()))
        if (isOwnTemporary(QByteArray(entry->d_name)))
            strays.push_back(joinPath(folder, entry->d_name));
    int removed = 0;
    for (const QByteArray& name : strays) {
        // Only a plain file: a link or a folder of that name is the player's.
        struct stat info {};
        if (::lstat(name.constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::unlink(name.constData()) == 0)
            ++removed;
    }
    return removed;
}

QString reason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("the disk is full");
    case EROFS:
        return QStringLiteral("the disk is read-only");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission denied");
    case EFBIG:
        return QStringLiteral("the system's limit on the size of a file is reached");
    default:
        return QString::fromLocal8Bit(std::strerror(error)).toLower();
    }
}

QString folderReason(int error) {
    return error == EACCES ? QStringLiteral("a folder the game may write to but not list")
                           : reason(error);
}

QString describe(const QByteArray& path, const FileResult& result) {
    const QString file = shownPath(path);
    switch (result.state) {
    case FileState::Ok:
        break;
    case FileState::Missing:
        return QStringLiteral("the file %1 is missing").arg(file);
    case FileState::NotPlain:
        return QStringLiteral("the file %1 is a link or a special file, not a plain file")
            .arg(file);
    case FileState::TooLarge:
        return QStringLiteral("the file %1 is too large for the game").arg(file);
    case FileState::TooLargeToWrite:
        return QStringLiteral("the new file %1 would be too large to write").arg(file);
    case FileState::Unreadable:
        return QStringLiteral("the file %1 cannot be read (%2)").arg(file, reason(result.error));
    case FileState::Unwritable:
        return QStringLiteral("the file %1 cannot be written (%2)").arg(file, reason(result.error));
    case FileState::Unsynced:
        return QStringLiteral("the file %1 was written, but the disk reported an error making "
                              "it last (%2)")
            .arg(file, reason(result.error));
    case FileState::FolderUnopened:
        return QStringLiteral("the file %1 was written, but its folder could not be opened to "
                              "make it last (%2)")
            .arg(file, folderReason(result.error));
    case FileState::CopiesUsedUp: {
        const auto [folder, first] = splitPath(keptCopyName(path, 1));
        return QStringLiteral("the file %1 is not as the game writes it, and no copy of it can "
                              "be kept: the names %2 to %3 in the folder %4 are all taken")
            .arg(file, shownPath(first),
                 shownPath(splitPath(keptCopyName(path, MostKeptCopies)).second),
                 shownPath(folder));
    }
    }
    return QString();
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void setFault(Fault value) {
    fault() = std::move(value);
}

} // namespace SafeFile
