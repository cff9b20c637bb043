/*
 * Sets up an effect with an open ProbeView and takes both down again in the reverse order. The
 * context is configured first, then the effect is initialised with it and given the handler, and
 * the view is created and attached last. Closing just detaches the view, so reopening uses the
 * same view and effect with their state kept.
 */
#include "tests/editor/view/TarnViewFixture.h"

#include "tests/host/TestViewAttachment.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

void TarnViewFixture::SetUp()
{
    // The recorder is one shared instance, so its clock and records would carry over from the test
    // before.
    utils().reset();
    // The modifier keys are process-wide: every test starts from VSTGUI's defaults.
    VSTGUI::CControl::kDefaultValueModifier = VSTGUI::kControl;
    VSTGUI::CControl::kZoomModifier = VSTGUI::kShift;
}

// The view goes before the effect it was built on. The context, highlights and handler are members
// and outlive this call, so the effect can still reach them while it terminates. Null checks cover
// a test that failed before opening.
void TarnViewFixture::TearDown()
{
    if (view) {
        // A test may have closed the editor itself, and detaching twice must not happen.
        if (view->isAttached())
            TestViewAttachment::detach(view);
        view->release();
    }
    if (effect) {
        effect->terminate();
        effect->release();
    }
}

bool TarnViewFixture::openEditor(Wrapper wrapper)
{
    // Set before initialize hands the context to the effect, so the effect meets the chosen
    // wrapper from the start.
    context.setWrapper(wrapper);
    context.setAaxHighlights(&highlights);
    return createAndOpen(context.getUnknown());
}

bool TarnViewFixture::openEditorWithoutContext()
{
    return createAndOpen(nullptr);
}

bool TarnViewFixture::createAndOpen(FUnknown* hostContext)
{
    effect = new TestFxEffect();
    // The effect stays in its member on failure, and TearDown releases it.
    if (effect->initialize(hostContext) != kResultOk)
        return false;
    effect->setComponentHandler(&handler);
    view = new ProbeView(effect);
    return TestViewAttachment::attach(view);
}

void TarnViewFixture::closeEditor()
{
    TestViewAttachment::detach(view);
}

bool TarnViewFixture::reopenEditor()
{
    return TestViewAttachment::attach(view);
}

void TarnViewFixture::automate(ParamID id, ParamValue value)
{
    effect->setParamNormalized(id, value);
}

void TarnViewFixture::goOffline()
{
    ProcessSetup setup {kOffline, kSample32, 512, 48000.0};
    ASSERT_EQ(effect->setupProcessing(setup), kResultOk);
}

void TarnViewFixture::idleAfter(uint32_t milliseconds)
{
    // The clock moves first, so the refresh already sees the later time.
    utils().tick += milliseconds;
    view->updateControls();
}

} // namespace TarnTest
