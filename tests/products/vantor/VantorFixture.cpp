/*
 * Gives the effect tests a short path from creation to output: makeEffect, then start, then
 * process for each block. Effects are registered in the fixture's effects member and released
 * together after the test. The free functions produce repeatable input signals.
 */
#include "tests/products/vantor/VantorFixture.h"

#include "core/entry/ProductContract.h"

#include <cmath>
#include <random>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

void VantorFixture::TearDown()
{
    effects.releaseAll();
}

TarnLib::VantorEffect* VantorFixture::makeEffect(Wrapper wrapper)
{
    return effects.add(new TarnLib::VantorEffect(TarnLib::kFactoryPresets), wrapper);
}

void VantorFixture::start(TarnLib::VantorEffect* effect, double sampleRate, int32 sampleSize)
{
    // The setup announces blocks of up to 4096 samples, so process should not be given more.
    ProcessSetup setup {kRealtime, sampleSize, 4096, sampleRate};
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
    // Activation comes after the setup, because an effect takes its sample rate and block size
    // while inactive.
    ASSERT_EQ(effect->setActive(true), kResultOk);
}

void VantorFixture::process(TarnLib::VantorEffect* effect, AudioBlock& block, int32 numSamples,
                            TestParameterChanges* outputChanges)
{
    ProcessData data = block.processData(numSamples);
    if (outputChanges) {
        // Clearing first means a point read afterwards comes from this block and not from an
        // earlier one.
        outputChanges->clear();
        data.outputParameterChanges = outputChanges;
    }
    ASSERT_EQ(effect->process(data), kResultOk);
}

double VantorFixture::gainReductionPoint(const TestParameterChanges& changes)
{
    ParamValue value = -1.0;
    // Normalised values run from 0 to 1, so -1 marks the absence of a point.
    return changes.lastValue('MtGR', value) ? value : -1.0;
}

std::vector<double> sine(double frequency, double sampleRate, double amplitude, int32 count)
{
    std::vector<double> samples(static_cast<size_t>(count));
    // The phase is computed from n each time, so rounding does not build up; 1000 Hz at 48000 Hz
    // repeats every 48 samples.
    for (int32 n = 0; n < count; ++n)
        samples[size_t(n)] = amplitude * std::sin(6.283185307179586 * frequency * n / sampleRate);
    return samples;
}

std::vector<double> noise(double amplitude, int32 count, unsigned seed)
{
    // A generator seeded anew on each call gives the same samples for the same arguments, so two
    // effects can be fed identical noise.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> distribution(-amplitude, amplitude);
    std::vector<double> samples(static_cast<size_t>(count));
    for (double& sample : samples)
        sample = distribution(generator);
    return samples;
}

} // namespace TarnTest
