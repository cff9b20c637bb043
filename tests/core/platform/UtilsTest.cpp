/*
 * Checks the utilities through expectations that hold on each platform, together with the small
 * helper functions for hashing, display scale and folder paths. The helpers are tested with tables
 * of inputs and results. The path tests rely on every known folder ending with the separator,
 * which lets a subfolder be formed by appending a name and one more separator.
 */
#include "core/platform/DisplayScale.h"
#include "core/platform/FolderPath.h"
#include "core/platform/IUtils.h"
#include "tests/core/platform/ScopedVariable.h"

#include <gtest/gtest.h>

namespace TarnLib {
namespace {

TEST(Fnv1a32, HashesBytesSignExtended)
{
    // Bytes from 0x80 up are widened with their sign before the exclusive or: 0xC3 enters as
    // 0xFFFFFFC3. ASCII text is not affected, and empty text gives the starting value.
    const struct
    {
        std::string text;
        uint32_t hash;
    } cases[] = {
        {"", 0x811c9dc5u},
        {"a", 0xe40c292cu},
        {"abc", 0x1a47e90bu},
        {"\xC3\xA9", 0x3cfa68c1u}, // the published FNV-1a gives 0x1e9de8c1
    };
    for (const auto& entry : cases)
        EXPECT_EQ(fnv1a32(entry.text), entry.hash) << entry.text;
}

TEST(DisplayScale, RoundsUpToQuartersAndNeverScalesDown)
{
    // 96 dpi is scale 1. 110 / 96 is about 1.15 and goes up to 1.25, while 72 and 0 stay at 1.
    // Both axes count: 96 by 144 gives 1.25, between the 1.0 and 1.5 that each would give alone.
    const struct
    {
        int dpiX;
        int dpiY;
        double scale;
    } cases[] = {
        {96, 96, 1.0},  {120, 120, 1.25}, {110, 110, 1.25}, {144, 144, 1.5}, {72, 72, 1.0},
        {97, 96, 1.25}, {192, 192, 2.0},  {96, 144, 1.25},  {0, 0, 1.0},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(displayScaleFromDpi(entry.dpiX, entry.dpiY), entry.scale) << entry.dpiX << " x " << entry.dpiY;
}

TEST(SubfolderPath, IsEmptyWithoutParent)
{
    // An unknown parent must stay unknown; appending to it would give a relative path that looks
    // valid.
    EXPECT_EQ(subfolderPath("", "Orvale", "/"), "");
    EXPECT_EQ(subfolderPath("/opt/", "Orvale", "/"), "/opt/Orvale/");
}

class UtilsPaths : public testing::Test
{
protected:
    IUtils& utils = *getUtils();
};

TEST_F(UtilsPaths, AccessorGivesOneInstance)
{
    EXPECT_EQ(getUtils(), getUtils());
}

TEST_F(UtilsPaths, SeparatorIsOneCharacter)
{
#ifdef _WIN32
    EXPECT_EQ(utils.getPathSeparator(), "\\");
#else
    EXPECT_EQ(utils.getPathSeparator(), "/");
#endif
}

TEST_F(UtilsPaths, ProgramFilesComeFromTheVariableWithSeparator)
{
    const std::string folder = TarnTest::TestEnvironment::makeFolder("installed");
    // Both variables are set so that the same test body works on Linux and Windows.
    const TarnTest::ScopedVariable linuxVariable("OSKEL_PROGRAM_FILES", folder.c_str());
    const TarnTest::ScopedVariable windowsVariable("ProgramW6432", folder.c_str());
    const std::string separator = utils.getPathSeparator();
    EXPECT_EQ(utils.getPath(kProgramFiles), folder + separator);
}

TEST_F(UtilsPaths, VendorAndManualsFoldersLieInsideProgramFiles)
{
    const std::string separator = utils.getPathSeparator();
    const std::string programFiles = utils.getPath(kProgramFiles);
    // The subfolders of an empty parent are empty, so the comparisons below only make sense with a
    // real folder.
    ASSERT_FALSE(programFiles.empty());
    EXPECT_EQ(utils.getPath(kVendorFolder), programFiles + "Orvale" + separator);
    EXPECT_EQ(utils.getPath(kManualsFolder), programFiles + "Orvale" + separator + "manuals" + separator);
}

TEST_F(UtilsPaths, UnknownKindsGiveEmptyPaths)
{
    EXPECT_EQ(utils.getPath(static_cast<PathKind>(5)), "");
    EXPECT_EQ(utils.getPath(static_cast<PathKind>(-1)), "");
}

TEST_F(UtilsPaths, EveryKnownPathEndsWithTheSeparator)
{
    const std::string separator = utils.getPathSeparator();
    for (const PathKind kind :
         {kProgramFiles, kCommonProgramFiles, kVendorFolder, kManualsFolder, kVst3PresetsFolder}) {
        const std::string path = utils.getPath(kind);
        // This has to stop the test, since with a path shorter than the separator the subtraction
        // below would wrap around.
        ASSERT_GT(path.size(), separator.size()) << kind;
        EXPECT_EQ(path.substr(path.size() - separator.size()), separator) << kind;
    }
}

TEST(UtilsOpenUrl, RefusesEmptyAndOverlongTargets)
{
    IUtils& utils = *getUtils();
    EXPECT_FALSE(utils.openUrl(""));
    // The address has 24 characters, so this target has 1024 units, just one above the limit.
    EXPECT_FALSE(utils.openUrl("https://example.invalid/" + std::string(1000, 'x')));
    // 500 characters of two UTF-16 units each: 1000 units plus the address exceed 1023.
    std::string wide = "https://example.invalid/";
    // Each turn adds four bytes that form one character. Counted as characters the target has only
    // 524, so it is refused only if UTF-16 units are counted.
    for (int index = 0; index < 500; ++index)
        wide += "\xF0\x9F\x8E\xB5";
    EXPECT_FALSE(utils.openUrl(wide));
}

TEST(UtilsTickCount, DoesNotRunBackwards)
{
    const uint32_t first = getUtils()->getTickCount();
    const uint32_t second = getUtils()->getTickCount();
    // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFFE to 3 it gives 5. A
    // step backwards would give a huge number.
    EXPECT_LE(second - first, 1000u);
}

TEST(UtilsUserName, IsNeverEmpty)
{
    const std::string name = getUtils()->getUserName();
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 256u);
}

} // namespace
} // namespace TarnLib
