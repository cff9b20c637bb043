#include "tests/products/rhovel/editor/RhovelEditorFixture.h"

#include "tests/host/AudioBlock.h"
#include "tests/host/TestViewAttachment.h"

#include "core/entry/ProductConstants.h"
#include "core/platform/IPreference.h"
#include "sdk/vstgui/cvstguitimer.h"

#include "pluginterfaces/vst/ivstprocesscontext.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace VSTGUI;
using TarnLib::RhovelEffect;
using TarnLib::RhovelView;

namespace TarnTest {

namespace {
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
    for (RhovelView* view : views) {
        if (view->getFrame())
            closeEditor(view);
        view->release();
    }
    for (RhovelEffect* effect : effects) {
        effect->terminate();
        effect->release();
    }
}

RhovelEffect* RhovelEditorFixture::makeEffect()
{
    contexts.push_back(std::make_unique<TestHostContext>());
    auto* effect = new RhovelEffect(TarnLib::kFactoryPresets);
    effects.push_back(effect);
    EXPECT_EQ(effect->initialize(contexts.back()->getUnknown()), kResultOk);
    effect->setComponentHandler(&handler);
    ProcessSetup setup {kRealtime, kSample32, 512, 48000.0};
    EXPECT_EQ(effect->setupProcessing(setup), kResultOk);
    EXPECT_EQ(effect->setActive(true), kResultOk);
    return effect;
}

RhovelView* RhovelEditorFixture::openEditor(RhovelEffect* effect)
{
    auto* view = createEditor<RhovelView>(effect);
    if (!view)
        return nullptr;
    views.push_back(view);
    EXPECT_TRUE(TestViewAttachment::attach(view));
    return view;
}

void RhovelEditorFixture::closeEditor(RhovelView* view)
{
    TestViewAttachment::detach(view);
}

void RhovelEditorFixture::reopenEditor(RhovelView* view)
{
    EXPECT_TRUE(TestViewAttachment::attach(view));
}

void RhovelEditorFixture::idle(RhovelView* view, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        view->notify(nullptr, CVSTGUITimer::kMsgTimer);
}

void RhovelEditorFixture::processBlock(RhovelEffect* effect, bool playing)
{
    constexpr int32 kSamples = 64;
    AudioBlock block(kSample32, kSamples, {2}, {2});
    ProcessContext context {};
    context.state = playing ? ProcessContext::kPlaying : 0;
    context.sampleRate = 48000.0;
    ProcessData data;
    data.processMode = kRealtime;
    data.symbolicSampleSize = kSample32;
    data.numSamples = kSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = block.getInputs();
    data.outputs = block.getOutputs();
    data.processContext = &context;
    EXPECT_EQ(effect->process(data), kResultOk);
}

std::string RhovelEditorFixture::storedPreference(const std::string& name)
{
    return TarnLib::getDefaultPreference()->getValue(preferenceKey(name), "");
}

void RhovelEditorFixture::storePreference(const std::string& name, const std::string& value)
{
    TarnLib::getDefaultPreference()->setValue(preferenceKey(name), value);
}

void RhovelEditorFixture::click(CControl* button)
{
    CPoint where = button->getViewSize().getCenter();
    button->onMouseDown(where, CButtonState(kLButton));
}

} // namespace TarnTest
