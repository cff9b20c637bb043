/*
 * Checks the Linux side of the utilities by changing the environment variables they depend on,
 * then asking for paths, the display scale or the opening of a target. Each variable is changed
 * only for the scope of its test. For opening targets, a script named xdg-open is put first on
 * PATH and sends what it received back through a FIFO.
 */
#include "core/platform/IUtils.h"
#include "tests/core/platform/ScopedVariable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace TarnLib {
namespace {

using TarnTest::ScopedVariable;
using TarnTest::TestEnvironment;

TEST(LinuxUtilsPaths, ProgramFilesFallBackToOpt)
{
    const ScopedVariable unset("OSKEL_PROGRAM_FILES", nullptr);
    EXPECT_EQ(getUtils()->getPath(kProgramFiles), "/opt/");
    EXPECT_EQ(getUtils()->getPath(kManualsFolder), "/opt/Orvale/manuals/");
}

TEST(LinuxUtilsPaths, PresetsFolderLiesInHome)
{
    const std::string home = TestEnvironment::makeFolder("presets-home");
    const ScopedVariable variable("HOME", home.c_str());
    EXPECT_EQ(getUtils()->getPath(kVst3PresetsFolder), home + "/.vst3/presets/");
}

TEST(LinuxUtilsPaths, PresetsFolderIsEmptyWithoutHome)
{
    const ScopedVariable variable("HOME", nullptr);
    EXPECT_EQ(getUtils()->getPath(kVst3PresetsFolder), "");
}

TEST(LinuxUtilsDisplay, WithoutDisplayScaleIsOneAndMessageReturnsAtOnce)
{
    const ScopedVariable noDisplay("DISPLAY", nullptr);
    EXPECT_EQ(getUtils()->getDisplayScale(), 1.0);
    // There is no result to compare; the test passes when the call returns without waiting for
    // anyone to dismiss a message.
    getUtils()->showMessage(nullptr, "Title", "Text");
}

// An xdg-open stand-in on PATH that reports its arguments through a FIFO; reading the FIFO blocks
// until the program has written, so the test needs no waiting of its own.
class LinuxUtilsOpenUrl : public testing::Test
{
protected:
    void SetUp() override
    {
        // The counter gives each test its own folder, because mkfifo fails if the path already
        // exists.
        const std::string folder = TestEnvironment::makeFolder("fake-bin-" + std::to_string(++counter));
        fifo = folder + "/arguments";
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        const std::string program = folder + "/xdg-open";
        std::ofstream(program) << "#!/bin/sh\nprintf '%s|%s|' \"$#\" \"$1\" > \"$OSKEL_FAKE_FIFO\"\n";
        chmod(program.c_str(), 0700);
        // The script's folder comes first, so it is found before an installed xdg-open.
        path = std::make_unique<ScopedVariable>("PATH", (folder + ":/usr/bin:/bin").c_str());
        fifoVariable = std::make_unique<ScopedVariable>("OSKEL_FAKE_FIFO", fifo.c_str());
    }

    static inline int counter = 0;
    std::string fifo;
    // Held by pointer because the values are known only once SetUp has made the folder; destroying
    // the fixture restores both variables.
    std::unique_ptr<ScopedVariable> path;
    std::unique_ptr<ScopedVariable> fifoVariable;
};

TEST_F(LinuxUtilsOpenUrl, PassesTheTargetAsOneArgumentWithoutShell)
{
    // A shell would split this text at the spaces and the semicolon and run the id commands. The
    // reported count of 1 and the unchanged text show that it was passed on directly.
    const std::string target = "/tmp/a file; echo $(id) `id` 'q' \"r\".pdf";
    ASSERT_TRUE(getUtils()->openUrl(target));
    std::string report;
    // The script writes no null character, so this reads until the script closes its end of the
    // FIFO.
    std::getline(std::ifstream(fifo), report, '\0');
    EXPECT_EQ(report, "1|" + target + "|");
}

TEST_F(LinuxUtilsOpenUrl, AcceptsTargetsUpToTheLengthLimit)
{
    const std::string target = "/" + std::string(1022, 'x'); // 1023 UTF-16 units
    ASSERT_TRUE(getUtils()->openUrl(target));
    std::string report;
    std::getline(std::ifstream(fifo), report, '\0');
    EXPECT_EQ(report, "1|" + target + "|");
    // One more character makes 1024 units, which is refused.
    EXPECT_FALSE(getUtils()->openUrl(target + "x"));
}

TEST(LinuxUtilsOpenUrlMissing, IsFalseWhenNoHandlerCanBeStarted)
{
    const std::string empty = TestEnvironment::makeFolder("empty-bin");
    const ScopedVariable path("PATH", empty.c_str());
    EXPECT_FALSE(getUtils()->openUrl("https://example.invalid/"));
}

} // namespace
} // namespace TarnLib
