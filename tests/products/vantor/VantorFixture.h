#pragma once

#include "products/vantor/VantorEffect.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/InitialisedEffects.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestParameterChanges.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TarnTest {

// Creates initialised OSKEL VANTOR effects, each with its own host context, drives their
// processing calls as a host does, and terminates and releases them at the end of the test.
class VantorFixture : public ::testing::Test
{
protected:
    using Wrapper = TestHostContext::Wrapper;

    void TearDown() override;

    // A new initialised effect; with kNone its host context claims no wrapper (a VST3 host).
    TarnLib::VantorEffect* makeEffect(Wrapper wrapper = Wrapper::kNone);
    // setupProcessing at `sampleRate`, then setActive(true).
    static void start(TarnLib::VantorEffect* effect, double sampleRate,
                      Steinberg::int32 sampleSize = Steinberg::Vst::kSample64);
    // Processes the first `numSamples` of `block`; the effect's output points land in `outputChanges`
    // (none are offered when it is null).
    static void process(TarnLib::VantorEffect* effect, AudioBlock& block, Steinberg::int32 numSamples,
                        TestParameterChanges* outputChanges = nullptr);
    // The value of the "MtGR" point the last block wrote; -1 when it wrote none.
    static double gainReductionPoint(const TestParameterChanges& changes);
    // Sets a parameter as host automation does.
    static void set(TarnLib::VantorEffect* effect, Steinberg::Vst::ParamID id, double value)
    {
        effect->setParamNormalized(id, value);
    }

private:
    InitialisedEffects<TarnLib::VantorEffect> effects;
};

// `count` samples of a sine of `amplitude` at `frequency` Hz.
std::vector<double> sine(double frequency, double sampleRate, double amplitude, Steinberg::int32 count);
// `count` samples of reproducible noise in -amplitude .. amplitude.
std::vector<double> noise(double amplitude, Steinberg::int32 count, unsigned seed = 1);

} // namespace TarnTest
