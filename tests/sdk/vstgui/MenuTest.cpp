/*
 * Tests option menus in two ways: through direct calls on their entries, and through clicks, moves
 * and keys sent to an offscreen frame. The direct tests share a five-entry menu whose separators
 * make raw indices differ from choice indices. The popup tests share a fixture: a click on the
 * menu makes the popup the frame's modal view, entry rectangles are then turned into further
 * clicks, and the outcome is read from the menus, the listener and the editor's recorded gestures.
 * The popup has to be open before an entry can be clicked.
 */
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/coptionmenupopup.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

using namespace VSTGUI;
using VSTGUITest::TestFrame;

namespace {

class MenuListener : public IControlListener
{
public:
    void valueChanged(CControl* control) override
    {
        auto* menu = dynamic_cast<COptionMenu*>(control);
        // Packs both facts into one number. The index leaves separators out, so "Legal Info..." at
        // raw index 2 of the tag 1 menu gives 1 * 100 + 1 = 101.
        choices.push_back(menu->getTag() * 100 + menu->getCurrentIndex());
    }
    std::vector<int32> choices;
};

SharedPointer<COptionMenu> makeMenu(int32 style = 0)
{
    auto menu = makeOwned<COptionMenu>(CRect(10, 10, 34, 34), nullptr, 1, nullptr, nullptr, style);
    menu->addEntry("First");
    menu->addSeparator();
    menu->addEntry("Second");
    // A title of "-" also makes a separator, so the raw indices are 0 First, 2 Second and 4 Third.
    menu->addEntry("-");
    menu->addEntry("Third");
    return menu;
}

TEST(COptionMenuTest, CountsTheCurrentIndexWithAndWithoutSeparators)
{
    auto menu = makeMenu();
    ASSERT_EQ(5, menu->getNbEntries());
    EXPECT_TRUE(menu->getEntry(3)->isSeparator());
    EXPECT_EQ(nullptr, menu->getCurrent());
    // Counts separators by default, whereas getCurrentIndex() does not: raw index 4 has two
    // separators before it, so it reads back as 2.
    EXPECT_TRUE(menu->setCurrent(4));
    EXPECT_EQ("Third", menu->getCurrent()->getTitle());
    EXPECT_EQ(4, menu->getCurrentIndex(true));
    EXPECT_EQ(2, menu->getCurrentIndex());
    // With false the index counts choices only: 0 is First, so 1 is Second, at raw index 2.
    EXPECT_TRUE(menu->setCurrent(1, false));
    EXPECT_EQ("Second", menu->getCurrent()->getTitle());
    EXPECT_EQ(2, menu->getCurrentIndex(true));
    // Three refusals that leave the current entry alone: raw 1 is a separator, raw 5 is past the
    // end, and choice 3 is past the three choices.
    EXPECT_FALSE(menu->setCurrent(1));
    EXPECT_FALSE(menu->setCurrent(5));
    EXPECT_FALSE(menu->setCurrent(3, false));
    EXPECT_EQ("Second", menu->getCurrent()->getTitle());
    EXPECT_FALSE(menu->getEntry(-1));
}

TEST(COptionMenuTest, MultipleCheckBitTogglesTheChosenEntrysMark)
{
    struct Case
    {
        int32 style;
        bool toggles;
    };
    const Case cases[] = {
        {0, false}, {COptionMenu::kCheckStyle, false}, {1 << 10, true}, {COptionMenu::kMultipleCheckStyle, true}};
    for (const Case& c : cases) {
        auto menu = makeMenu(c.style);
        // Selecting by value toggles the mark just as setCurrent does, so selecting entry 2 twice
        // sets the mark and then clears it. Without the multiple check bit no mark appears at all.
        menu->setValue(2.f);
        EXPECT_EQ(c.toggles, menu->isCheckEntry(2)) << c.style;
        menu->setCurrent(2);
        EXPECT_FALSE(menu->isCheckEntry(2)) << c.style;
        menu->setCurrent(0);
        EXPECT_EQ(c.toggles, menu->isCheckEntry(0)) << c.style;
        EXPECT_EQ(0, menu->getCurrentIndex());
    }
}

TEST(COptionMenuTest, CheckEntryAloneLeavesExactlyOneMark)
{
    auto menu = makeMenu();
    menu->checkEntry(0, true);
    menu->checkEntry(2, true);
    // Entry 1 is a separator and takes no mark.
    EXPECT_FALSE(menu->checkEntry(1, true));
    EXPECT_TRUE(menu->checkEntryAlone(4));
    for (int32 i = 0; i < menu->getNbEntries(); ++i)
        EXPECT_EQ(i == 4, menu->isCheckEntry(i)) << i;
    EXPECT_FALSE(menu->checkEntryAlone(9));
}

TEST(COptionMenuTest, RemovingEntriesKeepsTheCurrentEntry)
{
    auto menu = makeMenu();
    menu->setCurrent(4);
    // The current entry moves from raw index 4 to 3 and stays current; removing index 3 then takes
    // away the current entry itself, leaving none.
    menu->removeEntry(0);
    EXPECT_EQ("Third", menu->getCurrent()->getTitle());
    menu->removeEntry(3);
    EXPECT_EQ(nullptr, menu->getCurrent());
    menu->removeAllEntry();
    EXPECT_EQ(0, menu->getNbEntries());
}

// A menu of tag 1 at the frame's (10, 10) with a submenu of tag 2 as entry 0, both reporting to
// one listener. The frame owns the menu, so the raw pointer is good while the frame lives.
struct PopupFixture : ::testing::Test
{
    PopupFixture()
    {
        menu = new COptionMenu(CRect(10, 10, 34, 34), &listener, 1);
        sizes = makeOwned<COptionMenu>();
        sizes->setListener(&listener);
        sizes->setTag(2);
        sizes->addEntry("Normal (100%)");
        sizes->addEntry("Big (125%)");
        menu->addEntry(sizes, "GUI Size");
        menu->addSeparator();
        menu->addEntry("Legal Info...");
        menu->addEntry("Disabled", -1, CMenuItem::kDisabled);
        frame->addView(menu);
    }
    // Null when no modal view is shown, so tests assert on it before clicking entries.
    COptionMenuPopup* popup() const { return dynamic_cast<COptionMenuPopup*>(frame->getModalView()); }
    // Takes raw indices, separators included; column 0 is the menu itself and column 1 its open
    // submenu.
    void clickEntry(uint32 column, int32 index)
    {
        const CPoint p = popup()->getEntryRect(column, index).getCenter();
        frame.click(p.x, p.y);
    }

    TestFrame frame {CRect(0, 0, 400, 300)};
    MenuListener listener;
    COptionMenu* menu;
    SharedPointer<COptionMenu> sizes;
};

TEST_F(PopupFixture, AClickOpensThePopupBelowTheMenuAndAChoiceSelectsIt)
{
    frame.click(20, 20);
    ASSERT_NE(nullptr, popup());
    EXPECT_TRUE(menu->isPopupOpen());
    // The popup's corner is the menu's bottom left, (10, 34), and the entries start one pixel
    // inside it.
    EXPECT_EQ(10., popup()->getEntryRect(0, 0).left - 1.);
    EXPECT_EQ(34., popup()->getEntryRect(0, 0).top - 1.);
    clickEntry(0, 2);
    EXPECT_EQ(nullptr, frame->getModalView());
    EXPECT_FALSE(menu->isPopupOpen());
    EXPECT_EQ("Legal Info...", menu->getCurrent()->getTitle());
    EXPECT_EQ(std::vector<int32>({101}), listener.choices);
    int32 index = -1;
    // Here the index counts separators, hence 2 where the listener saw 1.
    EXPECT_EQ(menu, menu->getLastItemMenu(index));
    EXPECT_EQ(2, index);
    EXPECT_EQ(std::vector<std::string>({"begin 1", "end 1"}), frame.editor.events);
}

TEST_F(PopupFixture, SubmenuChoicesReachTheSubmenu)
{
    frame.click(20, 20);
    // Clicking an entry that has a submenu opens a second column instead of choosing the entry.
    clickEntry(0, 0);
    ASSERT_EQ(2u, popup()->getColumnCount());
    clickEntry(1, 1);
    EXPECT_EQ(nullptr, frame->getModalView());
    EXPECT_EQ("Big (125%)", sizes->getCurrent()->getTitle());
    EXPECT_EQ(nullptr, menu->getCurrent());
    // The choice is reported once, with the submenu's tag: 2 * 100 + 1.
    EXPECT_EQ(std::vector<int32>({201}), listener.choices);
}

TEST_F(PopupFixture, SeparatorsAndDisabledEntriesCannotBeChosenAndOutsideClicksClose)
{
    frame.click(20, 20);
    // Neither click chooses anything or closes the popup; it takes a click outside, or Escape, to
    // do that.
    clickEntry(0, 1);
    clickEntry(0, 3);
    ASSERT_NE(nullptr, popup());
    EXPECT_TRUE(listener.choices.empty());
    frame.click(390, 290);
    EXPECT_EQ(nullptr, frame->getModalView());
    EXPECT_TRUE(listener.choices.empty());
    frame.click(20, 20);
    EXPECT_TRUE(frame.key(0, VKEY_ESCAPE));
    EXPECT_EQ(nullptr, frame->getModalView());
}

TEST_F(PopupFixture, HoveringAnEntryWithASubmenuOpensIt)
{
    frame.click(20, 20);
    const CPoint p = popup()->getEntryRect(0, 0).getCenter();
    // No button is held, so hovering alone opens the column, and hovering an entry without a
    // submenu closes it again.
    frame.move(p.x, p.y, 0);
    EXPECT_EQ(2u, popup()->getColumnCount());
    const CPoint q = popup()->getEntryRect(0, 2).getCenter();
    frame.move(q.x, q.y, 0);
    EXPECT_EQ(1u, popup()->getColumnCount());
}

} // namespace
