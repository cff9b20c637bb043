/*
 * Brings an effect and its editor into a running state for tests and drives them through
 * preferences, processed blocks and clicks. Preferences are blanked first, because an editor
 * opened later may read them. Opened editors are collected in `views`, which the tear-down empties
 * before the base fixture's own.
 */
#include "tests/products/rhovel/editor/RhovelEditorFixture.h"

#include "tests/host/TestViewAttachment.h"

#include "core/entry/ProductContract.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace VSTGUI;
using TarnLib::RhovelEffect;
using TarnLib::RhovelView;

namespace TarnTest {

namespace {
// Names without the product prefix; a preference missing here would keep its text from one test to
// the next.
const char* const kPreferenceNames[] = {"ui size", "ui quality", "mouse sensitivity", "tape animation"};

std::string preferenceKey(const std::string& name)
{
    return std::string(TarnLib::kProductName) + " " + name;
}
} // namespace

// An empty stored text counts as no stored preference.
void RhovelEditorFixture::SetUp()
{
    for (const char* name : kPreferenceNames)
        storePreference(name, "");
}

void RhovelEditorFixture::TearDown()
{
    releaseEditors(views);
    RhovelFixture::TearDown();
}

RhovelEffect* RhovelEditorFixture::makeEffect()
{
    RhovelEffect* effect = RhovelFixture::makeEffect();
    effect->setComponentHandler(&handler);
    start(effect, 48000.0, kSample32);
    return effect;
}

RhovelView* RhovelEditorFixture::openEditor(RhovelEffect* effect)
{
    return EditorViews::openEditor<RhovelView>(effect, views);
}

// Only detaches, so the same view, with its phase, can be attached again by reopenEditor.
void RhovelEditorFixture::closeEditor(RhovelView* view)
{
    TestViewAttachment::detach(view);
}

void RhovelEditorFixture::reopenEditor(RhovelView* view)
{
    EXPECT_TRUE(TestViewAttachment::attach(view));
}

void RhovelEditorFixture::processBlock(RhovelEffect* effect, bool playing)
{
    // Zeroed first, so the transport state and the rate, equal to makeEffect's, are the only
    // fields set.
    ProcessContext context {};
    context.state = playing ? ProcessContext::kPlaying : 0;
    context.sampleRate = 48000.0;
    run(effect, silence(2, 64), kSample32, &context);
}

std::string RhovelEditorFixture::storedPreference(const std::string& name)
{
    return stored(preferenceKey(name));
}

void RhovelEditorFixture::storePreference(const std::string& name, const std::string& value)
{
    store(preferenceKey(name), value);
}

void RhovelEditorFixture::click(CControl* button)
{
    // A named point is needed because onMouseDown takes a non-const reference.
    CPoint where = button->getViewSize().getCenter();
    button->onMouseDown(where, CButtonState(kLButton));
}

} // namespace TarnTest
