/*
 * Checks the Windows preference store, which keeps its values as strings in a registry key below
 * SOFTWARE of the current user. The fixture opens the same key directly, so a test can plant data
 * of another type or an unusual length and then read it through the interface. It can also look at
 * the type that a read or write left behind.
 */
#include "core/platform/IPreference.h"
#include "tests/core/platform/PreferenceTestStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <windows.h>

namespace TarnLib {
namespace {

using TarnTest::PreferenceTestStore;

// Direct access to the test store's registry key, for values the store itself never writes.
class Win32Preference : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::string path = "SOFTWARE\\" + store.name();
        // The test keeps its own handle to the key, which the raw writes and queries below use.
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        preference.reset(createPreference(store.name()));
    }
    // Runs before the members are destroyed, so the handle is closed by the time the store removes
    // its key.
    void TearDown() override { RegCloseKey(key); }

    void writeRaw(const char* name, DWORD type, const void* data, DWORD size)
    {
        ASSERT_EQ(RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    }

    DWORD storedType(const char* name)
    {
        // Stays REG_NONE when the value does not exist, since the result of the query is not
        // checked.
        DWORD type = REG_NONE;
        RegQueryValueExA(key, name, nullptr, &type, nullptr, nullptr);
        return type;
    }

    PreferenceTestStore store;
    HKEY key = nullptr;
    std::unique_ptr<IPreference> preference;
};

TEST_F(Win32Preference, ValuesAreStoredAsTerminatedStrings)
{
    ASSERT_TRUE(preference->setValue("size", "Big (125%)"));
    char data[32] = {};
    DWORD type = 0;
    DWORD size = sizeof(data);
    ASSERT_EQ(RegQueryValueExA(key, "size", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Ten characters and the terminator.
    EXPECT_EQ(size, 11u);
    EXPECT_STREQ(data, "Big (125%)");
}

TEST_F(Win32Preference, ValueOfAnotherTypeIsReplacedByTheDefault)
{
    const DWORD number = 7;
    writeRaw("size", REG_DWORD, &number, sizeof(number));
    EXPECT_EQ(preference->getValue("size", "Normal (100%)"), "Normal (100%)");
    EXPECT_EQ(storedType("size"), static_cast<DWORD>(REG_SZ));
    // The empty default shows that the text comes from the registry and that the number was really
    // overwritten.
    EXPECT_EQ(preference->getValue("size", ""), "Normal (100%)");
}

TEST_F(Win32Preference, ValueOfAnotherTypeWithoutDefaultReadsEmpty)
{
    const DWORD number = 7;
    writeRaw("size", REG_DWORD, &number, sizeof(number));
    EXPECT_EQ(preference->getValue("size", ""), "");
    // Without a default there is nothing to put in its place, so the number is left as it was.
    EXPECT_EQ(storedType("size"), static_cast<DWORD>(REG_DWORD));
}

TEST_F(Win32Preference, StringWithoutTerminatorIsReadWhole)
{
    // The size of 4 leaves out the terminator that the literal has, so the reader has to go by the
    // stored size.
    writeRaw("quality", REG_SZ, "High", 4);
    EXPECT_EQ(preference->getValue("quality", "Default"), "High");
}

TEST_F(Win32Preference, StringIsCutAtEmbeddedTerminator)
{
    // Eight bytes: four of text, a null and three more, which the reader must drop.
    writeRaw("quality", REG_SZ, "High\0Low", 8);
    EXPECT_EQ(preference->getValue("quality", "Default"), "High");
}

TEST_F(Win32Preference, EmptyDataCountsAsMissing)
{
    writeRaw("quality", REG_SZ, "", 0);
    EXPECT_EQ(preference->getValue("quality", "Default"), "Default");
}

TEST(Win32PreferenceUnopenable, WritesFailAndReadsAreEmpty)
{
    // A key name component may not exceed 255 characters, so this store's key cannot be created.
    std::unique_ptr<IPreference> preference(createPreference("OskelTest-" + std::string(300, 'k')));
    // The name has 10 + 300 = 310 characters. As the key cannot be opened, the reads below give
    // empty text even when a default is passed.
    EXPECT_FALSE(preference->setValue("size", "Big (125%)"));
    EXPECT_EQ(preference->getValue("size", "Normal (100%)"), "");
    EXPECT_EQ(preference->getValue("size", ""), "");
}

} // namespace
} // namespace TarnLib
