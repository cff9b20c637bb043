/*
 * Answers the calls effects make to their host and logs them for the tests. The callback is a
 * static function, so it reaches its state through instance(), one object for the whole process.
 * Records therefore pile up from test to test until reset is called.
 */
#include "tests/host/TestVst2Host.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace TarnTest {

TestVst2Host& TestVst2Host::instance()
{
    static TestVst2Host host;
    return host;
}

VstIntPtr TestVst2Host::callback(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr, void* ptr, float opt)
{
    TestVst2Host& host = instance();
    // Logged before the switch, so opcodes that only get the default 0 are counted too.
    host.opcodes.push_back(opcode);
    switch (opcode) {
    case audioMasterVersion: return host.versionAnswer;
    case audioMasterAutomate: host.automations.emplace_back(index, opt); return 0;
    case audioMasterGetProductString:
        if (!ptr)
            return 0;
        std::strncpy(static_cast<char*>(ptr), host.productName.c_str(), kVstMaxProductStrLen - 1);
        return 1;
    default: return 0;
    }
}

TestVst2Host::EntryProc TestVst2Host::findEntry(void* moduleHandle)
{
#ifdef _WIN32
    return reinterpret_cast<EntryProc>(
        reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(moduleHandle), "VSTPluginMain")));
#else
    return reinterpret_cast<EntryProc>(dlsym(moduleHandle, "VSTPluginMain"));
#endif
}

void TestVst2Host::reset()
{
    // Must match the member's initial value; productName is not touched by a reset.
    versionAnswer = 2400;
    opcodes.clear();
    automations.clear();
}

int TestVst2Host::count(VstInt32 opcode) const
{
    return static_cast<int>(std::count(opcodes.begin(), opcodes.end(), opcode));
}

} // namespace TarnTest
