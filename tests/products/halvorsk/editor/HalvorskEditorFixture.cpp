/*
 * Prepares the effect for each editor test and turns gestures given in product-area coordinates
 * into gestures on the whole editor. SetUp clears recorded and stored state before initialize()
 * and before a test can open an editor. The gesture helpers shift their point through onEditor and
 * leave the mouse events to EditorViews. Opened editors are tracked in views until TearDown
 * releases them.
 */
#include "tests/products/halvorsk/editor/HalvorskEditorFixture.h"

#include "tests/host/TestViewAttachment.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace HalvorskTest {

const char* const HalvorskEditorFixture::kSizeKey = "OSKEL HALVORSK ui size";
const char* const HalvorskEditorFixture::kQualityKey = "OSKEL HALVORSK ui quality";
const char* const HalvorskEditorFixture::kSensitivityKey = "OSKEL HALVORSK mouse sensitivity";

void HalvorskEditorFixture::SetUp()
{
    HalvorskFixture::SetUp();
    // The recorder is one shared instance and an editor applies stored preferences as it opens, so
    // leftovers of an earlier test would change this one's result.
    TarnTest::RecordingUtils::instance().reset();
    // An empty value counts as never stored.
    for (const char* key : {kSizeKey, kQualityKey, kSensitivityKey})
        store(key, "");
    initialize();
    effect->setComponentHandler(&handler);
}

void HalvorskEditorFixture::TearDown()
{
    // The editors go before the base TearDown, while the effect that created them is still in
    // place.
    releaseEditors(views);
    HalvorskFixture::TearDown();
}

TarnLib::HalvorskView* HalvorskEditorFixture::openEditor()
{
    return EditorViews::openEditor<TarnLib::HalvorskView>(effect, views);
}

void HalvorskEditorFixture::closeEditor(TarnLib::HalvorskView* view)
{
    // Detaches the view but leaves it in views, so a test can still read a closed editor; TearDown
    // releases it.
    TarnTest::TestViewAttachment::detach(view);
}

CControl* HalvorskEditorFixture::toolbarPowerButton(TarnLib::TarnView* view)
{
    TarnLib::OskelPluginToolbarContainer* toolbar = familyToolbar(view);
    if (!toolbar)
        return nullptr;
    // Takes the first control among the toolbar's direct children; false keeps the search from
    // going deeper. The result is null without a toolbar or without a control in it.
    std::vector<CControl*> controls;
    toolbar->getChildViewsOfType<CControl>(controls, false);
    return controls.empty() ? nullptr : controls.front();
}

namespace {

// A point of the product area as a point of the editor, below the family toolbar.
CPoint onEditor(const CPoint& where)
{
    // With the 24 pixel toolbar that the layout test expects, (550, 500) becomes (550, 524).
    return CPoint(where.x, where.y + TarnLib::kToolbarHeight());
}

} // namespace

void HalvorskEditorFixture::press(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    EditorViews::press(view, onEditor(where), buttons);
}

void HalvorskEditorFixture::moveTo(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    EditorViews::moveTo(view, onEditor(where), buttons);
}

void HalvorskEditorFixture::release(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    EditorViews::release(view, onEditor(where), buttons);
}

void HalvorskEditorFixture::click(TarnLib::TarnView* view, const CPoint& where, int32 buttons)
{
    EditorViews::click(view, onEditor(where), buttons);
}

void HalvorskEditorFixture::doubleClick(TarnLib::TarnView* view, const CPoint& where)
{
    // The first click is a plain one and the second carries the double-click flag, so the view
    // sees both, as it would from a window system.
    click(view, where);
    click(view, where, kLButton | kDoubleClick);
}

void HalvorskEditorFixture::drag(TarnLib::TarnView* view, const CPoint& from, double dx, double dy, int32 modifiers)
{
    // Only the start point is shifted; dx and dy are distances and stay the same below the
    // toolbar.
    EditorViews::drag(view, onEditor(from), dx, dy, modifiers);
}

void HalvorskEditorFixture::wheel(TarnLib::TarnView* view, const CPoint& where, float notches)
{
    EditorViews::wheel(view, onEditor(where), notches);
}

} // namespace HalvorskTest
