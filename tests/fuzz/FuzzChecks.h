#pragma once

#include "pluginterfaces/base/ftypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TarnTest {

class AudioBlock;

// Stops the fuzzer with a crash report when a property of the code under test does not hold.
void require(bool condition, const char* what);

// Stops the fuzzer when the two byte strings differ, reporting where.
void requireSameBytes(const std::vector<uint8_t>& actual, const std::vector<uint8_t>& expected, const char* what);

// A new folder below $TMPDIR (else /tmp) whose name starts with `prefix`; the fuzzers' files live
// there, never in the user's folders. Stops the fuzzer when it cannot be made.
std::string makeTemporaryFolder(const std::string& prefix);

// True when the first `numSamples` of every output channel of `block` are finite.
bool outputIsFinite(AudioBlock& block, Steinberg::int32 numSamples);

} // namespace TarnTest
