/*
 * Plays the host's side of audio processing for one TestEffect. The values accepted by setup
 * decide which blocks process lets through, and process joins block, context and parameter changes
 * into one ProcessData for the effect. The harness keeps context, queued changes and data between
 * blocks, so a test prepares them before a call and inspects them after it.
 */
#include "tests/host/ProcessHarness.h"

#include "tests/host/AudioBlock.h"
#include "tests/host/TestEffect.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

ProcessHarness::ProcessHarness(TestEffect& effect) : effect(effect)
{
    // The tempo and time signature get values here but no valid flags; setTempo raises the flag
    // for the tempo.
    context.sampleRate = processSetup.sampleRate;
    context.tempo = 120.0;
    context.timeSigNumerator = 4;
    context.timeSigDenominator = 4;
}

tresult ProcessHarness::setup(double sampleRate, int32 maxSamplesPerBlock, int32 sampleSize, int32 processMode)
{
    ProcessSetup requested {processMode, sampleSize, maxSamplesPerBlock, sampleRate};
    const tresult result = effect.getProcessor()->setupProcessing(requested);
    // A refused set-up leaves the previous one in force, so process goes on checking blocks
    // against values the effect accepted.
    if (result == kResultOk) {
        processSetup = requested;
        context.sampleRate = sampleRate;
    }
    return result;
}

tresult ProcessHarness::setActive(bool state)
{
    return effect.getComponent()->setActive(state);
}

tresult ProcessHarness::start(double sampleRate, int32 maxSamplesPerBlock, int32 sampleSize, int32 processMode)
{
    const tresult result = setup(sampleRate, maxSamplesPerBlock, sampleSize, processMode);
    return result == kResultOk ? setActive(true) : result;
}

void ProcessHarness::setTempo(double beatsPerMinute)
{
    context.tempo = beatsPerMinute;
    context.state |= ProcessContext::kTempoValid;
}

tresult ProcessHarness::process(AudioBlock& block, int32 numSamples)
{
    // A refusal here happens before anything is touched: queued input changes and sample positions
    // stay for the next call. Zero samples pass, which delivers parameter changes without audio.
    if (numSamples < 0 || numSamples > block.getMaxSamples() ||
        block.getSampleSize() != processSetup.symbolicSampleSize)
        return kInvalidArgument;
    outputChanges.clear();
    data = block.processData(numSamples, processSetup.processMode);
    data.inputParameterChanges = &inputChanges;
    data.outputParameterChanges = outputChangesEnabled ? &outputChanges : nullptr;
    data.processContext = contextEnabled ? &context : nullptr;
    const tresult result = effect.getProcessor()->process(data);
    // This runs whatever the effect answered, so a failed block also uses up its changes and time.
    // Two blocks of 512 from position 0 end at 1024. The stored data still points at inputChanges,
    // which is empty from here on.
    inputChanges.clear();
    context.projectTimeSamples += numSamples;
    context.continousTimeSamples += numSamples;
    return result;
}

} // namespace TarnTest
