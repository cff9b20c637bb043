/*
 * Checks the Linux preference store, which keeps one escaped name=value line per value in a file
 * named preferences, and the functions that encode and decode such lines. The store's folder lies
 * below XDG_CONFIG_HOME, or below .config in HOME when that variable is not set. The file tests go
 * through the preference interface and then look at the folder directly, or change the file behind
 * the interface's back.
 */
#include "core/platform/IPreference.h"
#include "core/platform/PreferenceFileFormat.h"
#include "tests/core/platform/PreferenceTestStore.h"
#include "tests/core/platform/ScopedVariable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace TarnLib {
namespace {

using TarnTest::PreferenceTestStore;
using TarnTest::ScopedVariable;
using TarnTest::TestEnvironment;

// XDG_CONFIG_HOME must be set when this is called, because a path cannot be built from a null
// pointer.
std::filesystem::path storeFolder(const std::string& name)
{
    return std::filesystem::path(std::getenv("XDG_CONFIG_HOME")) / name;
}

TEST(LinuxPreferenceFile, LivesInTheConfigurationFolder)
{
    PreferenceTestStore store;
    std::unique_ptr<IPreference> preference(createPreference(store.name()));
    ASSERT_TRUE(preference->setValue("size", "Big (125%)"));
    std::string line;
    std::getline(std::ifstream(storeFolder(store.name()) / "preferences"), line);
    EXPECT_EQ(line, "size=Big (125%)");
}

TEST(LinuxPreferenceFile, FallsBackToDotConfigInHome)
{
    const std::string home = TestEnvironment::makeFolder("preference-home");
    const ScopedVariable homeVariable("HOME", home.c_str());
    const ScopedVariable configVariable("XDG_CONFIG_HOME", nullptr);
    std::unique_ptr<IPreference> preference(createPreference("OskelTest-home"));
    ASSERT_TRUE(preference->setValue("size", "Big (125%)"));
    EXPECT_TRUE(std::filesystem::is_regular_file(home + "/.config/OskelTest-home/preferences"));
}

TEST(LinuxPreferenceFile, WriteReplacesTheFileAndLeavesNoTemporary)
{
    PreferenceTestStore store;
    std::unique_ptr<IPreference> preference(createPreference(store.name()));
    // Three writes to one name must leave a single entry, which the list of stored names below
    // confirms.
    for (const char* value : {"Default", "High", "Default"})
        ASSERT_TRUE(preference->setValue("quality", value));
    ASSERT_TRUE(preference->setValue("size", "Normal (100%)"));
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(storeFolder(store.name())))
        files.push_back(entry.path().filename().string());
    // The whole folder is listed, so a temporary file left by any of the four writes would appear
    // as an extra element.
    EXPECT_EQ(files, std::vector<std::string> {"preferences"});
    EXPECT_EQ(store.storedNames(), (std::vector<std::string> {"quality", "size"}));
}

TEST(LinuxPreferenceFile, ReadsChangesOfOtherWritersEveryTime)
{
    PreferenceTestStore store;
    std::unique_ptr<IPreference> reader(createPreference(store.name()));
    // This read also stores its default and so creates the folder; the stream below creates files
    // but no folders. The stream then replaces the file's content while the reader is still alive.
    EXPECT_EQ(reader->getValue("size", "Normal (100%)"), "Normal (100%)");
    std::ofstream(storeFolder(store.name()) / "preferences") << "size=Medium (110%)\n";
    EXPECT_EQ(reader->getValue("size", "Normal (100%)"), "Medium (110%)");
}

TEST(LinuxPreferenceFile, UnusableFolderFailsWritesAndReadsEmpty)
{
    const std::string config = TestEnvironment::makeFolder("blocked-config");
    const ScopedVariable configVariable("XDG_CONFIG_HOME", config.c_str());
    std::ofstream(config + "/OskelTest-blocked") << "a file where the folder belongs";
    std::unique_ptr<IPreference> preference(createPreference("OskelTest-blocked"));
    EXPECT_FALSE(preference->setValue("size", "Big (125%)"));
    // When the store cannot be used, the caller gets empty text and not the default it passed.
    EXPECT_EQ(preference->getValue("size", "Normal (100%)"), "");
    EXPECT_EQ(preference->getValue("size", ""), "");
}

TEST(PreferenceFileFormat, EscapesSeparatorNewlineAndBackslash)
{
    EXPECT_EQ(encodePreferenceLine("a=b\\", "x\ny="), "a\\=b\\\\=x\\ny\\=");
    std::string name;
    std::string value;
    ASSERT_TRUE(decodePreferenceLine("a\\=b\\\\=x\\ny\\=", name, value));
    EXPECT_EQ(name, "a=b\\");
    EXPECT_EQ(value, "x\ny=");
    EXPECT_FALSE(decodePreferenceLine("no separator", name, value));
    // The only equals sign here is escaped and belongs to the name, so the line has no separator
    // and is rejected.
    EXPECT_FALSE(decodePreferenceLine("escaped\\=only", name, value));
}

TEST(PreferenceFileFormat, KeepsEveryByte)
{
    std::string every;
    for (int byte = 0; byte < 256; ++byte)
        every += static_cast<char>(byte);
    const std::string line = encodePreferenceLine(every, every);
    // The file is read line by line, so a raw line break inside an entry would split it in two.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    std::string name;
    std::string value;
    ASSERT_TRUE(decodePreferenceLine(line, name, value));
    EXPECT_EQ(name, every);
    EXPECT_EQ(value, every);
}

} // namespace
} // namespace TarnLib
