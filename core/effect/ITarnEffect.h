#pragma once

#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/vst/ivstaudioprocessor.h"

namespace TarnLib {

// Which entry format created an instance, as answered by getWrapperType.
enum WrapperType : Steinberg::int32
{
    kUnknown = -1, // no host context yet
    kVst3 = 0,
    kVst2 = 1,
    kAu = 2,
    kAax = 3
};

// The contract between the effect base and the product DSP. Not offered through queryInterface:
// products reach it as their own base.
class ITarnEffect : public Steinberg::FUnknown
{
public:
    // Every 5 ms on the UI thread; the compressors publish their VU meter here.
    virtual void PLUGIN_API onTimerTick() = 0;
    // The entry format of this instance (WrapperType).
    virtual Steinberg::int32 PLUGIN_API getWrapperType() = 0;
    // One block of 32-bit samples: inputsAndKeys holds the C main inputs, then the C key inputs.
    virtual void PLUGIN_API processFloat(Steinberg::Vst::ProcessData& data, float** inputsAndKeys, float** outputs,
                                         Steinberg::int32 numSamples) = 0;
    // The same for 64-bit samples.
    virtual void PLUGIN_API processDouble(Steinberg::Vst::ProcessData& data, double** inputsAndKeys, double** outputs,
                                          Steinberg::int32 numSamples) = 0;
    // The last set-up asked for offline processing.
    virtual bool PLUGIN_API isOffline() = 0;
    // A sidechain bus exists and is active.
    virtual bool PLUGIN_API isSidechainActive() = 0;
};

} // namespace TarnLib
