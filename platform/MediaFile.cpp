#include "platform/MediaFile.h"

#include "platform/MediaLength.h"
#include "platform/SafeFile.h"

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
    if (bytes_.isEmpty() && file_.seek(0))
        bytes_ = file_.read(SafeFile::MediaCap);
    return bytes_;
}
