#pragma once

#include "products/halvorsk/HalvorskView.h"
#include "tests/editor/family/EditorViews.h"
#include "tests/editor/family/RecordingUtils.h"
#include "tests/host/RecordingComponentHandler.h"
#include "tests/products/halvorsk/HalvorskFixture.h"

#include <vector>

namespace HalvorskTest {

// The OSKEL HALVORSK effect of HalvorskFixture with a recording component handler, and editors
// from its createView attached as a host attaches them; every editor is closed and released at
// the end of the test. The product's stored editor preferences start unset.
class HalvorskEditorFixture : public HalvorskFixture, public TarnTest::EditorViews
{
public:
    static const char* const kSizeKey;
    static const char* const kQualityKey;
    static const char* const kSensitivityKey;

    // The product editor from createView, attached.
    TarnLib::HalvorskView* openEditor();
    void closeEditor(TarnLib::HalvorskView* view);

    // The family toolbar's power button.
    static VSTGUI::CControl* toolbarPowerButton(TarnLib::TarnView* view);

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

protected:
    void SetUp() override;
    void TearDown() override;

    TarnTest::RecordingComponentHandler handler;

private:
    std::vector<TarnLib::HalvorskView*> views;
};

} // namespace HalvorskTest
