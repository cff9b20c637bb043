#pragma once

#include "tests/editor/family/EditorViews.h"
#include "tests/editor/family/RecordingUtils.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/InitialisedEffects.h"
#include "tests/host/TestHostContext.h"
#include "tests/testproduct/TestFxEffect.h"
#include "tests/testproduct/TestFxView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace TarnTest {

// A family editor with a panel of `width` x 222 whose createControls queues `productViews`
// views of 24 x 24 for the family toolbar.
class LayoutView : public TarnLib::OskelView
{
public:
    LayoutView(Steinberg::Vst::EditController* controller, Steinberg::int32 width, int productViews);

    void createControls() SMTG_OVERRIDE;

    // The views queued by the last createControls, in order.
    std::vector<VSTGUI::CView*> queued;

private:
    int productViewCount;
};

// Instances of the test product with their host contexts and one recording component handler,
// and editors attached to them as a host attaches them (the frame opened offscreen); everything is
// closed and released at the end of the test.
class EditorFixture : public ::testing::Test, protected EditorViews
{
protected:
    using Wrapper = TestHostContext::Wrapper;

    void SetUp() override;
    void TearDown() override;

    TestFxEffect* makeEffect(Wrapper wrapper = Wrapper::kNone);
    // The product editor from the effect's createView, attached.
    TestFxView* openEditor(TestFxEffect* effect);
    // A layout editor, attached.
    LayoutView* openLayoutView(TestFxEffect* effect, Steinberg::int32 width, int productViews);

    // Presses and releases a momentary button as the mouse does.
    static void click(VSTGUI::CControl* button);

    RecordingUtils& utils() { return RecordingUtils::instance(); }

    RecordingComponentHandler handler;

private:
    InitialisedEffects<TestFxEffect> effects;
    std::vector<TarnLib::TarnView*> views;
};

// An EditorFixture with one instance of the test product and its editor open.
class OpenEditorFixture : public EditorFixture
{
protected:
    void SetUp() override;

    TestFxEffect* effect {nullptr};
    TestFxView* view {nullptr};
};

} // namespace TarnTest
