#include "tests/products/vantor/editor/VantorEditorFixture.h"

#include "core/entry/ProductConstants.h"
#include "core/platform/IPreference.h"
#include "tests/host/TestViewAttachment.h"

#include "sdk/vstgui/cvstguitimer.h"

#include "pluginterfaces/gui/iplugview.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {

const char* const VantorEditorFixture::kSizeKey = "OSKEL VANTOR ui size";
const char* const VantorEditorFixture::kQualityKey = "OSKEL VANTOR ui quality";
const char* const VantorEditorFixture::kSensitivityKey = "OSKEL VANTOR mouse sensitivity";

void VantorEditorFixture::SetUp()
{
    utils().reset();
    // An empty value counts as never stored.
    for (const char* key : {kSizeKey, kQualityKey, kSensitivityKey})
        store(key, "");
}

void VantorEditorFixture::TearDown()
{
    for (TarnLib::VantorView* view : views) {
        if (view->isAttached())
            TestViewAttachment::detach(view);
        view->release();
    }
    for (TarnLib::VantorEffect* effect : effects) {
        effect->terminate();
        effect->release();
    }
}

TarnLib::VantorEffect* VantorEditorFixture::makeEffect(Wrapper wrapper)
{
    contexts.push_back(std::make_unique<TestHostContext>());
    contexts.back()->setWrapper(wrapper);
    auto* effect = new TarnLib::VantorEffect(TarnLib::kFactoryPresets);
    effects.push_back(effect);
    EXPECT_EQ(effect->initialize(contexts.back()->getUnknown()), kResultOk);
    effect->setComponentHandler(&handler);
    return effect;
}

TarnLib::VantorView* VantorEditorFixture::openEditor(TarnLib::VantorEffect* effect)
{
    auto* view = TestViewAttachment::openEditor<TarnLib::VantorView>(effect);
    if (!view)
        ADD_FAILURE() << "createView gave no OSKEL VANTOR editor that opens";
    else
        views.push_back(view);
    return view;
}

void VantorEditorFixture::closeEditor(TarnLib::VantorView* view)
{
    TestViewAttachment::detach(view);
}

CViewContainer* VantorEditorFixture::productArea(TarnLib::TarnView* view)
{
    CFrame* frame = view->getFrame();
    return frame && frame->getNbViews() > 0 ? dynamic_cast<CViewContainer*>(frame->getView(0)) : nullptr;
}

void VantorEditorFixture::idle(TarnLib::TarnView* view)
{
    view->notify(nullptr, CVSTGUITimer::kMsgTimer);
}

#ifndef _WIN32
void VantorEditorFixture::advanceTimers(uint32 milliseconds)
{
    TimerPump::instance().advance(milliseconds);
}
#endif

namespace {
// Editor coordinates as the frame's window pixels.
CPoint windowPoint(TarnLib::TarnView* view, const CPoint& where)
{
    const double zoom = view->getFrame()->getZoom();
    return CPoint(where.x * zoom, where.y * zoom);
}
} // namespace

void VantorEditorFixture::click(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    view->getFrame()->platformOnMouseDown(point, buttons);
    point = windowPoint(view, where);
    view->getFrame()->platformOnMouseUp(point, buttons & ~kDoubleClick);
}

void VantorEditorFixture::drag(TarnLib::TarnView* view, const CPoint& from, double dx, double dy, int32 modifiers)
{
    CFrame* frame = view->getFrame();
    CPoint point = windowPoint(view, from);
    frame->platformOnMouseDown(point, kLButton | modifiers);
    point = windowPoint(view, CPoint(from.x + dx, from.y + dy));
    frame->platformOnMouseMoved(point, kLButton | modifiers);
    frame->platformOnMouseUp(point, kLButton | modifiers);
}

void VantorEditorFixture::choose(COptionMenu* menu, int index)
{
    menu->setValue(static_cast<float>(index));
}

std::string VantorEditorFixture::stored(const char* key)
{
    return TarnLib::getDefaultPreference()->getValue(key, "");
}

void VantorEditorFixture::store(const char* key, const std::string& title)
{
    TarnLib::getDefaultPreference()->setValue(key, title);
}

} // namespace TarnTest
