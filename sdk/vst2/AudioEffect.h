#pragma once

#include "sdk/vst2/AEffect.h"

class AEffEditor;

// The plug-in side of a VST 2.4 effect: owns the AEffect record that the host sees, routes the
// host's dispatcher and processing calls to virtual operations, and talks back to the host
// through its callback. A host's effClose deletes the object.
class AudioEffect
{
public:
    AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams);
    // Deletes the editor.
    virtual ~AudioEffect();
    AudioEffect(const AudioEffect&) = delete;
    AudioEffect& operator=(const AudioEffect&) = delete;

    // The record handed to the host.
    AEffect* getAeffect() { return &cEffect; }

    // Handles the opcodes up to effSetChunk, the editor's among them; unknown ones answer 0.
    virtual VstIntPtr dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);

    //---state and life cycle
    virtual void open() {}
    virtual void close() {}
    virtual void suspend() {}
    virtual void resume() {}
    virtual void setSampleRate(float newSampleRate) { sampleRate = newSampleRate; }
    virtual void setBlockSize(VstInt32 newBlockSize) { blockSize = newBlockSize; }

    //---programs
    virtual void setProgram(VstInt32 program) { curProgram = program; }
    virtual VstInt32 getProgram() { return curProgram; }
    virtual void setProgramName(char*) {}
    virtual void getProgramName(char* name) { *name = 0; }
    // The state as a chunk that the plug-in keeps; returns its size (0: none).
    virtual VstInt32 getChunk(void** data, bool isPreset);
    virtual VstInt32 setChunk(void*, VstInt32, bool) { return 0; }

    //---parameters (the index is checked against numParams before these are called)
    virtual void setParameter(VstInt32, float) {}
    virtual float getParameter(VstInt32) { return 0.f; }
    virtual void getParameterLabel(VstInt32, char* label) { *label = 0; }
    virtual void getParameterDisplay(VstInt32, char* text) { *text = 0; }
    virtual void getParameterName(VstInt32, char* text) { *text = 0; }

    //---processing
    virtual void processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames) = 0;
    virtual void processDoubleReplacing(double**, double**, VstInt32) {}

    //---set-up of the record
    void setUniqueID(VstInt32 id) { cEffect.uniqueID = id; }
    void setNumInputs(VstInt32 inputs) { cEffect.numInputs = inputs; }
    void setNumOutputs(VstInt32 outputs) { cEffect.numOutputs = outputs; }
    void setInitialDelay(VstInt32 delay) { cEffect.initialDelay = delay; }
    void canProcessReplacing(bool state = true) { setFlag(effFlagsCanReplacing, state); }
    void canDoubleReplacing(bool state = true) { setFlag(effFlagsCanDoubleReplacing, state); }
    void programsAreChunks(bool state = true) { setFlag(effFlagsProgramChunks, state); }
    void setNumPrograms(VstInt32 count) { numPrograms = cEffect.numPrograms = count; }
    void setNumParams(VstInt32 count) { numParams = cEffect.numParams = count; }
    // The effect's editor (deleted with the effect, or by the next call); null for none.
    void setEditor(AEffEditor* newEditor);
    AEffEditor* getEditor() const { return editor; }

    //---calls to the host
    // The host's VST version; 1 for a host that does not answer.
    VstInt32 getMasterVersion();
    // Sets a parameter and tells the host of the change.
    void setParameterAutomated(VstInt32 index, float value);
    bool beginEdit(VstInt32 index);
    bool endEdit(VstInt32 index);

protected:
    // Calls the host callback with this effect; 0 without a callback.
    VstIntPtr callHost(VstInt32 opcode, VstInt32 index = 0, VstIntPtr value = 0, void* ptr = nullptr, float opt = 0.f);
    bool isParameterIndex(VstInt32 index) const { return index >= 0 && index < numParams; }

    audioMasterCallback audioMaster;
    AEffect cEffect {};
    float sampleRate {44100.f};
    VstInt32 blockSize {1024};
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 curProgram {0};
    AEffEditor* editor {nullptr};

private:
    VstIntPtr dispatchEditor(VstInt32 opcode, void* ptr);
    void setFlag(VstInt32 flag, bool state);
    static AudioEffect* of(AEffect* effect) { return static_cast<AudioEffect*>(effect->object); }
    static VstIntPtr dispatchEffect(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                    float opt);
    static void processEffect(AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames);
    static void processDoubleEffect(AEffect* effect, double** inputs, double** outputs, VstInt32 sampleFrames);
    static void setParameterOfEffect(AEffect* effect, VstInt32 index, float value);
    static float getParameterOfEffect(AEffect* effect, VstInt32 index);
};

// Made by the plug-in: a new effect for this host callback, or null.
AudioEffect* createEffectInstance(audioMasterCallback audioMaster);
