#pragma once

#include "products/halvorsk/HalvorskView.h"
#include "tests/editor/family/RecordingUtils.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/products/halvorsk/HalvorskFixture.h"

#include "sdk/vstgui/cframe.h"

#include <string>
#include <vector>

namespace HalvorskTest {

// The OSKEL HALVORSK effect of HalvorskFixture with a recording component handler, and editors
// from its createView attached as a host attaches them; every editor is closed and released at
// the end of the test. The product's stored editor preferences start unset.
class HalvorskEditorFixture : public HalvorskFixture
{
public:
    static const char* const kSizeKey;
    static const char* const kQualityKey;
    static const char* const kSensitivityKey;

    // The product editor from createView, attached.
    TarnLib::HalvorskView* openEditor();
    void closeEditor(TarnLib::HalvorskView* view);

    // The panel between the two toolbars.
    static VSTGUI::CViewContainer* productArea(TarnLib::TarnView* view);
    // The controls of a tag and class anywhere in the editor, in drawing order.
    template <class ControlClass>
    static std::vector<ControlClass*> findAll(TarnLib::TarnView* view, VSTGUI::int32 tag);
    // The first of them, or null.
    template <class ControlClass>
    static ControlClass* find(TarnLib::TarnView* view, VSTGUI::int32 tag);
    // The family toolbar's power button.
    static VSTGUI::CControl* toolbarPowerButton(TarnLib::TarnView* view);
    // One tick of the editor's idle timer.
    static void idle(TarnLib::TarnView* view);

    // Mouse gestures at points of the product area (unzoomed product-area coordinates), sent to
    // the frame as the window's pixels.
    static void press(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void moveTo(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void release(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void click(TarnLib::TarnView* view, const VSTGUI::CPoint& where, VSTGUI::int32 buttons = VSTGUI::kLButton);
    static void doubleClick(TarnLib::TarnView* view, const VSTGUI::CPoint& where);
    static void drag(TarnLib::TarnView* view, const VSTGUI::CPoint& from, double dx, double dy,
                     VSTGUI::int32 modifiers = 0);
    static void wheel(TarnLib::TarnView* view, const VSTGUI::CPoint& where, float notches);

    // Chooses an entry of a preference menu as its pop-up does.
    static void choose(VSTGUI::COptionMenu* menu, int index);
    static std::string stored(const char* key);
    static void store(const char* key, const std::string& title);

protected:
    void SetUp() override;
    void TearDown() override;

    TarnTest::RecordingComponentHandler handler;

private:
    std::vector<TarnLib::HalvorskView*> views;
};

template <class ControlClass>
std::vector<ControlClass*> HalvorskEditorFixture::findAll(TarnLib::TarnView* view, VSTGUI::int32 tag)
{
    std::vector<VSTGUI::CControl*> controls;
    if (view->getFrame())
        view->getFrame()->getChildViewsOfType<VSTGUI::CControl>(controls, true);
    std::vector<ControlClass*> found;
    for (VSTGUI::CControl* control : controls) {
        auto* match = dynamic_cast<ControlClass*>(control);
        if (match && control->getTag() == tag)
            found.push_back(match);
    }
    return found;
}

template <class ControlClass>
ControlClass* HalvorskEditorFixture::find(TarnLib::TarnView* view, VSTGUI::int32 tag)
{
    const std::vector<ControlClass*> found = findAll<ControlClass>(view, tag);
    return found.empty() ? nullptr : found.front();
}

} // namespace HalvorskTest
