// libFuzzer target: the product through its VST2 entry, driven only through the AEffect record.
// The input is decoded into a sequence of host calls: program and bank chunks of any bytes (raw,
// or behind a header whose sizes fit), effSetProgram and effSetProgramName with any value and
// text, setParameter with any index and any float (NaN and infinities included), effCanDo with
// any text, the parameter and program texts of any index, and processed blocks. Afterwards the
// chunk must load again and give the same bytes, every parameter must read inside 0..1, the
// output of finite input must be finite, and the effect, kept for the next input, must load its
// initial chunk back to the same bytes.
#include "tests/fuzz/FuzzEffect.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

extern "C" AEffect* VSTPluginMain(audioMasterCallback audioMaster);

using namespace TarnTest;

namespace {

constexpr VstInt32 kBlock = 512;
constexpr size_t kMaxCalls = 48;
constexpr size_t kMaxChunk = 8192;
constexpr size_t kMaxText = 96;
// Larger than any text limit of the ABI, so that an overlong text is a fault of the effect only
// when it passes this.
constexpr size_t kTextBuffer = 256;

enum Call
{
    kChunk,
    kRawChunk,
    kProgram,
    kProgramName,
    kParameter,
    kCanDo,
    kParameterText,
    kProgramNameIndexed,
    kBlockCall,
    kCallCount
};

// A chunk as the wrapper writes it: the component part's size and an empty controller part's
// size (little-endian 64-bit words) ahead of the component bytes.
std::vector<uint8_t> withHeader(const std::vector<uint8_t>& component)
{
    std::vector<uint8_t> chunk(16, 0);
    uint64_t size = component.size();
    for (size_t byte = 0; byte < 8; ++byte)
        chunk[byte] = static_cast<uint8_t>(size >> (8 * byte));
    chunk.insert(chunk.end(), component.begin(), component.end());
    return chunk;
}

void setChunk(TestVst2Effect& effect, std::vector<uint8_t> bytes, bool isPreset)
{
    // A host never hands a chunk of no bytes; a null pointer with a size is its own call.
    effect.dispatch(effSetChunk, isPreset ? 1 : 0, static_cast<VstIntPtr>(bytes.size()),
                    bytes.empty() ? nullptr : bytes.data());
}

VstInt32 anyIndex(FuzzedDataProvider& input, VstInt32 count)
{
    if (input.ConsumeBool())
        return input.ConsumeIntegralInRange<VstInt32>(-2, count + 2);
    return input.ConsumeIntegral<VstInt32>();
}

float anyFloat(FuzzedDataProvider& input)
{
    const uint32_t bits = input.ConsumeIntegral<uint32_t>();
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void askText(TestVst2Effect& effect, VstInt32 opcode, VstInt32 index, VstIntPtr value = 0)
{
    std::vector<char> text(kTextBuffer, 0);
    effect.dispatch(opcode, index, value, text.data());
    require(std::memchr(text.data(), 0, text.size()) != nullptr, "a text is terminated");
}

void processBlock(TestVst2Effect& effect, FuzzedDataProvider& input)
{
    AEffect* aeffect = effect.get();
    const VstInt32 frames = input.ConsumeIntegralInRange<VstInt32>(0, kBlock);
    const float level = input.ConsumeFloatingPointInRange<float>(-4.f, 4.f);
    std::vector<std::vector<float>> inputs(size_t(aeffect->numInputs), std::vector<float>(kBlock));
    std::vector<std::vector<float>> outputs(size_t(aeffect->numOutputs), std::vector<float>(kBlock));
    std::vector<float*> inputPointers;
    std::vector<float*> outputPointers;
    for (size_t channel = 0; channel < inputs.size(); ++channel) {
        for (VstInt32 index = 0; index < kBlock; ++index)
            inputs[channel][size_t(index)] = level * float(std::sin(0.03 * double(index) * double(channel + 1)));
        inputPointers.push_back(inputs[channel].data());
    }
    for (auto& channel : outputs)
        outputPointers.push_back(channel.data());
    aeffect->processReplacing(aeffect, inputPointers.data(), outputPointers.data(), frames);
    for (const auto& channel : outputs)
        for (VstInt32 index = 0; index < frames; ++index)
            require(std::isfinite(channel[size_t(index)]), "the output is finite");
}

void hostCall(TestVst2Effect& effect, FuzzedDataProvider& input)
{
    AEffect* aeffect = effect.get();
    switch (input.ConsumeIntegralInRange<int>(0, kCallCount - 1)) {
    case kChunk:
    case kRawChunk: {
        const bool wrapped = input.ConsumeBool();
        const bool isPreset = input.ConsumeBool();
        std::vector<uint8_t> bytes = input.ConsumeBytes<uint8_t>(input.ConsumeIntegralInRange<size_t>(0, kMaxChunk));
        setChunk(effect, wrapped ? withHeader(bytes) : bytes, isPreset);
        break;
    }
    case kProgram: effect.dispatch(effSetProgram, 0, anyIndex(input, aeffect->numPrograms)); break;
    case kProgramName: {
        std::string name = input.ConsumeRandomLengthString(kMaxText);
        effect.dispatch(effSetProgramName, 0, 0, name.data());
        break;
    }
    case kParameter: {
        const VstInt32 index = anyIndex(input, aeffect->numParams);
        aeffect->setParameter(aeffect, index, anyFloat(input));
        break;
    }
    case kCanDo: {
        std::string text = input.ConsumeRandomLengthString(kMaxText);
        effect.dispatch(effCanDo, 0, 0, text.data());
        break;
    }
    case kParameterText: {
        static const VstInt32 opcodes[] = {effGetParamDisplay, effGetParamLabel, effGetParamName};
        const VstInt32 opcode = opcodes[input.ConsumeIntegralInRange<size_t>(0, 2)];
        askText(effect, opcode, anyIndex(input, aeffect->numParams));
        break;
    }
    case kProgramNameIndexed:
        askText(effect, effGetProgramNameIndexed, anyIndex(input, aeffect->numPrograms), -1);
        break;
    case kBlockCall: processBlock(effect, input); break;
    }
}

void requireSoundEffect(TestVst2Effect& effect)
{
    AEffect* aeffect = effect.get();
    for (VstInt32 index = 0; index < aeffect->numParams; ++index) {
        const float value = aeffect->getParameter(aeffect, index);
        require(value >= 0.f && value <= 1.f, "every parameter reads inside 0..1");
    }
    for (const bool isPreset : {false, true}) {
        const std::vector<uint8_t> saved = effect.chunk();
        setChunk(effect, saved, isPreset);
        requireSameBytes(effect.chunk(), saved, "a chunk loads to the same chunk");
    }
}

// The effect opened once through the VST2 entry and set up as a host does, with the chunk and
// program it had then; restore() brings it back to them at the end of every input.
class Vst2Host
{
public:
    Vst2Host() : effect(VSTPluginMain(&TestVst2Host::callback))
    {
        require(effect.get() != nullptr, "the VST2 entry gives an effect");
        effect.dispatch(effOpen);
        effect.dispatch(effSetSampleRate, 0, 0, nullptr, 48000.f);
        effect.dispatch(effSetBlockSize, 0, kBlock);
        initialChunk = effect.chunk();
        initialProgram = static_cast<VstInt32>(effect.dispatch(effGetProgram));
    }

    TestVst2Effect& get() { return effect; }

    // The program first, since selecting one loads its values; the chunk then sets every value.
    void restore()
    {
        effect.dispatch(effSetProgram, 0, initialProgram);
        setChunk(effect, initialChunk, false);
        requireSameBytes(effect.chunk(), initialChunk, "the initial chunk loads to the same chunk");
        TestVst2Host::instance().reset();
    }

private:
    TestVst2Effect effect;
    std::vector<uint8_t> initialChunk;
    VstInt32 initialProgram {0};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Vst2Host host;
    TestVst2Effect& effect = host.get();
    effect.dispatch(effMainsChanged, 0, 1);

    FuzzedDataProvider input(data, size);
    for (size_t call = 0; call < kMaxCalls && input.remaining_bytes() > 0; ++call)
        hostCall(effect, input);
    requireSoundEffect(effect);
    effect.dispatch(effMainsChanged, 0, 0);
    host.restore();
    return 0;
}
