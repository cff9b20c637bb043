#pragma once

#include "pluginterfaces/base/ftypes.h"

namespace TarnTest {

class AudioBlock;

// Stops the fuzzer with a crash report when a property of the code under test does not hold.
void require(bool condition, const char* what);

// True when the first `numSamples` of every output channel of `block` are finite.
bool outputIsFinite(AudioBlock& block, Steinberg::int32 numSamples);

} // namespace TarnTest
