#pragma once

#include "editor/family/OVPluginToolbarContainer.h"
#include "editor/family/OskelPluginToolbarContainer.h"
#include "editor/view/TarnView.h"
#include "tests/host/TestViewAttachment.h"

#include "public.sdk/source/vst/vsteditcontroller.h"

#include <gtest/gtest.h>

namespace TarnTest {

// Finding the pieces of an open family editor, for the fixtures of editor tests.
class EditorViews
{
public:
    // The controller's editor view as the product's view class; null (and a test failure) when
    // createView gives none or another class.
    template <class View>
    static View* createEditor(Steinberg::Vst::EditController* controller);
    // The first control of a tag and class below a container, at any depth.
    template <class ControlClass>
    static ControlClass* findControl(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag);
    // The toolbars of the open frame; null when the frame has none or more than one.
    static TarnLib::OskelPluginToolbarContainer* familyToolbar(TarnLib::TarnView* view);
    static TarnLib::OVPluginToolbarContainer* distributorToolbar(TarnLib::TarnView* view);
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

template <class ControlClass>
ControlClass* EditorViews::findControl(const VSTGUI::CViewContainer* container, VSTGUI::int32 tag)
{
    return TestViewAttachment::findControl<ControlClass>(container, tag);
}

} // namespace TarnTest
