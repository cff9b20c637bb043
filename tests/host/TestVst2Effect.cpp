/*
 * Turns typed calls into dispatcher calls with their opcode and argument slots. The helpers go
 * through dispatch, which answers 0 once the effect is closed, so texts then come back empty and
 * chunk returns no bytes. Results are copied before a helper returns.
 */
#include "tests/host/TestVst2Effect.h"

namespace TarnTest {

namespace {
constexpr size_t kTextBuffer = 512;
}

VstIntPtr TestVst2Effect::dispatch(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    return effect ? effect->dispatcher(effect, opcode, index, value, ptr, opt) : 0;
}

void TestVst2Effect::close()
{
    if (effect)
        effect->dispatcher(effect, effClose, 0, 0, nullptr, 0.f);
    // Clearing the pointer keeps the destructor from sending effClose a second time after an
    // explicit close.
    effect = nullptr;
}

std::string TestVst2Effect::programName()
{
    // Zeroed, so an effect that writes nothing gives an empty string.
    char text[kTextBuffer] = {};
    dispatch(effGetProgramName, 0, 0, text);
    return text;
}

std::string TestVst2Effect::programNameIndexed(VstInt32 index)
{
    char text[kTextBuffer] = {};
    dispatch(effGetProgramNameIndexed, index, -1, text);
    return text;
}

std::string TestVst2Effect::parameterText(VstInt32 opcode, VstInt32 index)
{
    char text[kTextBuffer] = {};
    dispatch(opcode, index, 0, text);
    return text;
}

std::string TestVst2Effect::stringOf(VstInt32 opcode)
{
    char text[kTextBuffer] = {};
    dispatch(opcode, 0, 0, text);
    return text;
}

std::vector<uint8_t> TestVst2Effect::chunk()
{
    void* data = nullptr;
    // The effect stores the address of its bytes in `data` and returns their number.
    const VstIntPtr size = dispatch(effGetChunk, 0, 0, &data);
    if (size <= 0 || !data)
        return {};
    const auto* bytes = static_cast<const uint8_t*>(data);
    return std::vector<uint8_t>(bytes, bytes + size);
}

VstIntPtr TestVst2Effect::setChunk(std::vector<uint8_t> bytes)
{
    return dispatch(effSetChunk, 0, static_cast<VstIntPtr>(bytes.size()), bytes.data());
}

bool TestVst2Effect::setSpeakerArrangement(VstInt32 inputType, VstInt32 inputs, VstInt32 outputType, VstInt32 outputs)
{
    VstSpeakerArrangement input {};
    VstSpeakerArrangement output {};
    input.type = inputType;
    input.numChannels = inputs;
    output.type = outputType;
    output.numChannels = outputs;
    // The input layout travels as an integer and the output layout as a pointer; both are locals,
    // valid only during this call.
    return dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<VstIntPtr>(&input), &output) != 0;
}

} // namespace TarnTest
