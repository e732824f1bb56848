#pragma once

#include <QByteArray>
#include <memory>

class MixerOutput;
struct Mix_Chunk;

// One media device's sound on its own mixer channel. The file is decoded the first time it
// plays, not when it opens: a new game opens all ten tracks and plays one.
class MixerVoice {
  public:
    MixerVoice(MixerOutput& output, QByteArray fileBytes);
    ~MixerVoice();
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    // Decodes the file, the first time only. False when it cannot be decoded.
    bool decode();
    // Plays the stretch between two positions in milliseconds. False when the file cannot be
    // decoded or the stretch is empty; the channel is then silent.
    bool play(double fromMs, double toMs);
    void pause();
    void resume();
    void halt();
    // Whether the channel still sounds (also while paused).
    bool sounding() const;
    // Volume 0 to 128.
    void setVolume(int volume);

  private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, ChunkFree>;
    MixerOutput& output_;
    int channel_;
    QByteArray fileBytes_;
    Chunk whole_;   // the decoded file
    Chunk stretch_; // a view into whole_ for the stretch being played
    bool undecodable_ = false;
};
