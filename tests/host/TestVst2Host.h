#pragma once

#include "sdk/vst2/AEffect.h"

#include <string>
#include <vector>

namespace TarnTest {

// The VST2 host side of the test host: one process-wide host callback that answers like a host
// and records what the effects asked, and the lookup of a module's VSTPluginMain.
class TestVst2Host
{
public:
    using EntryProc = AEffect* (*)(audioMasterCallback);

    // The state behind the callback; reset by every test that uses it.
    static TestVst2Host& instance();
    // The host callback to hand to an entry point.
    static VstIntPtr callback(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    // The VSTPluginMain of a loaded module (native handle), or null.
    static EntryProc findEntry(void* moduleHandle);

    // Forgets the recorded calls and answers 2400 to audioMasterVersion again.
    void reset();
    // How many calls with this opcode arrived.
    int count(VstInt32 opcode) const;

    // The answer to audioMasterVersion.
    VstIntPtr versionAnswer {2400};
    // The product name given to audioMasterGetProductString.
    std::string productName {"Oskel VST2 Test Host"};
    // Every opcode received, in order.
    std::vector<VstInt32> opcodes;
    // Parameter index and value of every audioMasterAutomate.
    std::vector<std::pair<VstInt32, float>> automations;
};

} // namespace TarnTest
