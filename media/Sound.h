#pragma once

#include "platform/MciPrepared.h"

#include <QString>
#include <cstdint>
#include <optional>

// Plays one media file (MP3 or WAV) through the multimedia command interface. The file is
// opened as a device named by its short path and driven by command texts; what a command
// answers is never looked at, so a missing file just stays silent.
//
// A plain value: the device lives in the command interface under its name, so copying or
// resetting an object sends nothing. Release() is the end-of-run cleanup.
class Sound {
  public:
    void FileOpen(QString FileName);
    void FileClose();
    void SoundPause();
    void SoundResume();
    // Plays from the beginning, also when already playing.
    void SoundPlay();
    void SoundStop();
    // Plays from `Start` to `Finish` (milliseconds); a `Finish` of 0 means to the end.
    void SoundStart(float Start, float Finish = 0);

    // The open file's path in lower case; empty when no file is open.
    QString FileName() const { return FileName_; }
    // Opens the file when it is one the player takes; otherwise nothing.
    void setFileName(QString FileName);
    bool Wait() const { return Wait_; }
    void setWait(bool WaitValue) { Wait_ = WaitValue; }
    float Length() const;
    float Position() const;
    void setPosition(float nPosition) { SoundStart(nPosition); }
    // The device's mode ("playing", "paused", "stopped"); empty when no file is open.
    QString Status() const;
    int32_t Volume() const { return Volume_; }
    void setVolume(int32_t Volume);
    bool Mute() const { return Mute_; }
    void setMute(bool Mute);
    // A duration as "hh:mm:ss".
    static QString Time(int32_t Milliseconds);

    // Stops a sounding file and closes it.
    void Release();

  private:
    // Lower-cases `text` in place; true when it names a file type the player takes.
    static bool IsPlayableFile(QString& text);
    static QString ShortPathOf(const QString& path);
    void sendVolume(int64_t deviceVolume) const;
    QString query(MciPrepared& command) const;

    // The command texts for the device, made once for its name: the game sends the same few
    // texts many times a second, and the command interface takes each apart only once.
    struct Commands {
        explicit Commands(const QString& device);
        MciPrepared seekToStart, play, playWaiting, stop, pause, resume, close;
        MciPrepared mode, length, position;
        MciPrepared volume; // for `volumeSent`, made again when another volume is sent
        int64_t volumeSent = -1;
    };
    Commands& commands() const;

    QString FileName_;
    bool Wait_ = false;
    int32_t Volume_ = 50; // percent; the device's scale runs to 1000
    bool Mute_ = false;
    QString ShortName_;                        // the device's name in every command
    mutable std::optional<Commands> commands_; // for ShortName_, made on first use
};
