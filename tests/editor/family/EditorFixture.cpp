/*
 * Builds effects and editors for the tests and takes them down again. Effects are made first and
 * given the recording handler, editors are then opened on them and remembered in a list, and
 * TearDown works through that list before it releases the effects.
 */
#include "tests/editor/family/EditorFixture.h"

#include "tests/host/TestViewAttachment.h"

#include "pluginterfaces/gui/iplugview.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {

LayoutView::LayoutView(Vst::EditController* controller, int32 width, int productViews)
: OskelView(controller), productViewCount(productViews)
{
    setBaseRect(ViewRect(0, 0, width, 222));
}

void LayoutView::createControls()
{
    // Cleared first, so a repeated call leaves only the newest views in the list.
    queued.clear();
    for (int i = 0; i < productViewCount; ++i) {
        auto* view = new CView(CRect(0, 0, 24, 24));
        queued.push_back(view);
        addToolbarView(view);
    }
}

void EditorFixture::SetUp()
{
    utils().reset();
}

void OpenEditorFixture::SetUp()
{
    // The base step resets the recording utils before the editor opens, so what opening records is
    // kept.
    EditorFixture::SetUp();
    effect = makeEffect();
    view = openEditor(effect);
    ASSERT_NE(view, nullptr);
}

void EditorFixture::TearDown()
{
    // Editors go first, while the controllers they were opened on still exist.
    releaseEditors(views);
    effects.releaseAll();
}

TestFxEffect* EditorFixture::makeEffect(Wrapper wrapper)
{
    auto* effect = effects.add(new TestFxEffect(), wrapper);
    effect->setComponentHandler(&handler);
    return effect;
}

TestFxView* EditorFixture::openEditor(TestFxEffect* effect)
{
    return EditorViews::openEditor<TestFxView>(effect, views);
}

LayoutView* EditorFixture::openLayoutView(TestFxEffect* effect, int32 width, int productViews)
{
    auto* view = new LayoutView(effect, width, productViews);
    // Listed before attaching, so TearDown releases the view even if the attach fails.
    views.push_back(view);
    EXPECT_TRUE(TestViewAttachment::attach(view));
    return view;
}

void EditorFixture::click(CControl* button)
{
    // One edit encloses both changes: the maximum for the press, then the minimum for the release,
    // each reported on its own.
    button->beginEdit();
    button->setValue(button->getMax());
    button->valueChanged();
    button->setValue(button->getMin());
    button->valueChanged();
    button->endEdit();
}

} // namespace TarnTest
