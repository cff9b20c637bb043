#pragma once

#include "core/family/OskelPatch.h"
#include "products/halvorsk/HalvorskEffect.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestParameterChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace HalvorskTest {

// One initialised HalvorskEffect with a host context, driven directly through its VST3 faces.
class HalvorskFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Initialises the effect with the context, which may claim a wrapper first.
    void initialize(TarnTest::TestHostContext::Wrapper wrapper = TarnTest::TestHostContext::Wrapper::kNone);
    // Terminates the effect and initialises a new one in its place.
    void recreate(TarnTest::TestHostContext::Wrapper wrapper = TarnTest::TestHostContext::Wrapper::kNone);
    // setupProcessing and setActive(true) at `sampleRate`.
    void start(double sampleRate, Steinberg::int32 sampleSize = Steinberg::Vst::kSample64,
               Steinberg::int32 maxSamples = 4096);
    void setNormalized(Steinberg::Vst::ParamID id, double value);
    // Sets a parameter by its plain value.
    void setPlain(Steinberg::Vst::ParamID id, double plain);
    std::string text(Steinberg::Vst::ParamID id, double normalized);

    // Processes `numSamples` of `block`; the output changes hold the effect's points afterwards.
    void process(TarnTest::AudioBlock& block, Steinberg::int32 numSamples);
    // Runs `samples` through channel 0 (and, when stereo, the same through channel 1) in blocks
    // of up to 512 samples and returns channel 0 of the output.
    std::vector<double> run(const std::vector<double>& samples, Steinberg::int32 channels = 2);
    // Loads a factory preset's state bytes as a host does.
    Steinberg::tresult load(const TarnLib::OskelPatch& patch);
    // The last "GR Meter" point of the last block; false when there is none.
    bool grMeterPoint(double& value) const;

    TarnTest::TestHostContext context;
    TarnTest::TestParameterChanges outputChanges;
    Steinberg::IPtr<TarnLib::HalvorskEffect> effect;
    Steinberg::int32 sampleSize {Steinberg::Vst::kSample64};
};

// One column of the listed factory presets: a parameter and the plain range of its values (lists
// by entry index).
struct ListedColumn
{
    Steinberg::Vst::ParamID id;
    double minimum;
    double maximum;
};
// A factory preset whose selected bank is listed, as plain values of kListedColumns.
struct ListedPreset
{
    const char* name;
    double values[11];
};
extern const ListedColumn kListedColumns[11];
extern const ListedPreset kListedPresets[7];

// A UTF-16 text of ASCII characters as 8-bit text.
std::string ascii(const Steinberg::Vst::TChar* text);

// Deterministic noise in -amplitude .. amplitude, exactly representable in single precision.
std::vector<double> noise(size_t count, double amplitude, Steinberg::uint32 seed = 1);

} // namespace HalvorskTest
