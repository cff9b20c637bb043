/*
 * Drives the test product as a VST2 host does: the entry point returns an effect record, and the
 * tests send it opcodes or call its function pointers. Most tests start with openEffect, which
 * resets the shared TestVst2Host, so the host's counters cover only what follows. A change made by
 * the host shows at once in what the wrapper reports, but may reach the effect inside only on the
 * wrapper's timer; the tests then call onTimer themselves. Chunks are checked byte by byte, as
 * sizes followed by the VST3 states.
 */
#include "sdk/vst2/AEffEditor.h"
#include "sdk/vst2/Vst2Wrapper.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"
#include "tests/testproduct/TestFxEffect.h"
#include "tests/support/BigEndian.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace Steinberg;
using TarnTest::bigEndian32;
using TarnTest::TestVst2Effect;
using TarnTest::TestVst2Host;

// The second name of the entry point, declared here because the test calls it directly; it has to
// behave as VSTPluginMain does.
extern "C" AEffect* MAIN(audioMasterCallback audioMaster);

namespace {
// The test product's VST2 parameters: 'MByp', 'Prog' and the meter are not among them.
constexpr VstInt32 kBankIndex = 0;
constexpr VstInt32 kGainIndex = 1;
constexpr VstInt32 kModeIndex = 2;

// Gives back an object even if the entry point returned no effect, so callers check get() before
// they use the record. effOpen is sent only to an effect that exists.
std::unique_ptr<TestVst2Effect> openEffect()
{
    TestVst2Host::instance().reset();
    AEffect* effect = VSTPluginMain(&TestVst2Host::callback);
    auto opened = std::make_unique<TestVst2Effect>(effect);
    if (effect)
        opened->dispatch(effOpen);
    return opened;
}

Vst::Vst2Wrapper* wrapperOf(const TestVst2Effect& effect)
{
    // `object` is a void pointer that holds an AudioEffect, so it has to be cast back to exactly
    // that type before dynamic_cast can find the wrapper. The result is null for an effect of
    // another class.
    return dynamic_cast<Vst::Vst2Wrapper*>(static_cast<AudioEffect*>(effect.get()->object));
}

// Windows hosts dispatch messages, so the wrapper's timer hands host changes over; VST2 hosts on
// Linux offer no run loop, so there the wrapper hands them over at once.
#ifdef _WIN32
constexpr bool kChangesWaitForTheTimer = true;
#else
constexpr bool kChangesWaitForTheTimer = false;
#endif

float gainOf(TestVst2Effect& effect)
{
    return effect.get()->getParameter(effect.get(), kGainIndex);
}

// Goes from the highest byte down, so the byte at `offset` ends up lowest: 2C 01 and six zeros
// give 0x012C, which is 300. The chunk's two sizes are stored this way, while the states behind
// them are big-endian. Eight bytes must be present from `offset` on.
uint64_t littleEndian64(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[offset + size_t(i)];
    return value;
}

} // namespace

TEST(Vst2Entry, HostWithoutVersionGetsNoEffect)
{
    TestVst2Host& host = TestVst2Host::instance();
    host.reset();
    host.versionAnswer = 0;
    EXPECT_EQ(VSTPluginMain(&TestVst2Host::callback), nullptr);
    EXPECT_EQ(MAIN(&TestVst2Host::callback), nullptr);
    // One version question for each of the two entry names and nothing else: both give up as soon
    // as the host answers 0. The call with no callback comes after this check.
    EXPECT_EQ(host.opcodes, (std::vector<VstInt32> {audioMasterVersion, audioMasterVersion}));
    EXPECT_EQ(VSTPluginMain(nullptr), nullptr);
}

// Compares the record's fields and the describing opcodes with the test product. The flags are
// compared as a whole, so an additional capability fails the test as well as a missing one.
TEST(Vst2Entry, DescribesTheProductThroughTheRecord)
{
    auto effect = openEffect();
    AEffect* record = effect->get();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->magic, kEffectMagic);
    EXPECT_EQ(record->uniqueID, 'OsTx');
    EXPECT_EQ(record->numPrograms, 5);
    EXPECT_EQ(record->numParams, 3);
    EXPECT_EQ(record->numInputs, 2);
    EXPECT_EQ(record->numOutputs, 2);
    EXPECT_EQ(record->flags,
              effFlagsHasEditor | effFlagsCanReplacing | effFlagsProgramChunks | effFlagsCanDoubleReplacing);
    EXPECT_EQ(effect->stringOf(effGetEffectName), "OSKEL TESTFX");
    EXPECT_EQ(effect->stringOf(effGetProductString), "OSKEL TESTFX");
    EXPECT_EQ(effect->stringOf(effGetVendorString), "Orvale");
    EXPECT_EQ(effect->dispatch(effGetVendorVersion), 100);
    EXPECT_EQ(effect->dispatch(effGetPlugCategory), kPlugCategMastering);
    EXPECT_EQ(effect->dispatch(effGetVstVersion), 2400);
    char bypass[] = "bypass";
    char midi[] = "receiveVstMidiEvent";
    // effCanDo answers 1 for yes and -1 for a definite no.
    EXPECT_EQ(effect->dispatch(effCanDo, 0, 0, bypass), 1);
    EXPECT_EQ(effect->dispatch(effCanDo, 0, 0, midi), -1);

    const char* const names[] = {"Bank", "Gain", "Mode"};
    for (VstInt32 i = 0; i < 3; ++i)
        EXPECT_EQ(effect->parameterText(effGetParamName, i), names[i]);
    EXPECT_EQ(effect->parameterText(effGetParamLabel, kGainIndex), "dB");
    // The indices just beyond either end of the three parameters give an empty name.
    EXPECT_EQ(effect->parameterText(effGetParamName, 3), "");
    EXPECT_EQ(effect->parameterText(effGetParamName, -1), "");
}

// Uses the wrapper of one effect as the host context of a second, separately created instance,
// which must work out from that context alone that it runs under VST2.
TEST(Vst2Entry, InstanceInsideTheWrapperSeesTheVst2Wrapper)
{
    auto effect = openEffect();
    ASSERT_NE(effect->get(), nullptr);
    auto* context = static_cast<Vst::IHostApplication*>(wrapperOf(*effect));
    auto* product = new TarnTest::TestFxEffect();
    ASSERT_EQ(product->initialize(context), kResultOk);
    EXPECT_EQ(product->getWrapperType(), TarnLib::kVst2);
    // terminate answers the initialize above; release then drops the reference that came with new.
    product->terminate();
    product->release();
}

TEST(Vst2Entry, ProgramListNamesTheFactoryPresets)
{
    auto effect = openEffect();
    const char* const names[] = {"01 Default", "02 Warm Lift", "03 Hot Drive", "04 Quiet Pad", "05 Bank Tour"};
    for (VstInt32 i = 0; i < 5; ++i)
        EXPECT_EQ(effect->programNameIndexed(i), names[i]);
    EXPECT_EQ(effect->programName(), "01 Default");
    EXPECT_EQ(effect->programNameIndexed(5), "");
    // An index below the list is refused with 0. No buffer is passed, so the refusal has to come
    // before any text is written.
    EXPECT_EQ(effect->dispatch(effGetProgramNameIndexed, -1, 0, nullptr), 0);
}

// Programs count from 0, so program 2 is "03 Hot Drive". The program number and name change at
// once, whereas the gain stays at the default 0.5 until the change is handed over.
TEST(Vst2Entry, ProgramSelectionReachesTheEffectThroughTheTimerOrAtOnce)
{
    auto effect = openEffect();
    TestVst2Host& host = TestVst2Host::instance();
    effect->dispatch(effSetProgram, 0, 2);
    EXPECT_EQ(effect->dispatch(effGetProgram), 2);
    EXPECT_EQ(effect->programName(), "03 Hot Drive");
    if (kChangesWaitForTheTimer) {
        EXPECT_FLOAT_EQ(gainOf(*effect), 0.5f);
        EXPECT_EQ(host.count(audioMasterUpdateDisplay), 0);
        // Does by hand what the timer would do, so the test needs no message loop.
        wrapperOf(*effect)->onTimer(nullptr);
    }
    EXPECT_FLOAT_EQ(gainOf(*effect), 0.75f);
    EXPECT_FLOAT_EQ(effect->get()->getParameter(effect->get(), kModeIndex), 1.f);
    // Four banks lie at 0, 1/3, 2/3 and 1, so this is the second bank.
    EXPECT_FLOAT_EQ(effect->get()->getParameter(effect->get(), kBankIndex), 1.f / 3.f);
    // A program change sets several parameters but asks the host to redraw once.
    EXPECT_EQ(host.count(audioMasterUpdateDisplay), 1);

    // Programs outside the list are refused.
    effect->dispatch(effSetProgram, 0, 5);
    effect->dispatch(effSetProgram, 0, -1);
    // Neither 5 nor -1 replaces the selected program.
    EXPECT_EQ(effect->dispatch(effGetProgram), 2);
}

// The display text has to follow the host's value immediately, even while getParameter still
// returns the effect's old one. After the hand-over the text must be the same, so both ways of
// formatting agree.
TEST(Vst2Entry, ParameterChangesAreShownAtOnceAndReachTheEffectThroughTheTimerOrAtOnce)
{
    auto effect = openEffect();
    const std::string before = effect->parameterText(effGetParamDisplay, kGainIndex);
    effect->get()->setParameter(effect->get(), kGainIndex, 1.f);
    effect->get()->setParameter(effect->get(), 3, 1.f); // no such parameter: ignored
    const std::string shown = effect->parameterText(effGetParamDisplay, kGainIndex);
    EXPECT_NE(shown, before);
    if (kChangesWaitForTheTimer) {
        EXPECT_FLOAT_EQ(gainOf(*effect), 0.5f);
        wrapperOf(*effect)->onTimer(nullptr);
    }
    EXPECT_FLOAT_EQ(gainOf(*effect), 1.f);
    EXPECT_EQ(effect->parameterText(effGetParamDisplay, kGainIndex), shown);
}

// Offset 36 is made up of the two 8-byte sizes, the 16-byte header of the parameter chunk and the
// 4-byte id of the first entry. A bypass that is on reads 0x3F800000, the bits of 1.0f.
TEST(Vst2Entry, BypassReachesTheEffectThroughTheTimerOrAtOnce)
{
    // The chunk's first entry is 'MByp' with its value as single-precision bits.
    const auto bypassBits = [](TestVst2Effect& effect) { return bigEndian32(effect.chunk(), 36); };
    auto effect = openEffect();
    EXPECT_EQ(effect->dispatch(effSetBypass, 0, 1), 1);
    if (kChangesWaitForTheTimer) {
        EXPECT_EQ(bypassBits(*effect), 0u);
        wrapperOf(*effect)->onTimer(nullptr);
    }
    EXPECT_EQ(bypassBits(*effect), 0x3F800000u);
}

// The chunk is an 8-byte component size, an 8-byte controller size and then the states themselves.
// The component state thus starts at 16, its entry count is at 16 + 12 = 28 and its entries begin
// at 32.
TEST(Vst2Entry, ChunkHoldsBothStateSizesAndTheStates)
{
    auto effect = openEffect();
    effect->dispatch(effSetProgram, 0, 3);
    // Needed where changes wait for the timer; otherwise the chunk would still hold the program
    // from before.
    wrapperOf(*effect)->onTimer(nullptr);
    const std::vector<uint8_t> bytes = effect->chunk();
    ASSERT_GT(bytes.size(), 16u);
    const uint64_t componentSize = littleEndian64(bytes, 0);
    EXPECT_EQ(littleEndian64(bytes, 8), 0u); // the controller keeps no state of its own
    ASSERT_EQ(bytes.size(), 16 + componentSize);
    EXPECT_EQ(bigEndian32(bytes, 16), uint32_t('TnCk'));
    const uint32_t entries = bigEndian32(bytes, 28);
    EXPECT_EQ(entries, 6u);
    EXPECT_EQ(bigEndian32(bytes, 32), uint32_t('MByp'));
    EXPECT_EQ(bigEndian32(bytes, 40), uint32_t('Prog'));
    EXPECT_EQ(bigEndian32(bytes, 44), 3u);
    // Six entries of 8 bytes from 32 on end at 80, where the bank chunk starts.
    EXPECT_EQ(bigEndian32(bytes, 32 + 8 * entries), uint32_t('OsCk'));

    // Opening a second effect resets the host they share, but not the first effect. The gain is
    // read without a timer call, so setChunk has to take effect at once, and saving again must
    // give the same bytes.
    auto other = openEffect();
    EXPECT_EQ(other->setChunk(bytes), 1);
    EXPECT_FLOAT_EQ(gainOf(*other), 0.25f);
    EXPECT_EQ(other->chunk(), bytes);
}

TEST(Vst2Entry, ChunkWithSizesBeyondItsBytesIsRefused)
{
    auto effect = openEffect();
    std::vector<uint8_t> bytes = effect->chunk();
    ASSERT_GT(bytes.size(), 16u);
    const std::vector<uint8_t> original = bytes;
    struct Case
    {
        size_t offset;
        uint8_t value;
    };
    // Adds one to the component size, claims a controller byte that is not there, and sets the top
    // byte of either size. The last two are negative when read as signed numbers, so they would
    // slip past a plain "not larger than" comparison.
    const Case cases[] = {{0, uint8_t(bytes[0] + 1)}, {8, 1}, {7, 0x80}, {15, 0xFF}};
    for (const Case& c : cases) {
        // Starts from the intact chunk again so that only one byte is wrong at a time.
        bytes = original;
        bytes[c.offset] = c.value;
        EXPECT_EQ(effect->setChunk(bytes), 0) << c.offset;
    }
    // 15 bytes are one too few for the two sizes. After all the refusals the effect's own state
    // must be unchanged.
    EXPECT_EQ(effect->setChunk(std::vector<uint8_t>(original.begin(), original.begin() + 15)), 0);
    EXPECT_EQ(effect->chunk(), original);
}

// All cases run on one effect, so a refused arrangement must leave the last accepted one in place:
// after 1-1 is accepted, the three refusals that follow still find one input. The user-defined
// type is refused with two channels on both sides, although stereo with the same counts is
// accepted, so the type matters as well as the number.
TEST(Vst2Entry, SpeakerArrangementsGoThroughTheBusArrangements)
{
    struct Case
    {
        VstInt32 inputType, inputs, outputType, outputs;
        bool accepted;
    };
    const Case cases[] = {
        {kSpeakerArrStereo, 2, kSpeakerArrMono, 1, true},   {kSpeakerArr40Music, 4, kSpeakerArrStereo, 2, true},
        {kSpeakerArrMono, 1, kSpeakerArrMono, 1, true},     {kSpeakerArr30Music, 3, kSpeakerArrMono, 1, false},
        {kSpeakerArrMono, 1, kSpeakerArrStereo, 2, false},  {kSpeakerArrUserDefined, 2, kSpeakerArrStereo, 2, false},
        {kSpeakerArrStereo, 2, kSpeakerArrStereo, 2, true},
    };
    auto effect = openEffect();
    for (const Case& c : cases) {
        const VstInt32 inputsBefore = effect->get()->numInputs;
        EXPECT_EQ(effect->setSpeakerArrangement(c.inputType, c.inputs, c.outputType, c.outputs), c.accepted)
            << c.inputs << "-" << c.outputs;
        EXPECT_EQ(effect->get()->numInputs, c.accepted ? c.inputs : inputsBefore);
        VstSpeakerArrangement* input = nullptr;
        VstSpeakerArrangement* output = nullptr;
        // This opcode returns two pointers: the address for the input goes in the value argument
        // and the one for the output in the pointer argument.
        ASSERT_EQ(effect->dispatch(effGetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&input), &output), 1);
        EXPECT_EQ(input->numChannels, effect->get()->numInputs);
        EXPECT_EQ(output->numChannels, effect->get()->numOutputs);
    }
}

// The default gain of 0.5 normalised is unity, so the output must equal the input. Processing
// takes place between switching the mains on and off.
TEST(Vst2Entry, ProcessesThroughTheRecord)
{
    auto effect = openEffect();
    effect->dispatch(effMainsChanged, 0, 1);
    float left[4] = {0.5f, -0.25f, 0.125f, 1.f};
    float right[4] = {-1.f, 0.f, 0.75f, 0.5f};
    float outLeft[4] = {};
    float outRight[4] = {};
    float* inputs[] = {left, right};
    float* outputs[] = {outLeft, outRight};
    effect->get()->processReplacing(effect->get(), inputs, outputs, 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(outLeft[i], left[i]);
        EXPECT_FLOAT_EQ(outRight[i], right[i]);
    }
    effect->dispatch(effMainsChanged, 0, 0);
}

// The editor opcodes reach the effect's editor view: its size before it opens, and an open that
// the platform cannot do (no parent window) fails without leaving anything open.
TEST(Vst2Entry, EditorReportsItsSizeAndNeedsAParentWindow)
{
    auto effect = openEffect();
    ASSERT_NE(effect->get(), nullptr);
    // The editor fills in this pointer to its rectangle; the caller allocates nothing.
    ERect* rect = nullptr;
    ASSERT_EQ(effect->dispatch(effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->left, 0);
    EXPECT_EQ(rect->top, 0);
    EXPECT_EQ(rect->right, 400);
    EXPECT_EQ(rect->bottom, 248);
    EXPECT_EQ(effect->dispatch(effEditOpen, 0, 0, nullptr), 0);
    // Idle and close still answer 1 after the failed open, so a host that sends them regardless
    // does no harm.
    EXPECT_EQ(effect->dispatch(effEditIdle), 1);
    EXPECT_EQ(effect->dispatch(effEditClose), 1);
    EXPECT_EQ(TestVst2Host::instance().count(audioMasterSizeWindow), 0);
}
