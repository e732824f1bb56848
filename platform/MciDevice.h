#pragma once

#include "platform/PlayClock.h"

#include <cstdint>
#include <memory>
#include <optional>

class MediaFile;
class MixerOutput;
class Voice;

enum class MciMode { Stopped, Playing, Paused };

// One open media file. Its position runs on the play clock; with a mixer it also sounds
// (an effect on a channel of its own, a track on the music stream), and the mixer says when
// the sound has ended. Without one it is silent and the clock alone says when the file has
// played to its end.
class MciDevice {
  public:
    // `output` is null for a silent device.
    MciDevice(MixerOutput* output, std::unique_ptr<MediaFile> file);
    // Gives a silent device its sound, the sound device having opened after it: what plays
    // sounds from where it was last set playing, its clock counting from `now`; what is paused
    // stays paused there. The volume set meanwhile holds.
    void sound(MixerOutput& output, int64_t now);
    ~MciDevice();
    MciDevice(const MciDevice&) = delete;
    MciDevice& operator=(const MciDevice&) = delete;

    double length() const { return length_; }
    MciMode mode(int64_t now);
    double position(int64_t now);

    // Makes the device ready to play at once, the first time: an effect is decoded, a track
    // opened as a stream.
    void prepare();
    // Plays from one position to another (positions within the file).
    void play(double from, double to, int64_t now);
    // Pause and resume act only on a playing, respectively paused, device.
    void pause(int64_t now);
    void resume(int64_t now);
    void stop(int64_t now);
    // Stops at `position`.
    void seek(double position);
    // Counts the play as ended (after a waited play that outlived its bound).
    void finish();
    // Volume 0 to 1000.
    void setVolume(int volume);

  private:
    void makeVoice(MixerOutput& output);
    // Brings the clock in line with the mixer, which knows best when the sound has ended.
    void settle(int64_t now);
    std::unique_ptr<MediaFile> file_;
    double length_;
    PlayClock clock_;
    std::unique_ptr<Voice> voice_;
    std::optional<int> volume_; // 0 to 128, once set
};
