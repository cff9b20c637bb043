#pragma once

#include "tools/render/AudioFile.h"

namespace TarnTest {

// The built-in programme material of the render tool: four seconds of stereo at 120 beats per
// minute with drum-like transients (kick, snare, hi-hat), a bass line and a logarithmic sine
// sweep, peaking at -3 dBFS. The same rate always gives the same samples.
class TestSignal
{
public:
    static AudioFile generate(double sampleRate);

private:
    static double kick(double t);
    static double snare(double t, double noise);
    static double hat(double t, double noise);
    static double bass(double t, double frequency);
};

} // namespace TarnTest
