/*
 * Checks the rules of the preference interface that do not depend on how values are stored. The
 * fixture opens two objects on one uniquely named store: one writes and the other reads, so a
 * value passes only if it really reached the store. Reading is not free of effects, since a read
 * with a default stores that default when the value is missing.
 */
#include "core/platform/IPreference.h"
#include "tests/core/platform/PreferenceTestStore.h"

#include <gtest/gtest.h>

#include <memory>

namespace TarnLib {
namespace {

using TarnTest::PreferenceTestStore;

TEST(DefaultPreference, IsOneProcessWideStore)
{
    EXPECT_NE(getDefaultPreference(), nullptr);
    EXPECT_EQ(getDefaultPreference(), getDefaultPreference());
}

class Preference : public testing::Test
{
protected:
    // Must stay the first member: the objects below need its name, and it is destroyed after them,
    // when it removes the store.
    PreferenceTestStore store;
    std::unique_ptr<IPreference> preference {createPreference(store.name())};
    // A second object on the same store, to see what the first one left stored.
    std::unique_ptr<IPreference> observer {createPreference(store.name())};
};

TEST_F(Preference, FirstReadStoresTheDefault)
{
    EXPECT_EQ(preference->getValue("OSKEL TEST ui size", "Normal (100%)"), "Normal (100%)");
    EXPECT_EQ(observer->getValue("OSKEL TEST ui size", ""), "Normal (100%)");
}

TEST_F(Preference, ReadWithEmptyDefaultStoresNothing)
{
    EXPECT_EQ(preference->getValue("unchosen", ""), "");
    EXPECT_TRUE(preference->setValue("other", "x"));
    // Had the first read stored anything, the name would also appear in the list below.
    EXPECT_EQ(observer->getValue("unchosen", ""), "");
    EXPECT_EQ(store.storedNames(), std::vector<std::string> {"other"});
}

TEST_F(Preference, StoredValueWinsOverDefault)
{
    EXPECT_TRUE(preference->setValue("quality", "Default"));
    EXPECT_EQ(observer->getValue("quality", "High"), "Default");
    EXPECT_TRUE(preference->setValue("quality", "High"));
    EXPECT_EQ(observer->getValue("quality", "Default"), "High");
}

TEST_F(Preference, StoredEmptyTextCountsAsMissing)
{
    EXPECT_TRUE(preference->setValue("sensitivity", ""));
    EXPECT_EQ(observer->getValue("sensitivity", "Default"), "Default");
    // The observer's read has replaced the empty text with its own default, so even a read without
    // a default now finds it.
    EXPECT_EQ(preference->getValue("sensitivity", ""), "Default");
}

TEST_F(Preference, NamesAndValuesKeepTheirBytes)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a=b", "c=d"},
        {"back\\slash", "\\n is not a newline\\"},
        {"line\nbreak", "two\nlines\n"},
        {"utf-8 \xC3\xA9", "Normal (100%) \xE2\x9C\x93"},
        {"=", "="},
    };
    // All pairs are written before any is read, so an entry that damaged another would be noticed.
    for (const auto& entry : cases)
        EXPECT_TRUE(preference->setValue(entry.first, entry.second)) << entry.first;
    for (const auto& entry : cases)
        EXPECT_EQ(observer->getValue(entry.first, ""), entry.second) << entry.first;
}

} // namespace
} // namespace TarnLib
