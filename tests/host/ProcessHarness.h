#pragma once

#include "tests/host/TestParameterChanges.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"

namespace TarnTest {

class AudioBlock;
class TestEffect;

// Drives an effect through the VST3 processing calls as a host does: setupProcessing,
// setActive and process, with a ProcessData assembled from an AudioBlock, the harness's process
// context and its input and output parameter changes.
class ProcessHarness
{
public:
    // The effect must outlive the harness.
    explicit ProcessHarness(TestEffect& effect);

    // setupProcessing with these values (kSample32 or kSample64; kRealtime, kPrefetch or kOffline).
    Steinberg::tresult setup(double sampleRate, Steinberg::int32 maxSamplesPerBlock,
                             Steinberg::int32 sampleSize = Steinberg::Vst::kSample32,
                             Steinberg::int32 processMode = Steinberg::Vst::kRealtime);
    Steinberg::tresult setActive(bool state);
    // setup, then setActive(true): the usual start of processing.
    Steinberg::tresult start(double sampleRate, Steinberg::int32 maxSamplesPerBlock,
                             Steinberg::int32 sampleSize = Steinberg::Vst::kSample32,
                             Steinberg::int32 processMode = Steinberg::Vst::kRealtime);

    // Processes `numSamples` of `block` (kInvalidArgument when they exceed the block or the block's
    // sample size differs from the set-up). The output changes are emptied before the call and
    // hold the plug-in's points afterwards; the input changes are emptied after it, so each
    // point reaches one block. The context's sample positions move on by `numSamples`.
    Steinberg::tresult process(AudioBlock& block, Steinberg::int32 numSamples);

    // The process context handed with each block (tempo, state flags, positions).
    Steinberg::Vst::ProcessContext& getContext() { return context; }
    // Sets the context's tempo and marks it valid.
    void setTempo(double beatsPerMinute);
    // Whether a context is handed at all (it is by default).
    void setContextEnabled(bool enabled) { contextEnabled = enabled; }
    // Whether output parameter changes are offered to the plug-in (they are by default).
    void setOutputChangesEnabled(bool enabled) { outputChangesEnabled = enabled; }

    TestParameterChanges& getInputChanges() { return inputChanges; }
    TestParameterChanges& getOutputChanges() { return outputChanges; }
    const Steinberg::Vst::ProcessSetup& getSetup() const { return processSetup; }
    // The ProcessData of the last block, as the plug-in saw it.
    const Steinberg::Vst::ProcessData& getLastData() const { return data; }

private:
    TestEffect& effect;
    Steinberg::Vst::ProcessSetup processSetup {Steinberg::Vst::kRealtime, Steinberg::Vst::kSample32, 1024, 44100.0};
    Steinberg::Vst::ProcessContext context {};
    Steinberg::Vst::ProcessData data;
    TestParameterChanges inputChanges;
    TestParameterChanges outputChanges;
    bool contextEnabled {true};
    bool outputChangesEnabled {true};
};

} // namespace TarnTest
