/*
 * Implements a small effect that applies a gain, meters the peak of its key input and records what
 * it is called with. mapParameter turns the normalized gain into a linear factor, and
 * processBlock, built for float and double samples, multiplies by it.
 */
#include "tests/testproduct/TestFxEffect.h"

#include "core/entry/ProductContract.h"

#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "public.sdk/source/vst/vstparameters.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

void TestFxEffect::addParameters()
{
    addParameter(new RangeParameter(STR16("Gain"), 'Gain', STR16("dB"), -24.0, 24.0, 0.0));
    auto* mode = new StringListParameter(STR16("Mode"), 'Mode');
    mode->appendString(STR16("Clean"));
    mode->appendString(STR16("Warm"));
    mode->appendString(STR16("Hot"));
    addParameter(mode);
}

void TestFxEffect::addMeters()
{
    parameters.addParameter(STR16("GR Meter"), nullptr, 0, 0.0, ParameterInfo::kIsReadOnly, 'MtGR');
}

void TestFxEffect::mapParameter(ParamID id)
{
    mappedIds.push_back(id);
    // Normalized 0 to 1 spans 48 dB upwards from -24 dB: 0.5 gives 0 dB and a factor of 1, while
    // 1.0 gives 24 dB and about 15.85.
    if (id == 'Gain')
        gain = std::pow(10.0, (48.0 * getParamNormalized('Gain') - 24.0) / 20.0);
}

template <typename Sample>
void TestFxEffect::processBlock(ProcessData& data, Sample** inputsAndKeys, Sample** outputs, int32 numSamples)
{
    ++processCalls;
    mxcsrInside = _mm_getcsr();
    const int32 channels = data.inputs[0].numChannels;
    // Main channels come first, then as many key channels: with 2 channels, the keys are at 2 and
    // 3.
    lastChannels.assign(inputsAndKeys, inputsAndKeys + 2 * channels);
    double keyPeak = 0.0;
    // The outputs must not outnumber the main inputs, as c indexes both halves.
    for (int32 c = 0; c < data.outputs[0].numChannels; ++c) {
        for (int32 i = 0; i < numSamples; ++i) {
            outputs[c][i] = static_cast<Sample>(inputsAndKeys[c][i] * gain);
            keyPeak = std::max(keyPeak, std::fabs(static_cast<double>(inputsAndKeys[channels + c][i])));
        }
    }
    if (data.outputParameterChanges) {
        int32 index = 0;
        // One point at the block's last sample carries the peak, capped at 1.0 because parameter
        // values are normalized.
        if (IParamValueQueue* queue = data.outputParameterChanges->addParameterData('MtGR', index))
            queue->addPoint(numSamples - 1, std::min(keyPeak, 1.0), index);
    }
    // Zero leaves the floating-point mode alone.
    if (mxcsrToLeave)
        _mm_setcsr(mxcsrToLeave);
}

template void TestFxEffect::processBlock(ProcessData&, float**, float**, int32);
template void TestFxEffect::processBlock(ProcessData&, double**, double**, int32);

} // namespace TarnTest
