/*
 * Adds the later VST 2.4 opcodes on top of the basic dispatcher. The override is tried first for
 * each host call, checks pointers and indexes where a handler needs them, and turns boolean
 * answers into 1 or 0; opcodes it does not know go on to AudioEffect. Most handlers have defaults
 * that decline, so a plug-in overrides just what it supports.
 */
#include "sdk/vst2/AudioEffectX.h"

#include <cstring>

namespace {
constexpr VstInt32 kVstVersion = 2400;
}

VstIntPtr AudioEffectX::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    char* text = static_cast<char*>(ptr);
    switch (opcode) {
    case effCanBeAutomated: return isParameterIndex(index) && canParameterBeAutomated(index) ? 1 : 0;
    case effString2Parameter: return text && isParameterIndex(index) && string2parameter(index, text) ? 1 : 0;
    case effGetProgramNameIndexed:
        // The program number comes in `index` and is checked against numPrograms; `value` is
        // handed on unchecked as the first argument.
        return text && index >= 0 && index < numPrograms &&
                       getProgramNameIndexed(static_cast<VstInt32>(value), index, text)
                   ? 1
                   : 0;
    case effGetPlugCategory: return getPlugCategory();
    case effSetSpeakerArrangement:
    case effGetSpeakerArrangement: return dispatchArrangement(opcode, value, ptr);
    case effSetBypass: return setBypass(value != 0) ? 1 : 0;
    case effGetEffectName: return text && getEffectName(text) ? 1 : 0;
    case effGetVendorString: return text && getVendorString(text) ? 1 : 0;
    case effGetProductString: return text && getProductString(text) ? 1 : 0;
    case effGetVendorVersion: return getVendorVersion();
    // The answer is passed on as a number, not reduced to 1 or 0, so that -1 for "cannot" stays
    // distinct from 0 for "does not know".
    case effCanDo: return text ? canDo(text) : 0;
    case effGetTailSize: return getGetTailSize();
    case effGetVstVersion: return kVstVersion;
    case effStartProcess: return startProcess();
    case effStopProcess: return stopProcess();
    case effSetProcessPrecision: return setProcessPrecision(static_cast<VstInt32>(value)) ? 1 : 0;
    // The qualified call is needed: an unqualified one would be virtual and enter this override
    // again without end.
    default: return AudioEffect::dispatcher(opcode, index, value, ptr, opt);
    }
}

// effSetSpeakerArrangement passes the input layout in `value` and the output layout in `ptr`;
// effGetSpeakerArrangement passes where to store the two pointers the same way.
VstIntPtr AudioEffectX::dispatchArrangement(VstInt32 opcode, VstIntPtr value, void* ptr)
{
    // Both layouts are required, so one missing pointer refuses the request before either is used.
    if (!value || !ptr)
        return 0;
    if (opcode == effSetSpeakerArrangement)
        return setSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement*>(value),
                                     static_cast<VstSpeakerArrangement*>(ptr))
                   ? 1
                   : 0;
    return getSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement**>(value),
                                 static_cast<VstSpeakerArrangement**>(ptr))
               ? 1
               : 0;
}

bool AudioEffectX::getSpeakerArrangement(VstSpeakerArrangement** input, VstSpeakerArrangement** output)
{
    *input = nullptr;
    *output = nullptr;
    return false;
}

bool AudioEffectX::getHostProductString(char* text)
{
    // Clearing first leaves an empty string when the host writes nothing, and ends a shorter name
    // that the host did not terminate.
    std::memset(text, 0, kVstMaxProductStrLen);
    return callHost(audioMasterGetProductString, 0, 0, text) != 0;
}
