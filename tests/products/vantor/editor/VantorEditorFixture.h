#pragma once

#include "products/vantor/VantorEffect.h"
#include "products/vantor/VantorView.h"
#include "tests/editor/family/EditorViews.h"
#include "tests/editor/family/RecordingUtils.h"
#include "tests/host/InitialisedEffects.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/TestHostContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarnTest {

// OSKEL VANTOR effects with their host contexts and one recording component handler, and their
// editors attached as a host attaches them (the frame opened offscreen); everything is closed and
// released at the end of the test. The product's stored editor preferences start unset.
class VantorEditorFixture : public ::testing::Test, public EditorViews
{
public:
    using Wrapper = TestHostContext::Wrapper;

    static const char* const kSizeKey;
    static const char* const kQualityKey;
    static const char* const kSensitivityKey;

    TarnLib::VantorEffect* makeEffect(Wrapper wrapper = Wrapper::kNone);
    // The product editor from the effect's createView, attached.
    TarnLib::VantorView* openEditor(TarnLib::VantorEffect* effect);
    void closeEditor(TarnLib::VantorView* view);

#ifndef _WIN32
    // The module's timers (the preference menus' polls) move on.
    static void advanceTimers(Steinberg::uint32 milliseconds);
#endif

protected:
    void SetUp() override;
    void TearDown() override;

    RecordingUtils& utils()
    {
        return RecordingUtils::instance();
    }

    RecordingComponentHandler handler;

private:
    InitialisedEffects<TarnLib::VantorEffect> effects;
    std::vector<TarnLib::VantorView*> views;
};

} // namespace TarnTest
