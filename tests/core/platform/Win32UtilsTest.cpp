/*
 * Checks the Windows side of the utilities: folder paths, opening a target and the display scale.
 * Paths are tested in both directions, once with the environment variable set to a test folder and
 * once with it removed, when the result must match the folder that the shell reports. The expected
 * values come from direct system calls, so the tests do not depend on where the machine keeps its
 * folders.
 */
#include "core/platform/DisplayScale.h"
#include "core/platform/IUtils.h"
#include "tests/core/platform/ScopedVariable.h"

#include <gtest/gtest.h>

#include <shlobj.h>
#include <windows.h>

namespace TarnLib {
namespace {

using TarnTest::ScopedVariable;
using TarnTest::TestEnvironment;

std::string specialFolder(int kind)
{
    char buffer[MAX_PATH] = {};
    // The last argument asks the shell not to create the folder. A failure gives empty text, which
    // the callers rule out before they compare.
    if (!SHGetSpecialFolderPathA(nullptr, buffer, kind, FALSE))
        return {};
    return buffer;
}

TEST(Win32UtilsPaths, InstallationFoldersFallBackToSpecialFolders)
{
    const struct
    {
        PathKind kind;
        const char* variable;
        int specialFolder;
    } cases[] = {
        {kProgramFiles, "ProgramW6432", CSIDL_PROGRAM_FILES},
        {kCommonProgramFiles, "CommonProgramW6432", CSIDL_PROGRAM_FILES_COMMON},
    };
    for (const auto& entry : cases) {
        const ScopedVariable unset(entry.variable, nullptr);
        const std::string expected = specialFolder(entry.specialFolder);
        ASSERT_FALSE(expected.empty()) << entry.variable;
        // The shell reports the folder without a final separator, so this also checks that one is
        // added.
        EXPECT_EQ(getUtils()->getPath(entry.kind), expected + "\\") << entry.variable;
    }
}

TEST(Win32UtilsPaths, CommonProgramFilesComeFromTheVariable)
{
    const std::string folder = TestEnvironment::makeFolder("common");
    const ScopedVariable variable("CommonProgramW6432", folder.c_str());
    EXPECT_EQ(getUtils()->getPath(kCommonProgramFiles), folder + "\\");
}

TEST(Win32UtilsPaths, PresetsFolderLiesInAppData)
{
    const std::string appData = TestEnvironment::makeFolder("roaming");
    const ScopedVariable variable("APPDATA", appData.c_str());
    EXPECT_EQ(getUtils()->getPath(kVst3PresetsFolder), appData + "\\VST3 Presets\\");
}

TEST(Win32UtilsPaths, PresetsFolderFallsBackToSpecialFolder)
{
    const ScopedVariable unset("APPDATA", nullptr);
    const std::string expected = specialFolder(CSIDL_APPDATA);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(getUtils()->getPath(kVst3PresetsFolder), expected + "\\VST3 Presets\\");
}

TEST(Win32UtilsPaths, PresetsFolderThatWouldNotFitIsEmpty)
{
    // This folder has 3 + 250 = 253 characters and fits into MAX_PATH, which is 260. The 14
    // characters of the presets part bring it to 267, and the result must then be empty and not
    // cut short.
    const std::string longFolder = "C:\\" + std::string(250, 'r');
    const ScopedVariable variable("APPDATA", longFolder.c_str());
    EXPECT_EQ(getUtils()->getPath(kVst3PresetsFolder), "");
}

TEST(Win32UtilsOpenUrl, IsFalseWhenTheShellCannotOpenTheTarget)
{
    // Only the name is put together; the document itself is never created.
    const std::string missing = TestEnvironment::makeFolder("open") + "\\missing document.pdf";
    EXPECT_FALSE(getUtils()->openUrl(missing));
}

TEST(Win32UtilsDisplay, ScaleFollowsTheScreenOnlyWhenDpiAware)
{
    // A process that is not DPI aware must get 1.0 whatever the screen reports. An aware one gets
    // the rounded scale, for example 1.25 at 120 dpi.
    double expected = 1.0;
    if (IsProcessDPIAware()) {
        HDC screen = GetDC(nullptr);
        ASSERT_NE(screen, nullptr);
        expected = displayScaleFromDpi(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
        ReleaseDC(nullptr, screen);
    }
    EXPECT_EQ(getUtils()->getDisplayScale(), expected);
}

} // namespace
} // namespace TarnLib
