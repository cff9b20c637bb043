/*
 * Checks that without a display a window object is still created, modal or not, but has null
 * handles and no events to process.
 */
#include "core/platform/IWindow.h"
#include "tests/core/platform/ScopedVariable.h"

#include <gtest/gtest.h>

#include <memory>

namespace TarnLib {
namespace {

TEST(LinuxWindow, WithoutDisplayHasNoHandleAndIsNotShown)
{
    const TarnTest::ScopedVariable noDisplay("DISPLAY", nullptr);
    for (const bool modal : {false, true}) {
        std::unique_ptr<IWindow> window(createWindow(320, 200, "Tarn", nullptr, modal));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->getHandle(), nullptr);
        EXPECT_EQ(window->getNativeHandle(), nullptr);
        EXPECT_FALSE(window->processEvents());
        // Closing must also be harmless when there is no native window behind the object.
        window->close();
        EXPECT_FALSE(window->processEvents());
    }
}

} // namespace
} // namespace TarnLib
