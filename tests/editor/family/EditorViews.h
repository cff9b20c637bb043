#pragma once

#include "editor/controls/TarnCallout.h"
#include "editor/family/OVPluginToolbarContainer.h"
#include "editor/family/OskelPluginToolbarContainer.h"
#include "editor/view/TarnView.h"
#include "tests/host/TestViewAttachment.h"

#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/coptionmenu.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace TarnTest {

// Opening a family editor and finding, driving and idling its pieces, for the fixtures of
// editor tests.
class EditorViews
{
public:
    // The controller's editor view as the product's view class; null (and a test failure) when
    // createView gives none or another class.
    template <class View>
    static View* createEditor(Steinberg::Vst::EditController* controller);
    // The same view attached as a host attaches it; null (the view released, a test failure)
    // when its frame does not open.
    template <class View>
    static View* openEditor(Steinberg::Vst::EditController* controller);
    // The same, kept in `open` for releaseEditors.
    template <class View, class Kept>
    static View* openEditor(Steinberg::Vst::EditController* controller, std::vector<Kept*>& open);
    // Detaches the attached views and releases every one; for the end of a test.
    template <class View>
    static void releaseEditors(const std::vector<View*>& views);

    // The controls of a tag and class below a container, at any depth, in drawing order.
    template <class ControlClass>
    static std::vector<ControlClass*> findControls(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag);
    // The first of them, or null.
    template <class ControlClass>
    static ControlClass* findControl(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag);
    // The same anywhere in an open editor.
    template <class ControlClass>
    static std::vector<ControlClass*> findAll(TarnLib::TarnView* view, VSTGUI::int32 tag)
    {
        return findControls<ControlClass>(view->getFrame(), tag);
    }
    template <class ControlClass>
    static ControlClass* find(TarnLib::TarnView* view, VSTGUI::int32 tag)
    {
        return findControl<ControlClass>(view->getFrame(), tag);
    }
    // The product's panel between the two toolbars.
    static VSTGUI::CViewContainer* productArea(TarnLib::TarnView* view);
    // The open editor's frame is `frameSize` at zoom 1 and holds three views, first the product
    // area at `areaSize`; the area, or null (a test failure) when the frame is not so made.
    static VSTGUI::CViewContainer* expectEditorFrame(TarnLib::TarnView* view, const VSTGUI::CRect& frameSize,
                                                     const VSTGUI::CRect& areaSize);
    // The toolbars of the open frame; null when the frame has none or more than one.
    static TarnLib::OskelPluginToolbarContainer* familyToolbar(TarnLib::TarnView* view);
    static TarnLib::OVPluginToolbarContainer* distributorToolbar(TarnLib::TarnView* view);

    // Ticks of the editor's idle timer.
    static void idle(TarnLib::TarnView* view, int ticks = 1);
    // A shown callout stays shown for 400 ms of the tick count `tick` after its edit ended and
    // hides at its next idle call after that.
    static void expectCalloutHidesAfterItsDelay(TarnLib::TarnCallout* callout, uint32_t& tick);

    // Mouse gestures at points of the editor (unzoomed editor coordinates), sent to the frame as
    // the window's pixels. A release never carries the double-click flag.
    static void press(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void moveTo(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void release(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void click(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    // A drag from `from` by (dx, dy) pixels with the left button and `modifiers`.
    static void drag(TarnLib::TarnView* view, const VSTGUI::CPoint& from, double dx, double dy,
                     VSTGUI::int32 modifiers = 0);
    static void wheel(TarnLib::TarnView* view, const VSTGUI::CPoint& where, float notches);

    // Chooses an entry of a preference menu as its pop-up does.
    static void choose(VSTGUI::COptionMenu* menu, int index);
    // The stored text of a preference key; empty when none is stored.
    static std::string stored(const std::string& key);
    static void store(const std::string& key, const std::string& title);
};

template <class View>
View* EditorViews::createEditor(Steinberg::Vst::EditController* controller)
{
    Steinberg::IPlugView* plugView = controller->createView(Steinberg::Vst::ViewType::kEditor);
    auto* view = dynamic_cast<View*>(plugView);
    if (view)
        return view;
    ADD_FAILURE() << "createView gave no view of the product's editor class";
    if (plugView)
        plugView->release();
    return nullptr;
}

template <class View>
View* EditorViews::openEditor(Steinberg::Vst::EditController* controller)
{
    View* view = createEditor<View>(controller);
    if (!view || TestViewAttachment::attach(view))
        return view;
    ADD_FAILURE() << "the editor's frame did not open";
    view->release();
    return nullptr;
}

template <class View, class Kept>
View* EditorViews::openEditor(Steinberg::Vst::EditController* controller, std::vector<Kept*>& open)
{
    View* view = openEditor<View>(controller);
    if (view)
        open.push_back(view);
    return view;
}

template <class View>
void EditorViews::releaseEditors(const std::vector<View*>& views)
{
    for (View* view : views) {
        if (view->isAttached())
            TestViewAttachment::detach(view);
        view->release();
    }
}

template <class ControlClass>
std::vector<ControlClass*> EditorViews::findControls(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag)
{
    std::vector<VSTGUI::CControl*> controls;
    if (container)
        container->getChildViewsOfType<VSTGUI::CControl>(controls, true);
    std::vector<ControlClass*> found;
    for (VSTGUI::CControl* control : controls) {
        auto* match = dynamic_cast<ControlClass*>(control);
        if (match && control->getTag() == tag)
            found.push_back(match);
    }
    return found;
}

template <class ControlClass>
ControlClass* EditorViews::findControl(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag)
{
    const std::vector<ControlClass*> found = findControls<ControlClass>(container, tag);
    return found.empty() ? nullptr : found.front();
}

} // namespace TarnTest
