#pragma once

#include "sdk/vst2/AudioEffect.h"

// The VST 2.4 extensions of an effect: speaker arrangements, names and strings of the plug-in,
// can-do queries, sample precision, bypass, and the host notifications that go with them.
class AudioEffectX : public AudioEffect
{
public:
    using AudioEffect::AudioEffect;

    // Handles the extension opcodes and passes the others to AudioEffect.
    VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt) override;

    virtual bool getProgramNameIndexed(VstInt32, VstInt32, char*) { return false; }
    virtual bool canParameterBeAutomated(VstInt32) { return true; }
    virtual bool string2parameter(VstInt32, char*) { return false; }
    // Accepts or refuses the host's input and output layouts.
    virtual bool setSpeakerArrangement(VstSpeakerArrangement*, VstSpeakerArrangement*) { return false; }
    // The current layouts, owned by the effect.
    virtual bool getSpeakerArrangement(VstSpeakerArrangement** input, VstSpeakerArrangement** output);
    virtual bool setBypass(bool) { return false; }
    virtual bool getEffectName(char*) { return false; }
    virtual bool getVendorString(char*) { return false; }
    virtual bool getProductString(char*) { return false; }
    virtual VstInt32 getVendorVersion() { return 0; }
    virtual VstPlugCategory getPlugCategory() { return kPlugCategUnknown; }
    // 1: can do, -1: cannot, 0: does not know.
    virtual VstInt32 canDo(char*) { return 0; }
    virtual VstInt32 getGetTailSize() { return 0; }
    virtual bool setProcessPrecision(VstInt32) { return false; }
    virtual VstInt32 startProcess() { return 0; }
    virtual VstInt32 stopProcess() { return 0; }

    // The plug-in's inputs, outputs or latency changed.
    bool ioChanged() { return callHost(audioMasterIOChanged) != 0; }
    // Parameter values or program names changed outside the host's calls.
    bool updateDisplay() { return callHost(audioMasterUpdateDisplay) != 0; }
    // Asks the host to resize the editor window; false when it does not.
    bool sizeWindow(VstInt32 width, VstInt32 height) { return callHost(audioMasterSizeWindow, width, height) != 0; }
    // The host's product name into `text` (64 bytes); false when it gives none.
    bool getHostProductString(char* text);

private:
    VstIntPtr dispatchArrangement(VstInt32 opcode, VstIntPtr value, void* ptr);
};
