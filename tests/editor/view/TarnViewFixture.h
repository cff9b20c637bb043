#pragma once

#include "tests/editor/family/RecordingUtils.h"
#include "tests/editor/view/ProbeView.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/TestAaxHighlights.h"
#include "tests/host/TestHostContext.h"
#include "tests/testproduct/TestFxEffect.h"

#include <gtest/gtest.h>

namespace TarnTest {

// One instance of the test product, initialised with a host context of a chosen wrapper identity
// (which reports `highlights` under AAX) and a recording component handler, and a ProbeView on
// it attached as a host attaches it. Everything is closed and released at the end of the test.
class TarnViewFixture : public ::testing::Test
{
protected:
    using Wrapper = TestHostContext::Wrapper;

    void SetUp() override;
    void TearDown() override;

    // Creates the effect and opens the view; false when the view did not open.
    bool openEditor(Wrapper wrapper = Wrapper::kNone);
    // The same with an effect initialised without any host context.
    bool openEditorWithoutContext();
    void closeEditor();
    bool reopenEditor();

    // Host automation of one parameter (the effect notifies its attached views).
    void automate(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value);
    Steinberg::Vst::ParamValue parameter(Steinberg::Vst::ParamID id) { return effect->getParamNormalized(id); }
    // Switches the effect to offline processing, as a host does before an offline render.
    void goOffline();
    // The idle refresh after `milliseconds` of the test clock.
    void idleAfter(uint32_t milliseconds);

    RecordingUtils& utils() { return RecordingUtils::instance(); }

    TestHostContext context;
    TestAaxHighlights highlights;
    RecordingComponentHandler handler;
    TestFxEffect* effect {nullptr};
    ProbeView* view {nullptr};

private:
    bool createAndOpen(Steinberg::FUnknown* hostContext);
};

} // namespace TarnTest
