#pragma once

#include "core/entry/ProductContract.h"
#include "core/family/OskelProduct.h"

#include <vector>

namespace TarnTest {

// A minimal family product for tests: the snapshot parameters 'Gain' (continuous) and 'Mode'
// (stepped), a read-only meter 'MtGR', a pass-through DSP that copies the main inputs scaled by the
// gain, and a meter that reports the peak of the key channels. It records what the effect base
// hands it. Its factory presets come from TestFxPresets.csv; tests may give it another list.
class TestFxEffect : public TarnLib::OskelProduct<TestFxEffect>
{
public:
    using OskelProduct::OskelProduct;

    void addParameters() SMTG_OVERRIDE;
    void addMeters() SMTG_OVERRIDE;
    void mapParameter(Steinberg::Vst::ParamID id) SMTG_OVERRIDE;
    void PLUGIN_API onTimerTick() SMTG_OVERRIDE { ++timerTicks; }

    // What the product saw.
    int processCalls {0};
    int timerTicks {0};
    unsigned int mxcsrInside {0};
    // Set by tests: the DSP leaves the floating-point mode changed to this value.
    unsigned int mxcsrToLeave {0};
    std::vector<const void*> lastChannels;
    std::vector<Steinberg::Vst::ParamID> mappedIds;
    double gain {1.0};

private:
    // The pass-through keeps no state to reset on activation.
    void resetState() {}
    // One block of either sample size, as handed over by OskelProduct.
    friend class OskelProduct<TestFxEffect>;
    template <typename Sample>
    void processBlock(Steinberg::Vst::ProcessData& data, Sample** inputsAndKeys, Sample** outputs,
                      Steinberg::int32 numSamples);
};

} // namespace TarnTest
