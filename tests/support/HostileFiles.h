#pragma once

#include "platform/SafeFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

// What a hostile or unlucky player can leave in place of one of the game's files.
enum class Hostile {
    LinkOutside,  // a link to a file in another folder
    DanglingLink, // a link to a file that is not there
    Fifo,
    ZeroLink, // a link to /dev/zero
    Folder,
    Device,   // a character device (only root can make one)
    Oversized // a plain file larger than any the game writes
};

inline const char* hostileName(Hostile kind) {
    switch (kind) {
    case Hostile::LinkOutside:
        return "a link to a file outside";
    case Hostile::DanglingLink:
        return "a dangling link";
    case Hostile::Fifo:
        return "a FIFO";
    case Hostile::ZeroLink:
        return "a link to /dev/zero";
    case Hostile::Folder:
        return "a folder";
    case Hostile::Device:
        return "a device node";
    case Hostile::Oversized:
        break;
    }
    return "an oversized file";
}

// Every kind but the device, which only root can make.
inline std::vector<Hostile> hostileKinds() {
    std::vector<Hostile> kinds = {Hostile::LinkOutside, Hostile::DanglingLink, Hostile::Fifo,
                                  Hostile::ZeroLink,    Hostile::Folder,       Hostile::Oversized};
    if (::geteuid() == 0)
        kinds.push_back(Hostile::Device);
    return kinds;
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts a file of these bytes at `path` (the bytes the system names it by).
inline void writeBytes(const QByteArray& path, const QByteArray& bytes) {
    QFile file(QFile::decodeName(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The name's own type, links not followed: what a test checks was left alone.
inline mode_t nameType(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

// A folder outside the game's, with a file in it that nothing may touch.
class OutsideFolder {
  public:
    OutsideFolder() {
        QFile file(target());
        if (file.open(QIODevice::WriteOnly))
            file.write(Bytes);
    }
    QString target() const { return dir_.filePath("elsewhere.txt"); }
    QString missing() const { return dir_.filePath("not-there.txt"); }
    bool untouched() const { return bytesOf(target()) == Bytes && !QFileInfo::exists(missing()); }
    inline static const QByteArray Bytes = "outside, not the game's\n";

  private:
    QTemporaryDir dir_;
};

// Puts one hostile thing at `path`; false when it could not be made.
inline bool makeHostile(Hostile kind, const QString& path, const OutsideFolder& outside,
                        qint64 cap = SafeFile::TextCap) {
    QFile::remove(path);
    QDir(path).removeRecursively();
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Hostile::LinkOutside:
        return QFile::link(outside.target(), path);
    case Hostile::DanglingLink:
        return QFile::link(outside.missing(), path);
    case Hostile::Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case Hostile::ZeroLink:
        return QFile::link(QStringLiteral("/dev/zero"), path);
    case Hostile::Folder:
        return QDir().mkpath(path);
    case Hostile::Device:
        return ::mknod(name.constData(), S_IFCHR | 0644, makedev(1, 5)) == 0;
    case Hostile::Oversized: {
        QFile file(path); // sparse: costs no disk
        return file.open(QIODevice::WriteOnly) && file.resize(cap + 1);
    }
    }
    return false;
}

// The entries of a folder: a write must leave no temporary file behind.
inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Makes one step of the game's file writes and reads fail while it lives.
class InjectedFault {
  public:
    InjectedFault(SafeFile::Step step, int error) {
        SafeFile::setFault(
            [step, error](SafeFile::Step at, const QByteArray&) { return at == step ? error : 0; });
    }
    explicit InjectedFault(SafeFile::Fault fault) { SafeFile::setFault(std::move(fault)); }
    ~InjectedFault() { SafeFile::setFault({}); }
    InjectedFault(const InjectedFault&) = delete;
    InjectedFault& operator=(const InjectedFault&) = delete;
};

// Lowers the file-size limit (ulimit -f) while it lives, the signal that would end the
// program ignored, as the game's start ignores it.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        SafeFile::ignoreFileSizeSignal();
        ::getrlimit(RLIMIT_FSIZE, &before_);
        struct rlimit limited = before_;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &before_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    struct rlimit before_ {};
};

// Makes the folder's open before its sync fail for real, whoever runs the test (root opens a
// folder it may not list): from the moment a write has renamed its new file into place no new
// descriptor can be had, until this lives no more.
class NoDescriptorForTheFolder {
  public:
    NoDescriptorForTheFolder()
        : fault_([this](SafeFile::Step step, const QByteArray&) {
              if (step == SafeFile::Step::OpenFolder)
                  useUp();
              return 0;
          }) {}
    ~NoDescriptorForTheFolder() { giveBack(); }
    NoDescriptorForTheFolder(const NoDescriptorForTheFolder&) = delete;
    NoDescriptorForTheFolder& operator=(const NoDescriptorForTheFolder&) = delete;
    // Lets descriptors open again.
    void giveBack() {
        if (lowered_)
            ::setrlimit(RLIMIT_NOFILE, &before_);
        lowered_ = false;
    }

  private:
    // The lowest free descriptor becomes the limit: every one below it is in use.
    void useUp() {
        const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (lowest < 0 || ::getrlimit(RLIMIT_NOFILE, &before_) != 0)
            return;
        ::close(lowest);
        struct rlimit limited = before_;
        limited.rlim_cur = rlim_t(lowest);
        lowered_ = ::setrlimit(RLIMIT_NOFILE, &limited) == 0;
    }
    InjectedFault fault_;
    struct rlimit before_ {};
    bool lowered_ = false;
};
