/*
 * Builds the test product's editor and turns a choice in its size menu into a user scale.
 * createControls places the panel below the toolbar and puts the settings button into the toolbar.
 * The size menu is kept as a member because close and valueChanged both use it after it was built.
 */
#include "tests/testproduct/TestFxView.h"

#include "core/entry/ProductContract.h"
#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "sdk/vstgui/ctextedit.h"
#include "sdk/vstgui/ctextlabel.h"

#include <string>

using namespace VSTGUI;

namespace TarnTest {

namespace {

// Indexed by the entry chosen in the size menu, so the order here must match the entries added in
// createSettingsMenu.
constexpr double kUserScales[] = {1.0, 1.1, 1.25};

} // namespace

TestFxView::TestFxView(Steinberg::Vst::EditController* controller) : OskelView(controller)
{
    setBaseRect(Steinberg::ViewRect(0, 0, static_cast<Steinberg::int32>(kPanelWidth),
                                    static_cast<Steinberg::int32>(kPanelHeight)));
}

TestFxView::~TestFxView() = default;

void PLUGIN_API TestFxView::close()
{
    // The menu is null when close comes before the controls were created.
    if (sizeMenu)
        sizeMenu->stopPolling();
    OskelView::close();
}

void TestFxView::createControls()
{
    if (!frame)
        return;
    frame->addView(createPanel());
    addToolbarView(createSettingsMenu());
}

CViewContainer* TestFxView::createPanel()
{
    // The toolbar height is added to top and bottom alike, so the panel keeps its full 200 pixels.
    // Its children are placed relative to the panel, not the frame.
    auto* panel =
        new CViewContainer(CRect(0, TarnLib::kToolbarHeight(), kPanelWidth, kPanelHeight + TarnLib::kToolbarHeight()));
    panel->setBackgroundColor(CColor(40, 44, 52, 255));
    // The knob, the text entry and the callout share one tag, which ties all three to the same
    // parameter.
    panel->addView(new TarnLib::TarnAnimKnob(CRect(20, 20, 80, 80), this, 'Gain', nullptr));
    panel->addView(new CTextEdit(CRect(100, 20, 200, 38), this, 'Gain'));
    panel->addView(new TarnLib::TarnCallout(CRect(15, 84, 85, 102), 'Gain'));
    auto* meter = new CTextLabel(CRect(100, 60, 200, 78));
    meter->setTag('MtGR');
    panel->addView(meter);
    return panel;
}

// A settings button whose one submenu is the editor size.
CView* TestFxView::createSettingsMenu()
{
    auto* settings = new COptionMenu(CRect(0, 0, 24, 24), nullptr, -1);
    settings->setFontColor(CColor(255, 255, 255, 0));
    // owned takes over the reference that new created without adding another, so the menu is not
    // leaked.
    sizeMenu = owned(new TarnLib::TarnPreferenceMenu(std::string(TarnLib::kProductName) + " ui size", this));
    sizeMenu->setDefaultValue(0);
    sizeMenu->addEntry("Normal (100%)");
    sizeMenu->addEntry("Medium (110%)");
    sizeMenu->addEntry("Big (125%)");
    sizeMenu->setTag('UiSz');
    sizeMenu->onIdle();
    settings->addEntry(sizeMenu, "GUI Size");
    return settings;
}

void TestFxView::valueChanged(CControl* control)
{
    if (control && control->getTag() == 'UiSz') {
        // Without a menu the index is -1, which the range check rejects, so the scale stays as it
        // is. Index 2 sets 1.25.
        const int32 index = sizeMenu ? sizeMenu->getCurrentIndex() : -1;
        if (index >= 0 && index < 3)
            setUserScale(kUserScales[index]);
        return;
    }
    OskelView::valueChanged(control);
}

} // namespace TarnTest
