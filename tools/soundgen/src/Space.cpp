/*
 * Builds the two wet effects from a stereo send: a ping-pong echo made of two cross-fed delay
 * lines with a lowpass in each feedback path, and a reverb that runs each channel through its own
 * eight damped combs feeding four allpasses in series. Every delay line is a circular buffer read
 * before it is written at the same position, so its length in frames is its delay. Both effects
 * return the same frame count as the send and keep no state between calls.
 */
#include "Space.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace soundgen {

// The left line takes the mono input plus the damped right output, the right line only the damped
// left output. The first repeat therefore sounds on the left after one delay, the second on the
// right after two, and later ones keep alternating, scaled by feedback on each pass.
Stereo pingPongEcho(const Stereo& send, double delaySeconds, double feedback, double dampHz) {
    const std::size_t n = send.frames();
    // At least one frame, so the lines are never empty and the modulo below never divides by zero.
    const std::size_t delay = std::max<std::size_t>(1, secondsToFrames(delaySeconds));
    Stereo wet(n);
    Samples lineL(delay, 0.0f);
    Samples lineR(delay, 0.0f);
    OnePole dampL;
    OnePole dampR;
    dampL.set(dampHz);
    dampR.set(dampHz);
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double outL = lineL[pos];
        const double outR = lineR[pos];
        // The mono sum enters on the left; each repeat crosses to the other side.
        const double in = 0.5 * (send.left[i] + send.right[i]);
        lineL[pos] = static_cast<float>(in + feedback * dampR.lowpass(outR));
        lineR[pos] = static_cast<float>(feedback * dampL.lowpass(outL));
        wet.left[i] = static_cast<float>(outL);
        wet.right[i] = static_cast<float>(outR);
        pos = (pos + 1) % delay;
    }
    return wet;
}

namespace {

class Comb {
  public:
    explicit Comb(std::size_t size) : buffer_(size, 0.0f) {}
    // A feedback comb whose loop runs through a one-pole lowpass held in store_. Damping 0 feeds
    // the output straight back, while values toward 1 keep more of the previous store_ and dull
    // the repeats faster.
    double process(double in, double feedback, double damping) {
        const double out = buffer_[pos_];
        store_ = out * (1.0 - damping) + store_ * damping;
        buffer_[pos_] = static_cast<float>(in + store_ * feedback);
        pos_ = (pos_ + 1) % buffer_.size();
        return out;
    }

  private:
    Samples buffer_;
    std::size_t pos_ = 0;
    double store_ = 0.0;
};

class Allpass {
  public:
    explicit Allpass(std::size_t size) : buffer_(size, 0.0f) {}
    // Writes the input plus half the delayed sample back into the line, and outputs the delayed
    // sample minus the input.
    double process(double in) {
        const double delayed = buffer_[pos_];
        buffer_[pos_] = static_cast<float>(in + delayed * 0.5);
        pos_ = (pos_ + 1) % buffer_.size();
        return delayed - in;
    }

  private:
    Samples buffer_;
    std::size_t pos_ = 0;
};

// Eight parallel combs into four allpasses per side; the right side's lines are a little
// longer so the two sides decorrelate into a wide image.
Samples reverbSide(const Samples& in, std::size_t spread, double roomSize, double damping) {
    constexpr std::array<std::size_t, 8> combSizes{1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    constexpr std::array<std::size_t, 4> allpassSizes{556, 441, 341, 225};
    std::vector<Comb> combs;
    for (std::size_t size : combSizes)
        combs.emplace_back(size + spread);
    std::vector<Allpass> allpasses;
    for (std::size_t size : allpassSizes)
        allpasses.emplace_back(size + spread);

    // roomSize 0 gives a comb feedback of 0.7 and roomSize 1 gives 0.98, so larger rooms ring
    // longer.
    const double feedback = 0.7 + 0.28 * roomSize;
    Samples out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        // The input is scaled down before the eight comb outputs are added together.
        const double x = in[i] * 0.015;
        double sum = 0.0;
        for (Comb& comb : combs)
            sum += comb.process(x, feedback, damping);
        for (Allpass& allpass : allpasses)
            sum = allpass.process(sum);
        out[i] = static_cast<float>(sum);
    }
    return out;
}

} // namespace

Stereo reverb(const Stereo& send, double roomSize, double damping) {
    Stereo wet;
    wet.left = reverbSide(send.left, 0, roomSize, damping);
    // The right side's combs and allpasses are each 23 frames longer than the left side's.
    wet.right = reverbSide(send.right, 23, roomSize, damping);
    return wet;
}

} // namespace soundgen
