#pragma once

#include "core/dsp/DspMath.h"

#include <cmath>

namespace TarnLib {

// A sine oscillator of the tape transport (wow, flutter, mains hum). Its time runs in seconds
// and wraps at the period, so the phase stays exact over long sessions.
struct TapeOscillator
{
    double time {0.0};                // seconds, 0 <= time < period
    double increment {1.0 / 44100.0}; // seconds per base-rate sample
    double period {1.0};              // seconds
    double frequency {1.0};           // Hz

    // Follows a new frequency and keeps the time inside the new period (a time already inside
    // it is what the remainder would give).
    void retune(double newFrequency)
    {
        frequency = newFrequency;
        period = 1.0 / frequency;
        if (!(time < period))
            time = std::fmod(time, period);
    }
    // Sets frequency and period without touching the time.
    void setFrequency(double newFrequency, double newPeriod)
    {
        frequency = newFrequency;
        period = newPeriod;
    }
    // The sine at the current time.
    double value() const { return std::sin(kTwoPi * frequency * time); }
    // One sample on.
    void advance()
    {
        time = time + increment;
        if (time >= period)
            time = time - period;
    }
};

} // namespace TarnLib
