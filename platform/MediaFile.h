#pragma once

#include <QByteArray>
#include <QFile>
#include <memory>

// A media file as the player opens it: opened once, from its path, and read no further than
// its headers until it plays. Opening a file the game's ten tracks are made of thus costs
// little, and a track that is never played is never read.
class MediaFile {
  public:
    // The file at `path` (the bytes the system names it by) when it opens and is a WAV or an
    // MP3 with a playing time; nothing otherwise. This is the one place where the player opens
    // a media file from its path.
    static std::unique_ptr<MediaFile> open(const QByteArray& path);

    double lengthMs() const { return lengthMs_; }
    bool isWav() const { return wav_; }
    // The whole file, read once; forget() lets the bytes go once they are decoded.
    QByteArray bytes();
    void forget() { bytes_ = QByteArray(); }
    // The open file, for a stream that reads it as it plays.
    QIODevice& device() { return file_; }

    // Made by open() only.
    class Key {
        friend class MediaFile;
        Key() = default;
    };
    explicit MediaFile(Key) {}

  private:
    QFile file_;
    QByteArray bytes_;
    double lengthMs_ = 0;
    bool wav_ = false;
};
