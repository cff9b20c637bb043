#include "tools/render/TestSignal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace TarnTest {

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kSeconds = 4.0;
constexpr double kBeat = 0.5;
constexpr double kPeak = 0.7079457843841379; // -3 dBFS
// One bass note per beat: A1, A1, C2, D2, E2, D2, C2, G1.
constexpr double kBassLine[] = {55.0, 55.0, 65.406, 73.416, 82.407, 73.416, 65.406, 48.999};

// A small linear congruential generator: the noise is the same on every run and platform.
class Noise
{
public:
    double next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 23) - 1.0;
    }

private:
    uint32_t state {0x2545F491u};
};
} // namespace

double TestSignal::kick(double t)
{
    // A sine whose pitch falls from 120 Hz to 45 Hz; the phase is the integral of that frequency.
    const double phase = 2.0 * kPi * (45.0 * t + 75.0 * 0.04 * (1.0 - std::exp(-t / 0.04)));
    return 0.9 * std::exp(-t / 0.15) * std::sin(phase);
}

double TestSignal::snare(double t, double noise)
{
    return std::exp(-t / 0.07) * (0.35 * noise + 0.25 * std::sin(2.0 * kPi * 185.0 * t));
}

double TestSignal::hat(double t, double noise)
{
    return 0.12 * std::exp(-t / 0.015) * noise;
}

double TestSignal::bass(double t, double frequency)
{
    // A few harmonics of a sawtooth with a short attack and a slow decay.
    double saw = 0.0;
    for (int k = 1; k <= 6; ++k)
        saw += std::sin(2.0 * kPi * k * frequency * t) / k;
    const double envelope = std::min(t / 0.005, 1.0) * std::exp(-t / 0.35);
    return 0.25 * envelope * saw;
}

AudioFile TestSignal::generate(double sampleRate)
{
    const size_t frames = size_t(kSeconds * sampleRate);
    AudioFile signal(sampleRate, 2, frames);
    Noise noise;
    double previousNoise = 0.0;
    const double sweepTop = std::min(20000.0, 0.45 * sampleRate);
    const double sweepRate = std::log(sweepTop / 20.0) / kSeconds;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double time = double(frame) / sampleRate;
        const int beat = int(time / kBeat);
        const double inBeat = time - beat * kBeat;
        const double inEighth = std::fmod(time, kBeat / 2.0);
        const double white = noise.next();
        // A first difference tilts the hat noise towards high frequencies.
        const double bright = 0.5 * (white - previousNoise);
        previousNoise = white;

        const double drums = kick(inBeat) + (beat % 2 == 1 ? snare(inBeat, white) : 0.0);
        const double low = bass(inBeat, kBassLine[beat % 8]);
        // Logarithmic sweep from 20 Hz; the phase integrates the exponential frequency.
        const double sweep = 0.08 * std::sin(2.0 * kPi * 20.0 * (std::exp(sweepRate * time) - 1.0) / sweepRate);
        const double hats = hat(inEighth, bright);
        signal.channel(0)[frame] = drums + low + sweep + 0.7 * hats;
        signal.channel(1)[frame] = drums + low - sweep + hats;
    }
    double peak = 0.0;
    for (int c = 0; c < 2; ++c) {
        for (double sample : signal.channel(c))
            peak = std::max(peak, std::fabs(sample));
    }
    for (int c = 0; c < 2; ++c) {
        for (double& sample : signal.channel(c))
            sample *= kPeak / peak;
    }
    return signal;
}

} // namespace TarnTest
