#pragma once

#include "products/vantor/VantorEffect.h"
#include "products/vantor/VantorView.h"
#include "tests/editor/family/RecordingUtils.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestViewAttachment.h"

#include "sdk/vstgui/cframe.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace TarnTest {

// OSKEL VANTOR effects with their host contexts and one recording component handler, and their
// editors attached as a host attaches them (the frame opened offscreen); everything is closed and
// released at the end of the test. The product's stored editor preferences start unset.
class VantorEditorFixture : public ::testing::Test
{
public:
    using Wrapper = TestHostContext::Wrapper;

    static const char* const kSizeKey;
    static const char* const kQualityKey;
    static const char* const kSensitivityKey;

    TarnLib::VantorEffect* makeEffect(Wrapper wrapper = Wrapper::kNone);
    // The product editor from the effect's createView, attached.
    TarnLib::VantorView* openEditor(TarnLib::VantorEffect* effect);
    void closeEditor(TarnLib::VantorView* view);

    // The panel between the toolbars.
    static VSTGUI::CViewContainer* productArea(TarnLib::TarnView* view);
    // The first control of a tag and class anywhere in the editor.
    template <class ControlClass>
    static ControlClass* find(TarnLib::TarnView* view, VSTGUI::int32 tag)
    {
        return TestViewAttachment::findControl<ControlClass>(view->getFrame(), tag);
    }
    // One tick of the editor's idle timer.
    static void idle(TarnLib::TarnView* view);
#ifndef _WIN32
    // The module's timers (the preference menus' polls) move on.
    static void advanceTimers(Steinberg::uint32 milliseconds);
#endif
    // A mouse press and release at a point of the editor (unzoomed editor coordinates).
    static void click(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    // A drag from `from` by (dx, dy) pixels with the left button and `modifiers`.
    static void drag(TarnLib::TarnView* view, const VSTGUI::CPoint& from, double dx, double dy,
                     VSTGUI::int32 modifiers = 0);
    // Chooses the entry of a preference menu as the pop-up does.
    static void choose(VSTGUI::COptionMenu* menu, int index);
    static std::string stored(const char* key);
    static void store(const char* key, const std::string& title);

protected:
    void SetUp() override;
    void TearDown() override;

    RecordingUtils& utils() { return RecordingUtils::instance(); }

    RecordingComponentHandler handler;

private:
    std::vector<std::unique_ptr<TestHostContext>> contexts;
    std::vector<TarnLib::VantorEffect*> effects;
    std::vector<TarnLib::VantorView*> views;
};

} // namespace TarnTest
