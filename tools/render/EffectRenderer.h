#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <string>

namespace TarnTest {

class AudioFile;
class TestEffect;

// Runs audio through an initialised effect in offline processing, block by block, at the
// input's sample rate. Mono material feeds every channel of a bus and is taken back from the
// first output channel. The effect's latency is compensated: the input is followed by that many
// samples of silence and the output starts that much later, so it lines up with the input.
class EffectRenderer
{
public:
    // `doublePrecision` chooses 64-bit processing instead of 32-bit.
    EffectRenderer(TestEffect& effect, bool doublePrecision) : effect(effect), doublePrecision(doublePrecision) {}

    // Renders `input` (with `sidechain` on the second input bus when not null) into `output`,
    // which gets the input's channel count and length. False with a message when the effect
    // cannot take the material.
    bool render(const AudioFile& input, const AudioFile* sidechain, AudioFile& output, std::string& error);

private:
    static constexpr Steinberg::int32 kBlockSize = 512;

    Steinberg::int32 busChannels(Steinberg::int32 direction, Steinberg::int32 index) const;
    bool checkMaterial(const AudioFile& input, const AudioFile* sidechain, std::string& error) const;

    TestEffect& effect;
    bool doublePrecision;
};

} // namespace TarnTest
