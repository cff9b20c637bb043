/*
 * Checks the description an AAX host is given: the product's texts and ids, one record for each
 * channel layout, and the four-letter codes hashed from the effect ids. The expected records
 * depend on kHasSidechain, so the same tests serve both builds. The record list has no count and
 * ends at an entry with a null effect id, which the loops here rely on.
 */
#include "core/entry/AaxDescription.h"
#include "core/entry/PluginClassId.h"
#include "core/entry/ProductContract.h"

#include "sdk/aax/aaxwrapper_description.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#ifdef _WIN32
#include <objbase.h>
#endif

// Built once with the sidechain test product and once with a product without a sidechain.

using namespace TarnLib;

namespace {
struct ExpectedRecord
{
    const char* suffix;
    Steinberg::int32 inputs, outputs, sidechain;
};

// The first number in a suffix adds main and sidechain inputs, the second is the outputs: stereo
// with a stereo key is 2 + 2 in and 2 out, hence 4.2.
std::vector<ExpectedRecord> expectedRecords()
{
    if (kHasSidechain)
        return {{".aaxwrapper.2.1", 1, 1, 1}, {".aaxwrapper.4.2", 2, 2, 2}};
    return {{".aaxwrapper.1.1", 1, 1, 0}, {".aaxwrapper.2.2", 2, 2, 0}};
}

std::string lowerProductName()
{
    std::string name = kProductName;
    // tolower is undefined for negative arguments, and plain char may be signed, so each character
    // passes through unsigned char.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

// Takes the code apart from the top byte down and accepts A to Z and 2 to 7. A zero byte fails
// too, so a code of fewer than four letters is refused.
bool isBase32Code(Steinberg::uint32 code)
{
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((code >> shift) & 0xFF);
        if (!((c >= 'A' && c <= 'Z') || (c >= '2' && c <= '7')))
            return false;
    }
    return true;
}
} // namespace

TEST(AaxDescription, DescribesTheProduct)
{
    const AAX_Effect_Desc* description = AAXWrapper_GetDescription();
    ASSERT_NE(description, nullptr);
    EXPECT_STREQ(description->mManufacturer, "Orvale");
    EXPECT_STREQ(description->mProduct, kProductName);
    EXPECT_EQ(description->mManufacturerID, 'Oske');
    EXPECT_EQ(description->mProductID, kVst2UniqueId);
    EXPECT_STREQ(description->mCategory, kSubCategories);
    EXPECT_EQ(description->mVersion, 1);
    EXPECT_STREQ(description->mPageFile, "pagetables.xml");
    // The class id is compared as raw bytes, tying the AAX description to the same VST 3 class.
    Steinberg::TUID classId;
    kPluginClassId.toTUID(classId);
    EXPECT_EQ(std::memcmp(description->mVST3PluginID, classId, sizeof(classId)), 0);
}

TEST(AaxDescription, OneRecordPerAcceptedLayoutWithTheSidechainFormFirst)
{
    const AAX_Effect_Desc* description = AAXWrapper_GetDescription();
    ASSERT_NE(description, nullptr);
    const std::vector<ExpectedRecord> expected = expectedRecords();
    const std::string prefix = std::string(kAaxEffectIdPrefix) + "." + lowerProductName();
    for (size_t i = 0; i < expected.size(); ++i) {
        const AAX_Plugin_Desc& record = description->mPluginDesc[i];
        // A list that ends too early stops here, before strlen and the string constructor would
        // read through a null pointer.
        ASSERT_NE(record.mEffectID, nullptr) << i;
        EXPECT_EQ(std::string(record.mEffectID), prefix + expected[i].suffix);
        // The effect id keeps the space of the product name, and there must be exactly one.
        EXPECT_EQ(std::count(record.mEffectID, record.mEffectID + std::strlen(record.mEffectID), ' '), 1);
        EXPECT_STREQ(record.mName, kProductName);
        EXPECT_EQ(record.mInputChannels, expected[i].inputs);
        EXPECT_EQ(record.mOutputChannels, expected[i].outputs);
        EXPECT_EQ(record.mSideChainInputChannels, expected[i].sidechain);
        // Both codes hash the same effect id with different endings, which is what keeps the two
        // plug-in ids of a record apart.
        EXPECT_EQ(record.mPlugInIDNative, makeAaxPluginId(std::string(record.mEffectID) + ".aaxnative"));
        EXPECT_EQ(record.mPlugInIDAudioSuite, makeAaxPluginId(std::string(record.mEffectID) + ".aaxaudiosuite"));
        EXPECT_TRUE(isBase32Code(record.mPlugInIDNative));
        EXPECT_TRUE(isBase32Code(record.mPlugInIDAudioSuite));
        EXPECT_NE(record.mPlugInIDNative, record.mPlugInIDAudioSuite);
        EXPECT_EQ(record.mMeters, kMeterList);
        EXPECT_EQ(record.mMIDIports, nullptr);
        EXPECT_EQ(record.mAuxOutputChannels, nullptr);
        EXPECT_EQ(record.mLatency, 0);
    }
    // The entry after the last expected one must be the end mark; a surplus record would fail
    // here.
    EXPECT_EQ(description->mPluginDesc[expected.size()].mEffectID, nullptr);
}

TEST(AaxDescription, TwoCallsGiveTheSameRecords)
{
    const AAX_Effect_Desc* first = AAXWrapper_GetDescription();
    ASSERT_NE(first, nullptr);
    // Both calls return the same address, so the values of the first call are copied. Comparing
    // the two pointers' records directly would compare each record with itself.
    std::vector<std::string> ids;
    std::vector<Steinberg::uint32> codes;
    for (const AAX_Plugin_Desc* record = first->mPluginDesc; record->mEffectID; ++record) {
        ids.emplace_back(record->mEffectID);
        codes.push_back(record->mPlugInIDNative);
    }
    const AAX_Effect_Desc* second = AAXWrapper_GetDescription();
    EXPECT_EQ(second, first);
    size_t i = 0;
    for (const AAX_Plugin_Desc* record = second->mPluginDesc; record->mEffectID; ++record, ++i) {
        // Stops before the saved lists are read past their end if the second call gives more
        // records.
        ASSERT_LT(i, ids.size());
        EXPECT_EQ(record->mEffectID, ids[i]);
        EXPECT_EQ(record->mPlugInIDNative, codes[i]);
    }
    // Catches the opposite case, a second list that ends early.
    EXPECT_EQ(i, ids.size());
}

TEST(AaxDescription, PluginIdsFoldTheHashIntoFourBase32Letters)
{
    // fnv1a32("") = 0x811c9dc5: (h ^ h >> 12) & 0xFFFFF = 0x48c0c, split into the 5-bit groups
    // 9, 3, 0, 12: J D A M.
    EXPECT_EQ(makeAaxPluginId(""), Steinberg::uint32('JDAM'));
    // The last text holds bytes above 127, which are negative where char is signed; the result
    // must still be four valid letters.
    for (const char* text : {"a", "com.orvale.oskel vantor.aaxwrapper.2.1.aaxnative", "\xC3\xA9"})
        EXPECT_TRUE(isBase32Code(makeAaxPluginId(text))) << text;
}

TEST(AaxDescription, ProbeCallbackAnswersOnlyTheVersion)
{
    // Opcode 1 is the version question. The other opcodes tried here, 33 and 0, get 0.
    EXPECT_EQ(aaxProbeHostCallback(nullptr, 1, 0, 0, nullptr, 0.f), 2400);
    EXPECT_EQ(aaxProbeHostCallback(nullptr, 33, 0, 0, nullptr, 0.f), 0);
    EXPECT_EQ(aaxProbeHostCallback(nullptr, 0, 0, 0, nullptr, 0.f), 0);
}

#ifdef _WIN32
// The probe's wrapper undoes one module start-up when it is deleted; the call must leave the COM
// initialisation of the host's thread as it found it.
TEST(AaxDescription, LeavesTheCallersComInitialisationInPlace)
{
    ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr)));
    // Two calls in a row, so that an imbalance of one per call would add up.
    ASSERT_NE(AAXWrapper_GetDescription(), nullptr);
    ASSERT_NE(AAXWrapper_GetDescription(), nullptr);
    // COM counts initialisations per thread. S_FALSE means the thread was still initialised,
    // whereas S_OK would mean the count had dropped to zero in between.
    const HRESULT again = CoInitialize(nullptr);
    EXPECT_EQ(again, S_FALSE) << "COM was uninitialised on this thread";
    // S_FALSE is a success as well and adds to the count, so it needs its own CoUninitialize
    // besides the one for the first call.
    if (SUCCEEDED(again))
        CoUninitialize();
    CoUninitialize();
}
#endif
