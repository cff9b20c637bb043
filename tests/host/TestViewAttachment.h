#pragma once

#include "editor/view/TarnView.h"

#include "pluginterfaces/vst/ivsteditcontroller.h"

#include <vector>

namespace TarnTest {

// Attaches editors as a host does, on every platform the tests run on. On Windows the host's
// own path is taken, into a hidden window of the test process; an X11 parent needs a display,
// so there the frame is opened offscreen and the view attached as the SDK's plug view attaches
// it (which registers it with the effect).
class TestViewAttachment
{
public:
    // False when the view's frame did not open.
    static bool attach(TarnLib::TarnView* view);
    static void detach(TarnLib::TarnView* view);

    // The controller's "editor" view as ViewClass, attached; null (the view released) when it is
    // none, of another class, or does not open.
    template <class ViewClass>
    static ViewClass* openEditor(Steinberg::Vst::IEditController* controller);
    // The first control of a tag and class below a container, at any depth.
    template <class ControlClass>
    static ControlClass* findControl(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag);
};

template <class ViewClass>
ViewClass* TestViewAttachment::openEditor(Steinberg::Vst::IEditController* controller)
{
    Steinberg::IPlugView* plugView = controller->createView(Steinberg::Vst::ViewType::kEditor);
    auto* view = dynamic_cast<ViewClass*>(plugView);
    if (view && attach(view))
        return view;
    if (plugView)
        plugView->release();
    return nullptr;
}

template <class ControlClass>
ControlClass* TestViewAttachment::findControl(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag)
{
    std::vector<VSTGUI::CControl*> controls;
    if (container)
        container->getChildViewsOfType<VSTGUI::CControl>(controls, true);
    for (VSTGUI::CControl* control : controls) {
        auto* match = dynamic_cast<ControlClass*>(control);
        if (match && control->getTag() == tag)
            return match;
    }
    return nullptr;
}

} // namespace TarnTest
