/*
 * Finds the parts of an open editor and drives them as a host window would. Lookups start at the
 * editor's frame and give null when the expected structure is absent. Mouse helpers take unzoomed
 * editor points, scale them to window pixels and hand them to the frame's platform entry points,
 * so events take the normal route to the controls.
 */
#include "tests/editor/family/EditorViews.h"

#include "core/platform/IPreference.h"

#include "sdk/vstgui/cvstguitimer.h"

using namespace VSTGUI;

namespace TarnTest {

namespace {

// Gives null for two matches as well as for none, so a duplicated toolbar is not mistaken for the
// right one.
template <class Toolbar>
Toolbar* onlyChild(TarnLib::TarnView* view)
{
    std::vector<Toolbar*> found;
    if (view->getFrame())
        view->getFrame()->getChildViewsOfType<Toolbar>(found);
    return found.size() == 1 ? found.front() : nullptr;
}

// A point of the editor as the frame's window pixels.
CPoint windowPoint(TarnLib::TarnView* view, const CPoint& where)
{
    // At zoom 1.5, for example, the point (10, 20) becomes (15, 30).
    const double zoom = view->getFrame()->getZoom();
    return CPoint(where.x * zoom, where.y * zoom);
}

} // namespace

CViewContainer* EditorViews::productArea(TarnLib::TarnView* view)
{
    CFrame* frame = view->getFrame();
    // The product area is the frame's first view, so this depends on the order in which the editor
    // adds its views.
    return frame && frame->getNbViews() > 0 ? dynamic_cast<CViewContainer*>(frame->getView(0)) : nullptr;
}

CViewContainer* EditorViews::expectEditorFrame(TarnLib::TarnView* view, const CRect& frameSize, const CRect& areaSize)
{
    CFrame* frame = view ? view->getFrame() : nullptr;
    // A missing frame or a wrong view count ends the check with null, while a wrong size or zoom
    // is only recorded as a failure and the area is still returned.
    if (!frame || frame->getNbViews() != 3) {
        ADD_FAILURE() << "the editor has no frame of three views";
        return nullptr;
    }
    EXPECT_EQ(frame->getViewSize(), frameSize);
    EXPECT_DOUBLE_EQ(frame->getZoom(), 1.0);
    CViewContainer* area = productArea(view);
    if (!area) {
        ADD_FAILURE() << "the editor has no product area";
        return nullptr;
    }
    EXPECT_EQ(area->getViewSize(), areaSize);
    return area;
}

TarnLib::OskelPluginToolbarContainer* EditorViews::familyToolbar(TarnLib::TarnView* view)
{
    return onlyChild<TarnLib::OskelPluginToolbarContainer>(view);
}

TarnLib::OVPluginToolbarContainer* EditorViews::distributorToolbar(TarnLib::TarnView* view)
{
    return onlyChild<TarnLib::OVPluginToolbarContainer>(view);
}

void EditorViews::idle(TarnLib::TarnView* view, int ticks)
{
    for (int i = 0; i < ticks; ++i)
        view->notify(nullptr, CVSTGUITimer::kMsgTimer);
}

void EditorViews::expectCalloutHidesAfterItsDelay(TarnLib::TarnCallout* callout, uint32_t& tick)
{
    // At exactly 400 the callout must still show, and at 401 it must hide. The caller's tick count
    // is advanced by 401 in all.
    tick += 400;
    callout->onIdle();
    EXPECT_TRUE(callout->isVisible());
    tick += 1;
    callout->onIdle();
    EXPECT_FALSE(callout->isVisible());
}

void EditorViews::press(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    view->getFrame()->platformOnMouseDown(point, buttons);
}

void EditorViews::moveTo(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    view->getFrame()->platformOnMouseMoved(point, buttons);
}

void EditorViews::release(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    CPoint point = windowPoint(view, where);
    // The flag is masked out here so that a double click can pass the same buttons to press and
    // release.
    view->getFrame()->platformOnMouseUp(point, buttons & ~kDoubleClick);
}

void EditorViews::click(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    press(view, where, buttons);
    release(view, where, buttons);
}

void EditorViews::drag(TarnLib::TarnView* view, const CPoint& from, double dx, double dy, int32 modifiers)
{
    const CPoint to(from.x + dx, from.y + dy);
    // The pointer jumps to the end in a single move, with the button and modifiers held through
    // all three events.
    press(view, from, kLButton | modifiers);
    moveTo(view, to, kLButton | modifiers);
    release(view, to, kLButton | modifiers);
}

void EditorViews::wheel(TarnLib::TarnView* view, const CPoint& where, float notches)
{
    view->getFrame()->platformOnMouseWheel(windowPoint(view, where), kMouseWheelAxisY, notches, 0);
}

void EditorViews::choose(COptionMenu* menu, int index)
{
    // Only the value is set, the same route by which the menu receives a choice from its pop-up.
    menu->setValue(static_cast<float>(index));
}

std::string EditorViews::stored(const std::string& key)
{
    // An absent key and one stored as empty text give the same result.
    return TarnLib::getDefaultPreference()->getValue(key, "");
}

void EditorViews::store(const std::string& key, const std::string& title)
{
    TarnLib::getDefaultPreference()->setValue(key, title);
}

} // namespace TarnTest
