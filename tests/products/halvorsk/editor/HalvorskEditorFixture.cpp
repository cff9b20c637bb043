#include "tests/products/halvorsk/editor/HalvorskEditorFixture.h"

#include "core/platform/IPreference.h"
#include "editor/family/OskelPluginToolbarContainer.h"
#include "tests/host/TestViewAttachment.h"

#include "sdk/vstgui/cvstguitimer.h"

#include "pluginterfaces/gui/iplugview.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace HalvorskTest {

const char* const HalvorskEditorFixture::kSizeKey = "OSKEL HALVORSK ui size";
const char* const HalvorskEditorFixture::kQualityKey = "OSKEL HALVORSK ui quality";
const char* const HalvorskEditorFixture::kSensitivityKey = "OSKEL HALVORSK mouse sensitivity";

void HalvorskEditorFixture::SetUp()
{
    HalvorskFixture::SetUp();
    TarnTest::RecordingUtils::instance().reset();
    // An empty value counts as never stored.
    for (const char* key : {kSizeKey, kQualityKey, kSensitivityKey})
        store(key, "");
    initialize();
    effect->setComponentHandler(&handler);
}

void HalvorskEditorFixture::TearDown()
{
    for (TarnLib::HalvorskView* view : views) {
        if (view->isAttached())
            TarnTest::TestViewAttachment::detach(view);
        view->release();
    }
    HalvorskFixture::TearDown();
}

TarnLib::HalvorskView* HalvorskEditorFixture::openEditor()
{
    IPlugView* plugView = effect->createView(Vst::ViewType::kEditor);
    auto* view = dynamic_cast<TarnLib::HalvorskView*>(plugView);
    if (!view) {
        ADD_FAILURE() << "createView gave no OSKEL HALVORSK editor";
        if (plugView)
            plugView->release();
        return nullptr;
    }
    views.push_back(view);
    EXPECT_TRUE(TarnTest::TestViewAttachment::attach(view));
    return view;
}

void HalvorskEditorFixture::closeEditor(TarnLib::HalvorskView* view)
{
    TarnTest::TestViewAttachment::detach(view);
}

CViewContainer* HalvorskEditorFixture::productArea(TarnLib::TarnView* view)
{
    CFrame* frame = view->getFrame();
    return frame && frame->getNbViews() > 0 ? dynamic_cast<CViewContainer*>(frame->getView(0)) : nullptr;
}

CControl* HalvorskEditorFixture::toolbarPowerButton(TarnLib::TarnView* view)
{
    std::vector<TarnLib::OskelPluginToolbarContainer*> toolbars;
    view->getFrame()->getChildViewsOfType<TarnLib::OskelPluginToolbarContainer>(toolbars, false);
    if (toolbars.size() != 1)
        return nullptr;
    std::vector<CControl*> controls;
    toolbars.front()->getChildViewsOfType<CControl>(controls, false);
    return controls.empty() ? nullptr : controls.front();
}

void HalvorskEditorFixture::idle(TarnLib::TarnView* view)
{
    view->notify(nullptr, CVSTGUITimer::kMsgTimer);
}

namespace {

// A point of the product area as the frame's window pixels.
CPoint windowPoint(TarnLib::TarnView* view, const CPoint& where)
{
    const double zoom = view->getFrame()->getZoom();
    return CPoint(where.x * zoom, (where.y + TarnLib::kToolbarHeight()) * zoom);
}

} // namespace

void HalvorskEditorFixture::press(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    view->getFrame()->platformOnMouseDown(point, buttons);
}

void HalvorskEditorFixture::moveTo(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    view->getFrame()->platformOnMouseMoved(point, buttons);
}

void HalvorskEditorFixture::release(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    view->getFrame()->platformOnMouseUp(point, buttons & ~kDoubleClick);
}

void HalvorskEditorFixture::click(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    press(view, where, buttons);
    release(view, where, buttons);
}

void HalvorskEditorFixture::doubleClick(TarnLib::TarnView* view, const CPoint& where)
{
    click(view, where);
    click(view, where, kLButton | kDoubleClick);
}

void HalvorskEditorFixture::drag(TarnLib::TarnView* view, const CPoint& from, double dx, double dy, int32 modifiers)
{
    const CPoint to(from.x + dx, from.y + dy);
    press(view, from, kLButton | modifiers);
    moveTo(view, to, kLButton | modifiers);
    release(view, to, kLButton | modifiers);
}

void HalvorskEditorFixture::wheel(TarnLib::TarnView* view, const CPoint& where, float notches)
{
    view->getFrame()->platformOnMouseWheel(windowPoint(view, where), kMouseWheelAxisY, notches, 0);
}

void HalvorskEditorFixture::choose(COptionMenu* menu, int index)
{
    menu->setValue(static_cast<float>(index));
}

std::string HalvorskEditorFixture::stored(const char* key)
{
    return TarnLib::getDefaultPreference()->getValue(key, "");
}

void HalvorskEditorFixture::store(const char* key, const std::string& title)
{
    TarnLib::getDefaultPreference()->setValue(key, title);
}

} // namespace HalvorskTest
