#pragma once

#include "tests/fuzz/FuzzChecks.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/vsttypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace TarnTest {

// The product's effect as a VST3 host creates it, through the module's own factory, initialised
// with a host context of the given wrapper identity. Terminated and released when destroyed.
// A fuzzer keeps one alive across its inputs and restores it at the end of each of them, so that
// every input meets the effect as it was created.
class FuzzEffect
{
public:
    explicit FuzzEffect(TestHostContext::Wrapper wrapper = TestHostContext::Wrapper::kNone);
    FuzzEffect(const FuzzEffect&) = delete;
    FuzzEffect& operator=(const FuzzEffect&) = delete;

    TestEffect& get() { return *effect; }
    // The identifiers of every parameter, in the controller's order.
    const std::vector<Steinberg::Vst::ParamID>& parameterIds() const { return ids; }

    // setState with these bytes.
    Steinberg::tresult setState(const uint8_t* data, size_t size);
    // The bytes of getState; `result` receives its result.
    std::vector<uint8_t> getState(Steinberg::tresult& result);
    // Brings the inactive effect back to what it was after initialisation, through the calls a
    // host has, and stops the fuzzer when it does not save the state and buses it had then: the
    // state it saved then is loaded and its buses are rebuilt with the arrangements they had.
    // Processing set-up, sample rate and block size stay as they are: the processing state of
    // the next block is set by setupProcessing and setActive alone.
    void restore();

private:
    std::vector<Steinberg::Vst::SpeakerArrangement> arrangements(Steinberg::Vst::BusDirection direction);
    void rebuildBuses();

    TestHostContext context;
    std::unique_ptr<TestEffect> effect;
    std::vector<Steinberg::Vst::ParamID> ids;
    std::vector<uint8_t> initialState;
    std::vector<Steinberg::Vst::SpeakerArrangement> initialInputs;
    std::vector<Steinberg::Vst::SpeakerArrangement> initialOutputs;
};

} // namespace TarnTest
