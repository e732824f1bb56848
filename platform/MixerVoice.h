#pragma once

#include "platform/Voice.h"

#include <cstdint>
#include <memory>

class MediaFile;
class MixerOutput;
struct Mix_Chunk;

// A sound effect (a WAV) on a mixer channel of its own, so any number sound at once. The file
// is decoded the first time it plays, which for a WAV is quick.
class MixerVoice : public Voice {
  public:
    MixerVoice(MixerOutput& output, MediaFile& file);
    ~MixerVoice() override;
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    // Decodes the file, the first time only.
    void prepare() override;
    bool play(double fromMs, double toMs) override;
    void pause() override;
    void resume() override;
    void halt() override;
    bool sounding() override;
    void setVolume(int volume) override;

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    MixerOutput& output_;
    int channel_;
    MediaFile& file_;
    Chunk whole_;   // the decoded file
    Chunk stretch_; // a view into whole_ for the stretch being played
    uint32_t stretchFrom_ = 0, stretchTo_ = 0;
    bool undecodable_ = false;
};
