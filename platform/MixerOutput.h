#pragma once

#include <QString>
#include <memory>
#include <vector>

class MusicVoice;
class SoundLibrary;

// The sound card through SDL_mixer (audio subsystem only). Every sound effect plays on a
// mixer channel of its own, so any number of them sound at once; a track plays on the mixer's
// one music stream.
class MixerOutput {
  public:
    // Loads the sound library (the first time) and opens the audio device; nothing when there
    // is neither (the reason in `error`), and then giveUp() lets the sound library go.
    static std::unique_ptr<MixerOutput> open(QString* error);
    // After an open that found no device: shuts the sound library down, which waits for its
    // watch on the devices to notice, a tenth of a second at most.
    static void giveUp();
    // Lets go what the sound library keeps for the calling thread: a thread of the program's
    // own that opened the device calls it before it ends.
    static void leaveThread();
    ~MixerOutput();
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // A channel nobody else plays on; given back with release().
    int takeChannel();
    void release(int channel);

    // The sound library's functions.
    const SoundLibrary& sdl() const { return sdl_; }
    int frequency() const { return frequency_; }
    int bytesPerFrame() const { return bytesPerFrame_; }

    // The voice whose track is on the music stream, if any.
    const MusicVoice* musicVoice() const { return musicVoice_; }
    void setMusicVoice(const MusicVoice* voice) { musicVoice_ = voice; }

  private:
    MixerOutput(const SoundLibrary& sdl, int frequency, int bytesPerFrame);
    const SoundLibrary& sdl_;
    int frequency_;
    int bytesPerFrame_;
    std::vector<bool> taken_;
    const MusicVoice* musicVoice_ = nullptr;
};
