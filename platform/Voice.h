#pragma once

// One media device's sound through the mixer: it plays a stretch of the file, pauses,
// resumes and halts, and says whether it still sounds.
class Voice {
  public:
    virtual ~Voice() = default;
    // Makes the file ready to play, the first time.
    virtual void prepare() = 0;
    // Plays the stretch between two positions in milliseconds. False when the file cannot be
    // played or the stretch is empty; the voice is then silent.
    virtual bool play(double fromMs, double toMs) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    virtual void halt() = 0;
    // Whether the voice still sounds (also while paused).
    virtual bool sounding() = 0;
    // Volume 0 to 128.
    virtual void setVolume(int volume) = 0;
};
