/*
 * Runs Win32NativeWindows, and HostWindowWalk on top of it, against real windows made by the
 * system. Each test gets a fresh host with two children; sizes are read back through the class
 * under test, positions and the host's own extent through GetWindowRect.
 */
#include "editor/view/HostWindowWalk.h"
#include "core/platform/Win32NativeWindows.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace TarnTest {

namespace {

// A host window with a wrapper child and a multiple-document client, from the system's own
// window classes. Headless wine may have no graphics driver: the tests are skipped then.
class Win32NativeWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host = CreateWindowExW(0, L"STATIC", L"Host", WS_OVERLAPPEDWINDOW, 10, 20, 500, 400, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        // The skip leaves SetUp and the test body is not run, but TearDown still is; host is null
        // then, which is why it is checked there.
        if (!host)
            GTEST_SKIP() << "no window can be created here";
        wrapper = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 5, 6, 200, 100, host, nullptr, GetModuleHandleW(nullptr),
                                  nullptr);
        // The MDICLIENT class takes this structure through the last creation argument, so it is
        // passed even though it is all zero.
        CLIENTCREATESTRUCT client {};
        mdiClient = CreateWindowExW(0, L"MDICLIENT", L"", WS_CHILD, 0, 0, 300, 200, host, nullptr,
                                    GetModuleHandleW(nullptr), &client);
        ASSERT_NE(wrapper, nullptr);
        ASSERT_NE(mdiClient, nullptr);
    }

    void TearDown() override
    {
        // Destroying the host takes its children with it, so they need no call of their own and a
        // test may destroy the wrapper early.
        if (host)
            DestroyWindow(host);
    }

    static RECT rectOf(HWND window)
    {
        RECT rect {};
        GetWindowRect(window, &rect);
        return rect;
    }

    TarnLib::Win32NativeWindows windows;
    HWND host {nullptr};
    HWND wrapper {nullptr};
    HWND mdiClient {nullptr};
};

} // namespace

TEST_F(Win32NativeWindowsTest, ReportsParentsBordersAndMultipleDocumentClients)
{
    EXPECT_EQ(windows.fixedFrameBorder(), GetSystemMetrics(SM_CYFIXEDFRAME));
    EXPECT_EQ(windows.parentOf(wrapper), host);
    EXPECT_EQ(windows.parentOf(host), nullptr);
    EXPECT_TRUE(windows.isMdiClient(mdiClient));
    EXPECT_FALSE(windows.isMdiClient(wrapper));
    EXPECT_FALSE(windows.isMdiClient(host));
}

TEST_F(Win32NativeWindowsTest, SizingKeepsThePosition)
{
    // These are screen coordinates; they can be compared for a child window because the host does
    // not move in between.
    const RECT before = rectOf(wrapper);
    windows.setSize(wrapper, 123, 45);
    const TarnLib::INativeWindows::Size size = windows.sizeOf(wrapper);
    EXPECT_EQ(size.width, 123);
    EXPECT_EQ(size.height, 45);
    const RECT after = rectOf(wrapper);
    EXPECT_EQ(after.left, before.left);
    EXPECT_EQ(after.top, before.top);
}

TEST_F(Win32NativeWindowsTest, TheWalkLeavesAMuchLargerHostWindowAlone)
{
    const RECT hostBefore = rectOf(host);
    // The wrapper grows from 200 x 100 by 20 x 10, and that growth must not be passed on to a host
    // of 500 x 400.
    TarnLib::HostWindowWalk(windows).resize(wrapper, 220, 110);
    EXPECT_EQ(windows.sizeOf(wrapper).width, 220);
    EXPECT_EQ(windows.sizeOf(wrapper).height, 110);
    const RECT hostAfter = rectOf(host);
    EXPECT_EQ(hostAfter.right - hostAfter.left, hostBefore.right - hostBefore.left);
    EXPECT_EQ(hostAfter.bottom - hostAfter.top, hostBefore.bottom - hostBefore.top);
}

TEST_F(Win32NativeWindowsTest, ADestroyedWindowHasNoSize)
{
    DestroyWindow(wrapper);
    const TarnLib::INativeWindows::Size size = windows.sizeOf(wrapper);
    EXPECT_EQ(size.width, 0);
    EXPECT_EQ(size.height, 0);
}

} // namespace TarnTest
