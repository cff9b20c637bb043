/*
 * Builds the static table that tells the AAX wrapper which channel layouts the product offers.
 * AAXWrapper_GetDescription opens a temporary VST2 instance, offers it speaker arrangements
 * through accepts, and lets fillRecord turn each layout it keeps into a record with its own
 * identifiers. describeProduct then fills in the product-wide fields and links the record table.
 * The result points to static storage, so it stays valid after the probe is gone, but the next
 * call writes over it.
 */
#include "core/entry/AaxDescription.h"

#include "core/entry/PluginClassId.h"
#include "core/entry/ProductContract.h"
#include "core/platform/IUtils.h"

#include "sdk/aax/aaxwrapper_description.h"
#include "sdk/vst2/AudioEffectX.h"
#include "sdk/vst3/ModuleEntry.h"

#include <cctype>
#include <cstring>
#include <memory>

namespace TarnLib {

const char* const kAaxEffectIdPrefix = "com.orvale";

const VstInt32 kSpeakerArrangementByChannels[7] = {kSpeakerArrEmpty,   kSpeakerArrMono,    kSpeakerArrStereo,
                                                   kSpeakerArr30Music, kSpeakerArr40Music, kSpeakerArr50,
                                                   kSpeakerArr51};

namespace {
constexpr int kMaxChannels = 6;
// One record for each pair of input and output counts, 6 times 6 or 36. The table has one entry
// more, which stays zeroed behind the last possible record.
constexpr int kMaxRecords = kMaxChannels * kMaxChannels;
constexpr size_t kEffectIdSize = 64;

// The description handed to the AAX wrapper; rebuilt by every AAXWrapper_GetDescription call.
AAX_Plugin_Desc pluginRecords[kMaxRecords + 1] = {};
// The records keep bare pointers into this array, so the texts need static storage and cannot be
// locals of fillRecord.
char effectIds[kMaxRecords][kEffectIdSize] = {};
AAX_Effect_Desc effectDescription = {};

std::string lowerCase(const char* text)
{
    std::string result = text;
    // The cast to unsigned char matters because std::tolower is undefined for the negative values
    // a plain char can hold.
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

// The channel count is used directly as the index into a seven-entry table, so it must lie between
// 0 and 6.
VstSpeakerArrangement layoutOf(int channels)
{
    VstSpeakerArrangement layout {};
    layout.type = kSpeakerArrangementByChannels[channels];
    layout.numChannels = channels;
    return layout;
}

bool accepts(AudioEffectX& probe, int inputs, int outputs)
{
    VstSpeakerArrangement input = layoutOf(inputs);
    VstSpeakerArrangement output = layoutOf(outputs);
    return probe.setSpeakerArrangement(&input, &output);
}

// Record `index` for `inputs` and `outputs` channels; a sidechain form carries half its inputs as
// sidechain channels.
void fillRecord(int index, const std::string& lowerName, int inputs, int outputs, bool sidechainForm)
{
    const std::string effectId = std::string(kAaxEffectIdPrefix) + "." + lowerName + ".aaxwrapper." +
                                 std::to_string(inputs) + "." + std::to_string(outputs);
    std::strncpy(effectIds[index], effectId.c_str(), kEffectIdSize - 1);
    effectIds[index][kEffectIdSize - 1] = 0;
    AAX_Plugin_Desc& record = pluginRecords[index];
    record.mEffectID = effectIds[index];
    record.mName = kProductName;
    // Both identifiers are hashed from the stored text, after any cut to 63 characters; the two
    // suffixes give them different input.
    record.mPlugInIDNative = makeAaxPluginId(effectIds[index] + std::string(".aaxnative"));
    record.mPlugInIDAudioSuite = makeAaxPluginId(effectIds[index] + std::string(".aaxaudiosuite"));
    // With 4 inputs and 2 outputs, a sidechain form reports 2 main and 2 sidechain channels, while
    // its effect identifier still ends in 4.2.
    record.mInputChannels = sidechainForm ? inputs / 2 : inputs;
    record.mOutputChannels = outputs;
    record.mSideChainInputChannels = sidechainForm ? inputs / 2 : 0;
    record.mMIDIports = nullptr;
    record.mAuxOutputChannels = nullptr;
    record.mMeters = kMeterList;
    record.mLatency = 0;
}

void describeProduct()
{
    effectDescription.mManufacturer = kVendorName;
    effectDescription.mProduct = kProductName;
    effectDescription.mManufacturerID = kAaxManufacturerId;
    effectDescription.mProductID = kVst2UniqueId;
    effectDescription.mCategory = kSubCategories;
    effectDescription.mVersion = 1;
    effectDescription.mPageFile = "pagetables.xml";
    effectDescription.mPluginDesc = pluginRecords;
    kPluginClassId.toTUID(effectDescription.mVST3PluginID);
}
} // namespace

Steinberg::uint32 makeAaxPluginId(const std::string& text)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    const Steinberg::uint32 hash = fnv1a32(text);
    // The shift brings the top 12 bits of the hash down into the 20 bits that are kept, so they
    // still influence the code.
    const Steinberg::uint32 bits = (hash ^ (hash >> 12)) & 0xFFFFFu;
    Steinberg::uint32 code = 0;
    // Takes five bits at a time from the top, and the first letter ends up in the highest byte:
    // bits of 1 give AAAB, or 0x41414142.
    for (int shift = 15; shift >= 0; shift -= 5)
        code = code << 8 | static_cast<unsigned char>(kAlphabet[(bits >> shift) & 31u]);
    return code;
}

VstIntPtr aaxProbeHostCallback(AEffect*, VstInt32 opcode, VstInt32, VstIntPtr, void*, float)
{
    return opcode == audioMasterVersion ? 2400 : 0;
}

} // namespace TarnLib

// Probes a temporary VST2-wrapped instance with 1 to 6 input and output channels and describes
// every accepted layout; where the instance takes twice the outputs' channels as input, the
// sidechain form replaces the plain one.
AAX_Effect_Desc* AAXWrapper_GetDescription()
{
    using namespace TarnLib;
    // Deleting the probe's wrapper undoes one module start-up (COM initialisation); start the
    // module for it, so that the caller's own initialisation of this thread survives.
    if (!InitModule())
        return nullptr;
    std::unique_ptr<AudioEffectX> probe(static_cast<AudioEffectX*>(createEffectInstance(&aaxProbeHostCallback)));
    if (!probe)
        return nullptr;
    const std::string lowerName = lowerCase(kProductName);
    probe->open();
    // Asked before the loop, because the loop reaches the plain 1 to 1 and 2 to 2 pairs before the
    // 2 to 1 and 4 to 2 pairs that replace them.
    const bool sidechain21 = accepts(*probe, 2, 1);
    const bool sidechain42 = accepts(*probe, 4, 2);
    int records = 0;
    for (int inputs = 1; inputs <= kMaxChannels; ++inputs) {
        for (int outputs = 1; outputs <= kMaxChannels; ++outputs) {
            if (!accepts(*probe, inputs, outputs))
                continue;
            if ((sidechain21 && inputs == 1 && outputs == 1) || (sidechain42 && inputs == 2 && outputs == 2))
                continue;
            const bool sidechainForm = (inputs == 2 && outputs == 1) || (inputs == 4 && outputs == 2);
            // The count grows only for layouts that are kept, so the records lie without gaps at
            // the start of the table.
            fillRecord(records++, lowerName, inputs, outputs, sidechainForm);
        }
    }
    probe->close();
    describeProduct();
    return &effectDescription;
}
