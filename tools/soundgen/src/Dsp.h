#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The building blocks every sound is made of: oscillators, envelopes, filters and a
// seeded noise source. Everything runs at one sample rate so lengths in samples are exact.
namespace soundgen {

inline constexpr int SampleRate = 44100;
inline constexpr double Pi = 3.14159265358979323846;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    explicit Stereo(std::size_t frames = 0) : left(frames), right(frames) {}
    std::size_t frames() const { return left.size(); }
};

double midiToHz(double midi);
// Rounded to the nearest sample, so a length given in seconds matches to the millisecond.
std::size_t secondsToFrames(double seconds);

// splitmix64: the same seed gives the same noise on every run and every machine, which
// keeps the generated files byte-identical between rebuilds.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform(); // [0, 1)
    double bipolar(); // [-1, 1)

  private:
    std::uint64_t state_;
};

enum class Wave { Sine, Triangle, Saw, Pulse, Noise };

// Saw and pulse are band-limited with PolyBLEP so high notes do not alias into mush.
// Noise is sample-and-hold at the given rate, which gives the pitched hiss of chip drums.
class Oscillator {
  public:
    explicit Oscillator(Wave wave, double duty = 0.5, std::uint64_t seed = 1, double phase = 0.0);
    double next(double hz);
    void setDuty(double duty);

  private:
    Wave wave_;
    double duty_;
    double phase_;
    Rng rng_;
    double held_ = 0.0;
};

// Times in seconds. Decay and release are exponential and reach silence exactly at
// their end, so a released note never clicks off.
struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.05;

    // Level at `t` seconds after note-on for a key held `gate` seconds.
    double level(double t, double gate) const;
    double length(double gate) const { return gate + release; }
};

// Zero-delay-feedback state-variable filter; stays stable while its cutoff is swept.
class Svf {
  public:
    struct Out {
        double low;
        double band;
        double high;
    };
    void set(double cutoffHz, double q);
    Out process(double x);

  private:
    double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 1.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

class OnePole {
  public:
    void set(double cutoffHz);
    double lowpass(double x);
    double highpass(double x) { return x - lowpass(x); }

  private:
    double coeff_ = 1.0;
    double state_ = 0.0;
};

// Short linear ramps at both ends of a buffer so it starts and stops without a click.
void fadeEdges(Samples& samples, double fadeInSeconds, double fadeOutSeconds);
double peakOf(const Samples& samples);
double rmsOf(const Samples& samples);
void scale(Samples& samples, double gain);

} // namespace soundgen
