/*
 * Drives the native Windows pop-up of an option menu by keyboard and checks which entry it
 * reports. Each test posts its keys and then calls popup, whose message loop takes them from the
 * queue. The result is read back through getLastItemMenu, which names the menu holding the chosen
 * entry and the index within it. The fixture builds the same menu each time: entry 0, a separator
 * at 1, entry 2 and a submenu at 3.
 */
#include "sdk/vstgui/coptionmenu.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace VSTGUI;

namespace {

// A frame in a Win32 child window of a hidden host window. The native pop-up menu runs its own
// message loop, so the keys that choose in it are queued before it opens.
class Win32PopupMenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = CreateWindowExW(0, L"STATIC", L"host", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(host, nullptr);
        frame = new CFrame(CRect(0, 0, 200, 100), &editor);
        ASSERT_TRUE(frame->open(host, PlatformType::kHWND));
        window = static_cast<HWND>(frame->getPlatformFrame()->getPlatformRepresentation());
        menu = new COptionMenu(CRect(10, 10, 34, 34), nullptr, 1);
        menu->addEntry("First");
        menu->addSeparator();
        menu->addEntry("Second");
        auto submenu = makeOwned<COptionMenu>();
        submenu->addEntry("Inner");
        menu->addEntry(submenu, "More");
        frame->addView(menu);
    }
    void TearDown() override
    {
        // The frame goes before its host, because DestroyWindow also destroys child windows. The
        // frame is still null when SetUp stopped at its first assertion.
        if (frame)
            frame->close();
        DestroyWindow(host);
    }

    void queueKeys(std::initializer_list<WPARAM> keys)
    {
        for (WPARAM key : keys) {
            PostMessageW(window, WM_KEYDOWN, key, 0);
            // Bits 30 and 31 mark a key that was down and is now released.
            PostMessageW(window, WM_KEYUP, key, 0xC0000000);
        }
    }

    VSTGUITest::RecordingEditor editor;
    HWND host {nullptr};
    HWND window {nullptr};
    CFrame* frame {nullptr};
    COptionMenu* menu {nullptr};
};

TEST_F(Win32PopupMenuTest, TheNativeMenuChoosesAnEntryPastTheSeparator)
{
    // The first Down selects entry 0 and the second skips the separator, so Return reports 2, not
    // 1.
    queueKeys({VK_DOWN, VK_DOWN, VK_RETURN});
    ASSERT_TRUE(menu->popup());
    EXPECT_EQ(nullptr, frame->getModalView());
    int32 index = -1;
    EXPECT_EQ(menu, menu->getLastItemMenu(index));
    EXPECT_EQ(2, index);
    EXPECT_EQ(2, menu->getCurrentIndex(true));
}

TEST_F(Win32PopupMenuTest, SubmenuChoicesReachTheSubmenu)
{
    // Three Downs reach the submenu at index 3, Right opens it on its first entry, and Return
    // takes that one, index 0.
    queueKeys({VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN});
    ASSERT_TRUE(menu->popup());
    int32 index = -1;
    COptionMenu* chosen = menu->getLastItemMenu(index);
    EXPECT_EQ(menu->getEntry(3)->getSubmenu(), chosen);
    EXPECT_EQ(0, index);
}

TEST_F(Win32PopupMenuTest, EscapeClosesTheNativeMenuWithoutAChoice)
{
    queueKeys({VK_DOWN, VK_ESCAPE});
    ASSERT_TRUE(menu->popup());
    int32 index = 5;
    EXPECT_EQ(nullptr, menu->getLastItemMenu(index));
    EXPECT_EQ(nullptr, menu->getCurrent());
}

} // namespace
