#pragma once

#include "sdk/vst2/AEffect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace TarnTest {

// A VST2 effect as a host holds it: calls through the AEffect record only, and closes the
// effect (effClose, which deletes it) when destroyed.
class TestVst2Effect
{
public:
    explicit TestVst2Effect(AEffect* effect) : effect(effect) {}
    ~TestVst2Effect() { close(); }
    TestVst2Effect(const TestVst2Effect&) = delete;
    TestVst2Effect& operator=(const TestVst2Effect&) = delete;

    AEffect* get() const { return effect; }
    VstIntPtr dispatch(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.f);
    // effClose; nothing when already closed.
    void close();

    // Texts asked through the dispatcher, into buffers larger than any limit.
    std::string programName();
    std::string programNameIndexed(VstInt32 index);
    std::string parameterText(VstInt32 opcode, VstInt32 index);
    std::string stringOf(VstInt32 opcode);
    // The chunk bytes, empty when the effect gives none.
    std::vector<uint8_t> chunk();
    VstIntPtr setChunk(std::vector<uint8_t> bytes);
    // effSetSpeakerArrangement with layouts of these types and channel counts.
    bool setSpeakerArrangement(VstInt32 inputType, VstInt32 inputs, VstInt32 outputType, VstInt32 outputs);

private:
    AEffect* effect;
};

} // namespace TarnTest
