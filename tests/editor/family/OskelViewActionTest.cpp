/*
 * Drives the editor's toolbar buttons, help menu and gain knob, then checks what reached the
 * effect's parameters and undo history, the recording host handler and the recorded platform
 * services. Actions enter at the controls or at the view's listener methods, so neither real mouse
 * input nor an open pop-up is needed. The tests start with an open editor and an empty handler
 * record, so call counts cover just the test's own actions.
 */
#include "tests/editor/family/EditorFixture.h"

#include "editor/controls/TarnAnimKnob.h"
#include "sdk/vstgui/ckickbutton.h"
#include "sdk/vstgui/coptionmenu.h"

#include <string>
#include <vector>

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {
namespace {

using Kind = RecordingComponentHandler::Kind;

class OskelViewActionTest : public OpenEditorFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to open the editor before view can be used. Clearing the handler
        // afterwards drops whatever opening reported, so the tests can expect exact counts.
        OpenEditorFixture::SetUp();
        ASSERT_NE(view->getFrame(), nullptr);
        handler.clear();
    }

    CControl* toolbarButton(int32 tag) { return findControl<CKickButton>(familyToolbar(view), tag); }
    COptionMenu* helpMenu() { return findControl<COptionMenu>(distributorToolbar(view), 'OVHl'); }

    // Chooses a help-menu entry as the pop-up does.
    void chooseHelp(const char* title)
    {
        // A fatal check in this helper leaves only the helper, not the calling test. The caller's
        // own expectations still run after it.
        COptionMenu* menu = helpMenu();
        ASSERT_NE(menu, nullptr);
        for (int32 i = 0; i < menu->getNbEntries(); ++i) {
            if (menu->getEntry(i)->getTitle() == title) {
                // valueChanged receives nothing but the menu, so the chosen index has to be stored
                // in the menu before the view is told.
                ASSERT_TRUE(menu->setCurrent(i));
                view->valueChanged(menu);
                return;
            }
        }
        FAIL() << "no entry " << title;
    }

    // One drag of the gain knob to `value`, as the knob's mouse handling reports it.
    void dragGain(float value)
    {
        auto* knob = findControl<TarnLib::TarnAnimKnob>(view->getFrame(), 'Gain');
        ASSERT_NE(knob, nullptr);
        // The order matters: begin and end enclose the change so that it counts as one gesture,
        // and the value is set before valueChanged reports it. One call of valueChanged means one
        // performEdit at the host.
        knob->beginEdit();
        knob->setValue(value);
        knob->valueChanged();
        knob->endEdit();
    }
};

// Starting from an empty history, one drag leaves two states: index 0 from before the edit and
// index 1 from after it. The index stands on the later one, so one undo step is available.
TEST_F(OskelViewActionTest, EditGestureOnAParameterSavesTheStatesBeforeAndAfter)
{
    dragGain(0.6f);
    EXPECT_EQ(effect->getUndoCount(), 2);
    EXPECT_EQ(effect->getUndoIndex(), 1);
    EXPECT_EQ(handler.count(Kind::kBeginEdit), 1);
    EXPECT_EQ(handler.count(Kind::kPerformEdit), 1);
    EXPECT_EQ(handler.count(Kind::kEndEdit), 1);
}

TEST_F(OskelViewActionTest, UndoAfterADragBringsTheKnobBack)
{
    // Setting the parameter directly is no edit gesture and saves no undo state. The first saved
    // state is therefore the one the drag takes at its start, with the gain at 0.2.
    effect->setParamNormalized('Gain', 0.2);
    dragGain(0.6f);
    ASSERT_NEAR(effect->getParamNormalized('Gain'), 0.6, 1e-6);
    click(toolbarButton('Undo'));
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.2, 1e-6);
    auto* knob = findControl<TarnLib::TarnAnimKnob>(view->getFrame(), 'Gain');
    // The knob is checked as well as the parameter, because undo has to update the open editor and
    // not just the effect.
    EXPECT_FLOAT_EQ(knob->getValueNormalized(), 0.2f);
    click(toolbarButton('Redo'));
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.6, 1e-6);
}

// Two drags give the undo a second step to take: the gain goes from 0.2 to 0.4 to 0.6. The press
// goes back to 0.4; if the release acted too, the last check would find 0.2.
TEST_F(OskelViewActionTest, UndoActsOnThePressOnly)
{
    effect->setParamNormalized('Gain', 0.2);
    dragGain(0.4f);
    dragGain(0.6f);
    CControl* undo = toolbarButton('Undo');
    ASSERT_NE(undo, nullptr);
    // The press (value 1) and the release (value 0) are sent by hand, so that the parameter can be
    // read between them.
    undo->setValue(1.f);
    view->valueChanged(undo);
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.4, 1e-6);
    undo->setValue(0.f);
    view->valueChanged(undo);
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.4, 1e-6);
}

// Both buttons are clicked before the checks, so the zero counts hold for the copy and the logo
// alike. They also show that setParamNormalized itself neither saves a state nor calls the host.
TEST_F(OskelViewActionTest, CopySavesNoStateAndReachesNoHost)
{
    effect->setParamNormalized('Gain', 0.9);
    click(toolbarButton('Copy'));
    click(findControl<CKickButton>(distributorToolbar(view), 'OVLg'));
    EXPECT_EQ(effect->getUndoCount(), 0);
    EXPECT_TRUE(handler.getCalls().empty());
}

TEST_F(OskelViewActionTest, ResetAndPasteActOnTheSelectedBank)
{
    effect->setParamNormalized('Gain', 0.9);
    // The copy is taken at 0.9 before the reset moves the gain to its default of 0.5. A return to
    // 0.9 can thus come from the paste alone.
    click(toolbarButton('Copy'));
    click(toolbarButton('Rset'));
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.5, 1e-6);
    click(toolbarButton('Pste'));
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.9, 1e-6);
    // The paste itself is one undo step.
    EXPECT_EQ(effect->getUndoCount(), 2);
}

TEST_F(OskelViewActionTest, LogoOpensTheDistributorsHomePageOnPress)
{
    click(findControl<CKickButton>(distributorToolbar(view), 'OVLg'));
    EXPECT_EQ(utils().openedTargets, std::vector<std::string>({"https://www.orvale.com/"}));
}

// One help entry: title is the text chooseHelp searches for, target the exact string expected at
// openUrl, which takes file paths as well as web addresses.
struct HelpCase
{
    const char* title;
    const char* target;
};

TEST_F(OskelViewActionTest, HelpEntriesOpenTheirPages)
{
    // The manual's path begins with the recorded program files folder, "/programs/", which already
    // ends in a separator.
    const HelpCase cases[] = {
        {"Open manual...", "/programs/Orvale/OSKEL TESTFX/OSKEL TESTFX Manual.pdf"},
        {"Product Info...", "https://www.orvale.com/products/oskel-testfx/"},
        {"Download Updates...", "https://www.orvale.com/downloads/oskel-testfx/"},
        {"Orvale Website...", "https://www.orvale.com/"},
        {"Oskel Website...", "https://www.oskel-audio.com/"},
    };
    for (const HelpCase& help : cases) {
        SCOPED_TRACE(help.title);
        // Records add up within a test. Without clearing them, the second case would find two
        // targets and fail the comparison with a one-element list.
        utils().openedTargets.clear();
        chooseHelp(help.title);
        EXPECT_EQ(utils().openedTargets, std::vector<std::string>({help.target}));
        EXPECT_TRUE(utils().messages.empty());
    }
    EXPECT_TRUE(handler.getCalls().empty());
    EXPECT_EQ(effect->getUndoCount(), 0);
}

TEST_F(OskelViewActionTest, LegalInfoShowsTheNoticeOwnedByTheEditorWindow)
{
    chooseHelp("Legal Info...");
    // This has to be a fatal check, because the lines below index the first message.
    ASSERT_EQ(utils().messages.size(), 1u);
    EXPECT_EQ(utils().messages[0].parent, view->platformWindow());
    EXPECT_EQ(utils().messages[0].title, "Legal Info");
    EXPECT_EQ(utils().messages[0].text, "VST PlugIn (Interface) Technology by Steinberg Media Technologies");
    EXPECT_TRUE(utils().openedTargets.empty());
    // The menu still shows only its icon.
    EXPECT_EQ(helpMenu()->getFontColor().alpha, 0);
}

TEST_F(OskelViewActionTest, ManualNeedsAProgramFilesFolder)
{
    // An empty folder makes getPath answer an empty string. The entry must then open nothing,
    // rather than a path that lacks its root.
    utils().programFiles.clear();
    chooseHelp("Open manual...");
    EXPECT_TRUE(utils().openedTargets.empty());
}

TEST_F(OskelViewActionTest, GesturesOnTagsOfNoParameterAreIgnored)
{
    // These tags belong to buttons and menus, and -1 to a power button without a parameter. Unlike
    // 'Gain', they must start no gesture at the host and save no state.
    for (const int32 tag : {'Undo', 'Copy', 'OVHl', 'OVLg', -1}) {
        view->beginEdit(tag);
        view->endEdit(tag);
    }
    EXPECT_TRUE(handler.getCalls().empty());
    EXPECT_EQ(effect->getUndoCount(), 0);
}

} // namespace
} // namespace TarnTest
