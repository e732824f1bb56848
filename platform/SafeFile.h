#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// What became of a read or a write of one of the game's files.
enum class FileState {
    Ok,
    Missing,  // no file of that name
    NotPlain, // a link, folder, device, FIFO or socket: never followed, opened or replaced
    TooLarge, // larger than any file of its kind the game writes
    // Not written: the new file would be larger than the game reads back. The old file is
    // untouched.
    TooLargeToWrite,
    Unreadable, // there, but it cannot be read
    Unwritable, // the new file could not be put in place; the old one is untouched
    Unsynced,   // the new file is in place, but the disk reported an error making it last
    // The new file is in place, but its folder could not be opened to make it last (one the
    // game may write to but not list).
    FolderUnopened,
    // Not written: the old file is not as the game writes it, and every name for a copy of
    // it is taken (see keepCopy). The old file is untouched.
    CopiesUsedUp,
};

struct FileResult {
    FileState state = FileState::Ok;
    // The system's error number behind Unreadable, Unwritable, Unsynced and FolderUnopened.
    int error = 0;
    bool ok() const { return state == FileState::Ok; }
    explicit operator bool() const { return ok(); }
    // The new file is in place, but may not last.
    bool mayNotLast() const {
        return state == FileState::Unsynced || state == FileState::FolderUnopened;
    }
    // A write that put the new file in place, whether or not the disk made it last: the
    // file holds the new content, and so should the game.
    bool replaced() const { return ok() || mayNotLast(); }
};

struct FileRead {
    FileResult result;
    QByteArray bytes;
};

// The one way the game opens its own files. It reads and writes only plain files: a link or a
// special file in place of one is neither followed nor opened nor replaced; no open waits (a
// FIFO cannot hold the game up); no read goes past a cap; and a write either puts the whole
// new file in place or leaves the old one as it was. Paths are the bytes the system names the
// file by (see AppFolder), never a decoded text.
namespace SafeFile {

// Larger than any table, save file or marker the game writes (a name is at most 32767
// characters), and than any track it plays.
inline constexpr qint64 TextCap = qint64(1) << 20;
inline constexpr qint64 MediaCap = qint64(64) << 20;

// The state of a name without opening it: Ok, Missing, NotPlain or TooLarge.
FileResult inspect(const QByteArray& path, qint64 cap);

// Reads a plain file whole. The bytes are empty unless the result is Ok.
FileRead read(const QByteArray& path, qint64 cap);

// A media file opened for reading, to play or measure: the descriptor, which the caller then
// owns, or -1 when the file is missing or refused (not a plain file, or over the media cap).
int openMedia(const QByteArray& path);

// Puts `bytes` in place of the file at `path`: written to a temporary file beside it, every
// write checked, synced, renamed over the old file, and the folder synced. A file that
// already holds exactly these bytes is left alone. Refuses a name that is not a plain file, a
// file the player has made read-only, and bytes over `cap` (TooLargeToWrite: they could not be
// read back).
// A replaced file keeps its owner and permissions; a new one takes those of the plain file
// `like` when one is named (a copy of it), else those the umask gives. Till its bytes are in,
// the temporary file is readable by its owner alone, and by no one the old file (or `like`)
// keeps out; a failure to set the final permissions fails the write.
// Unsynced when only the folder's sync failed, FolderUnopened when the folder could not be
// opened to sync it: either way the rename is done, the new file is in place.
// A write over the system's file-size limit fails like one on a full disk (see
// ignoreFileSizeSignal).
FileResult replace(const QByteArray& path, const QByteArray& bytes, qint64 cap,
                   const QByteArray& like = {});

// Whether the player's permissions refuse a write to `path` before anything is written:
// Unwritable (with the reason) when the file is there and read-only, or its folder is (or the
// disk). Ok otherwise, also for whom permissions do not stop (root).
FileResult writable(const QByteArray& path);

// Removes the temporary files of the game's own naming ("<name>.scvtmp.XXXXXX") that a kill
// during a write left in `folder`. The number removed: none in a folder that cannot be listed.
int removeStrayTemporaries(const QByteArray& folder);

// The trouble in a few plain words, naming the file: "the file … is a link or a special file,
// not a plain file".
QString describe(const QByteArray& path, const FileResult& result);
// A system error number in a few plain words: "the disk is full".
QString reason(int error);
// The same for a folder that would not open: "a folder the game may write to but not list".
QString folderReason(int error);

// A write past the file-size limit (ulimit -f) would kill the program with SIGXFSZ; ignored,
// the write fails with EFBIG instead and the game says so. Called first thing at start.
void ignoreFileSizeSignal();

// Tests make a step fail: the function answers an error number for the step on the path (the
// target's, for the steps of a write), or 0 to let it run. Permissions gives the new file its
// owner and permissions once its bytes are in: till then a test sees the temporary file as it
// was made. Sync is the new file's own sync; OpenFolder and SyncFolder open and sync the
// folder after the rename.
enum class Step { Open, Read, Create, Write, Permissions, Sync, Rename, OpenFolder, SyncFolder };
using Fault = std::function<int(Step step, const QByteArray& path)>;
void setFault(Fault fault);

} // namespace SafeFile
