#pragma once

#include "platform/Voice.h"

#include <memory>

class MediaFile;
class MixerOutput;
struct _Mix_Music;

// A track (an MP3) on the mixer's music stream, which reads and decodes the file bit by bit
// as it plays: starting a track costs next to nothing, however long it is. The mixer has one music
// stream, so a track that starts playing takes it over from any other, which then counts as
// ended. The game never plays two tracks at once.
class MusicVoice : public Voice {
  public:
    MusicVoice(MixerOutput& output, MediaFile& file);
    ~MusicVoice() override;
    MusicVoice(const MusicVoice&) = delete;
    MusicVoice& operator=(const MusicVoice&) = delete;

    // Opens the file as a stream, the first time only.
    void prepare() override;
    bool play(double fromMs, double toMs) override;
    void pause() override;
    void resume() override;
    void halt() override;
    // Also false once the stream has passed the end of the stretch being played, which is
    // then halted.
    bool sounding() override;
    void setVolume(int volume) override;

  private:
    struct MusicFree {
        void operator()(_Mix_Music* music) const;
    };
    bool onStream() const;
    MixerOutput& output_;
    MediaFile& file_; // read by the stream as it plays
    std::unique_ptr<_Mix_Music, MusicFree> music_;
    bool unplayable_ = false;
    int volume_ = 128;
    double toMs_ = 0; // the end of the stretch being played
};
