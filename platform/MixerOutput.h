#pragma once

#include <QString>
#include <memory>
#include <vector>

// The sound card through SDL_mixer (audio subsystem only). Every media device plays on a
// mixer channel of its own, so any number of files, MP3 or WAV, sound at once.
class MixerOutput {
  public:
    // Opens the audio device; nothing when there is none (the reason in `error`).
    static std::unique_ptr<MixerOutput> open(QString* error);
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // A channel nobody else plays on; given back with release().
    int takeChannel();
    void release(int channel);

    int frequency() const { return frequency_; }
    int bytesPerFrame() const { return bytesPerFrame_; }

  private:
    MixerOutput(int frequency, int bytesPerFrame);
    int frequency_;
    int bytesPerFrame_;
    std::vector<bool> taken_;
};
