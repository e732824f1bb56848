#include "platform/MediaFile.h"

#include "platform/MediaLength.h"
#include "platform/SafeFile.h"

#include <algorithm>
#include <unistd.h>

namespace {
// Enough for a WAV's headers and for an MP3's first frame after a tag of some size.
constexpr qint64 HeadBytes = 16 * 1024;
} // namespace

std::unique_ptr<MediaFile> MediaFile::open(const QByteArray& path) {
    // Only a plain file, never a link or a device, and never more than any track holds.
    const int fd = SafeFile::openMedia(path);
    if (fd < 0)
        return nullptr;
    auto media = std::make_unique<MediaFile>(Key());
    if (!media->file_.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    const QByteArray head = media->file_.read(HeadBytes);
    media->wav_ = head.startsWith("RIFF");
    std::optional<double> length = mediaLengthFromHeadMs(head, media->file_.size());
    if (!length)
        length = mediaLengthMs(media->bytes());
    if (!length)
        return nullptr;
    media->lengthMs_ = *length;
    // A track is read as it plays, not kept whole.
    if (!media->wav_)
        media->forget();
    return media;
}

QByteArray MediaFile::bytes() {
    if (!bytes_.isEmpty() || !file_.seek(0))
        return bytes_;
    // Room for the file as it is: a read for up to the cap would make room for all it might
    // get, and the bytes keep that room until they are decoded.
    QByteArray bytes(std::min(file_.size(), SafeFile::MediaCap), Qt::Uninitialized);
    const qint64 got = file_.read(bytes.data(), bytes.size());
    bytes.resize(std::max<qint64>(got, 0));
    bytes_ = bytes;
    return bytes_;
}
