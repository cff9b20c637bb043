/*
 * Checks native windows on Windows: creation, position, the disabling of other windows by a modal
 * one, and the lifetime of the window class. Most tests use a fixture that opens a main window
 * first and skips the test if the system cannot create one. Windows are inspected through their
 * native handles with system calls, and modal behaviour is judged by whether the main window is
 * enabled.
 */
#include "core/platform/IWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <windows.h>

namespace TarnLib {
namespace {

using WindowPointer = std::unique_ptr<IWindow>;

HWND handleOf(const WindowPointer& window)
{
    return static_cast<HWND>(window->getHandle());
}

std::string classOf(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

// Looks the class up under the module of the running program.
bool classRegistered(const std::string& name)
{
    WNDCLASSEXA info {};
    // The size must be filled in before the call, which uses it to recognise the structure.
    info.cbSize = sizeof(info);
    return GetClassInfoExA(GetModuleHandleA(nullptr), name.c_str(), &info) != 0;
}

// Headless wine may have no graphics driver; creation must then fail cleanly.
TEST(Win32WindowAnywhere, CreationGivesAWindowOrNoneWithoutHarm)
{
    for (const bool modal : {false, true}) {
        WindowPointer window(createWindow(200, 100, "Tarn", nullptr, modal));
        ASSERT_NE(window, nullptr);
        // Holds in both situations: events are processed exactly when a native window exists.
        EXPECT_EQ(window->processEvents(), window->getHandle() != nullptr);
        window->close();
        EXPECT_EQ(window->getHandle(), nullptr);
        EXPECT_FALSE(window->processEvents());
    }
}

class Win32Window : public testing::Test
{
protected:
    void SetUp() override
    {
        main.reset(createWindow(200, 100, "Main", nullptr, false));
        // Skipping in SetUp keeps the test body from running, so the tests can use this handle
        // without checking it.
        if (!main->getHandle())
            GTEST_SKIP() << "no window can be created here";
    }

    WindowPointer main;
};

TEST_F(Win32Window, BothHandlesNameTheShownWindow)
{
    EXPECT_EQ(main->getNativeHandle(), main->getHandle());
    EXPECT_TRUE(IsWindowVisible(handleOf(main)));
    EXPECT_TRUE(main->processEvents());
}

TEST_F(Win32Window, ClientAreaIsCentredOnThePrimaryScreen)
{
    // Larger than usual screens, so centring must push the top left corner to negative
    // coordinates. On a screen 1920 wide, a frame of 20000 would start at (1920 - 20000) / 2 =
    // -9040.
    WindowPointer large(createWindow(20000, 10000, "Large", nullptr, false));
    RECT frame {};
    ASSERT_TRUE(GetWindowRect(handleOf(large), &frame));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    EXPECT_LT(frame.left, 0);
    EXPECT_LT(frame.top, 0);
    EXPECT_EQ(frame.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
    EXPECT_EQ(frame.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

TEST_F(Win32Window, NonModalWindowDisablesNothing)
{
    WindowPointer other(createWindow(100, 100, "Other", nullptr, false));
    EXPECT_TRUE(IsWindowEnabled(handleOf(main)));
}

TEST_F(Win32Window, ModalWindowDisablesOthersUntilClosed)
{
    WindowPointer modal(createWindow(100, 100, "Modal", handleOf(main), true));
    ASSERT_NE(modal->getHandle(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(handleOf(main)));
    EXPECT_TRUE(IsWindowEnabled(handleOf(modal)));
    modal->close();
    EXPECT_TRUE(IsWindowEnabled(handleOf(main)));
}

TEST_F(Win32Window, ClosingModalLeavesAlreadyDisabledWindowsDisabled)
{
    WindowPointer disabled(createWindow(100, 100, "Disabled", nullptr, false));
    // Disabled before the modal window opens, so the modal window has to tell apart what it
    // disabled itself and what it found disabled.
    EnableWindow(handleOf(disabled), FALSE);
    WindowPointer modal(createWindow(100, 100, "Modal", nullptr, true));
    // Destroys the object without calling close first, which must enable the main window all the
    // same.
    modal.reset();
    EXPECT_TRUE(IsWindowEnabled(handleOf(main)));
    EXPECT_FALSE(IsWindowEnabled(handleOf(disabled)));
}

TEST_F(Win32Window, WindowHiddenByTheUserEndsOnNextEvents)
{
    WindowPointer modal(createWindow(100, 100, "Modal", nullptr, true));
    EXPECT_TRUE(modal->processEvents());
    // Hiding takes the place of the user closing the window. The next call to processEvents must
    // notice it, return false and enable the main window again.
    ShowWindow(handleOf(modal), SW_HIDE);
    EXPECT_FALSE(modal->processEvents());
    EXPECT_TRUE(IsWindowEnabled(handleOf(main)));
}

TEST_F(Win32Window, WindowsShareOneClassUntilTheLastIsDestroyed)
{
    WindowPointer second(createWindow(100, 100, "Second", nullptr, false));
    // The name is read now because the main window's handle is no longer valid after the reset
    // below.
    const std::string name = classOf(handleOf(main));
    EXPECT_EQ(name, "TarnWindow" + std::to_string(GetCurrentProcessId()));
    EXPECT_EQ(classOf(handleOf(second)), name);
    // The second window still needs the class, so it may be unregistered only after that one is
    // gone too.
    main.reset();
    EXPECT_TRUE(classRegistered(name));
    second.reset();
    EXPECT_FALSE(classRegistered(name));
}

} // namespace
} // namespace TarnLib
