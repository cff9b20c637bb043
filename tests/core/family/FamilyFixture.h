#pragma once

#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/InitialisedEffects.h"
#include "tests/host/TestHostContext.h"
#include "tests/testproduct/TestFxEffect.h"

#include "editor/family/OskelView.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace TarnTest {

using Bytes = std::vector<Steinberg::uint8>;
using Entry = std::pair<Steinberg::Vst::ParamID, float>;

// One big-endian word, and a single-precision value as such a word.
Bytes word(Steinberg::uint32 value);
Bytes floatWord(float value);
Bytes concat(std::initializer_list<Bytes> parts);
// A "TnCk" chunk of these entries, and an "OsCk" chunk of four banks of these entries.
Bytes parameterChunk(const std::vector<Entry>& entries);
Bytes bankChunk(const std::vector<std::vector<Entry>>& banks);

// A family editor that counts how often the effect asks it to refresh.
class CountingFamilyView : public TarnLib::OskelView
{
public:
    using OskelView::OskelView;
    void refreshAllParameters() override { ++refreshes; }
    int refreshes {0};
};

// Creates initialised instances of the test product, each with its own host context and all
// with one recording component handler; terminates and releases them at the end of the test.
class FamilyFixture : public ::testing::Test
{
protected:
    using Wrapper = TestHostContext::Wrapper;

    void TearDown() override;

    TestFxEffect* makeEffect(Wrapper wrapper = Wrapper::kNone,
                             const TarnLib::OskelPatch* const* presets = TarnLib::kFactoryPresets);
    // An open family editor attached to `effect`; released at the end of the test.
    CountingFamilyView* openView(TestFxEffect* effect);

    // The saved state of `effect`.
    static Bytes stateOf(TestFxEffect* effect);
    // Loads `bytes` through setState; `position` receives the stream position afterwards.
    static Steinberg::tresult load(TestFxEffect* effect, const Bytes& bytes, Steinberg::int64* position = nullptr);
    // The value bank `bank` of `effect` holds for `id`.
    static double bankValue(TestFxEffect* effect, Steinberg::int32 bank, Steinberg::Vst::ParamID id);
    // Selects bank 0..3 as the host would.
    static void selectBank(TestFxEffect* effect, Steinberg::int32 bank);

    RecordingComponentHandler handler;

private:
    InitialisedEffects<TestFxEffect> effects;
    std::vector<CountingFamilyView*> views;
};

} // namespace TarnTest
