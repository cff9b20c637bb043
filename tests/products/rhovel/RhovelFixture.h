#pragma once

#include "core/entry/ProductContract.h"
#include "products/rhovel/RhovelEffect.h"
#include "tests/host/InitialisedEffects.h"
#include "tests/host/TestHostContext.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TarnTest {

using Channels = std::vector<std::vector<double>>;

// Creates initialised OSKEL RHOVEL instances with their own host contexts and processes blocks
// through the effect's VST3 process call; terminates and releases them at the end of the test.
class RhovelFixture : public ::testing::Test
{
protected:
    void TearDown() override;

    TarnLib::RhovelEffect* makeEffect();
    // setupProcessing at `sampleRate`, then setActive(true).
    static void start(TarnLib::RhovelEffect* effect, double sampleRate,
                      Steinberg::int32 sampleSize = Steinberg::Vst::kSample64);
    // One block through process: one channel of output per channel of `input`, all of equal
    // length, in the given sample size; `context` may be null.
    static Channels run(TarnLib::RhovelEffect* effect, const Channels& input,
                        Steinberg::int32 sampleSize = Steinberg::Vst::kSample64,
                        Steinberg::Vst::ProcessContext* context = nullptr);
    // Loads a factory preset's state bytes as a host loads a preset.
    static Steinberg::tresult load(TarnLib::RhovelEffect* effect, const TarnLib::OskelPatch& patch);
    // A parameter change as the host sends it.
    static void set(TarnLib::RhovelEffect* effect, Steinberg::Vst::ParamID id, double value)
    {
        effect->setParamNormalized(id, value);
    }
    // A deterministic test signal: a sum of two sines with a little level drift.
    static Channels testSignal(Steinberg::int32 channels, Steinberg::int32 numSamples, double sampleRate);
    static Channels silence(Steinberg::int32 channels, Steinberg::int32 numSamples)
    {
        return Channels(static_cast<size_t>(channels), std::vector<double>(static_cast<size_t>(numSamples), 0.0));
    }

private:
    InitialisedEffects<TarnLib::RhovelEffect> effects;
};

} // namespace TarnTest
