/*
 * Bridges the C-style function pointers that a VST2 host calls to the virtual methods of a C++
 * object. The constructor fills the AEffect record with static functions and stores `this` in it;
 * each static function recovers the object from there and forwards the call, so overrides in
 * derived classes take part. Calls in the other direction go through callHost, which passes the
 * same record. The object lives until effClose, after which the host must not use the record,
 * since it is a member of the object.
 */
#include "sdk/vst2/AudioEffect.h"

#include "sdk/vst2/AEffEditor.h"

AudioEffect::AudioEffect(audioMasterCallback audioMaster, VstInt32 numPrograms, VstInt32 numParams)
: audioMaster(audioMaster), numPrograms(numPrograms), numParams(numParams)
{
    // The record starts zeroed, so no capability flag is set until a setter such as
    // canProcessReplacing or setEditor adds it.
    cEffect.magic = kEffectMagic;
    cEffect.dispatcher = &dispatchEffect;
    cEffect.process = &processEffect;
    cEffect.setParameter = &setParameterOfEffect;
    cEffect.getParameter = &getParameterOfEffect;
    cEffect.numPrograms = numPrograms;
    cEffect.numParams = numParams;
    cEffect.numInputs = 1;
    cEffect.numOutputs = 2;
    cEffect.ioRatio = 1.f;
    cEffect.object = this;
    cEffect.uniqueID = 'NoEf';
    cEffect.version = 1;
    cEffect.processReplacing = &processEffect;
    cEffect.processDoubleReplacing = &processDoubleEffect;
}

AudioEffect::~AudioEffect()
{
    delete editor;
}

void AudioEffect::setEditor(AEffEditor* newEditor)
{
    // Setting the current editor again must stop here, or the delete below would leave `editor`
    // pointing at a destroyed object.
    if (newEditor == editor)
        return;
    delete editor;
    editor = newEditor;
    setFlag(effFlagsHasEditor, editor != nullptr);
}

VstIntPtr AudioEffect::dispatcher(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    switch (opcode) {
    case effOpen: open(); return 0;
    case effClose:
        // close() runs while the derived object is still whole. After the delete no member may be
        // touched, so the answer is a constant.
        close();
        delete this;
        return 1;
    case effSetProgram:
        // The range is tested on the full 64-bit value before narrowing; 4294967296 is refused
        // here, whereas a cast first would turn it into program 0.
        if (value >= 0 && value < numPrograms)
            setProgram(static_cast<VstInt32>(value));
        return 0;
    case effGetProgram: return getProgram();
    case effSetProgramName:
        if (ptr)
            setProgramName(static_cast<char*>(ptr));
        return 0;
    case effGetProgramName:
        if (ptr)
            getProgramName(static_cast<char*>(ptr));
        return 0;
    case effGetParamLabel:
    case effGetParamDisplay:
    case effGetParamName:
        // The text getters write through the pointer unchecked, so a null buffer or a bad index
        // ends here with the buffer untouched.
        if (!ptr || !isParameterIndex(index))
            return 0;
        if (opcode == effGetParamLabel)
            getParameterLabel(index, static_cast<char*>(ptr));
        else if (opcode == effGetParamDisplay)
            getParameterDisplay(index, static_cast<char*>(ptr));
        else
            getParameterName(index, static_cast<char*>(ptr));
        return 0;
    case effSetSampleRate: setSampleRate(opt); return 0;
    case effSetBlockSize: setBlockSize(static_cast<VstInt32>(value)); return 0;
    case effMainsChanged:
        if (value)
            resume();
        else
            suspend();
        return 0;
    case effEditGetRect:
    case effEditOpen:
    case effEditClose:
    case effEditIdle: return dispatchEditor(opcode, ptr);
    // A nonzero index asks for a preset chunk, zero for the other kind; the result is the chunk's
    // size in bytes.
    case effGetChunk: return ptr ? getChunk(static_cast<void**>(ptr), index != 0) : 0;
    case effSetChunk: return ptr && value > 0 ? setChunk(ptr, static_cast<VstInt32>(value), index != 0) : 0;
    default: return 0;
    }
}

// Without an editor every editor opcode answers 0.
VstIntPtr AudioEffect::dispatchEditor(VstInt32 opcode, void* ptr)
{
    if (!editor)
        return 0;
    switch (opcode) {
    case effEditGetRect: return ptr && editor->getRect(static_cast<ERect**>(ptr)) ? 1 : 0;
    case effEditOpen: return editor->open(ptr) ? 1 : 0;
    case effEditClose: editor->close(); return 1;
    // Only effEditIdle can arrive here, because dispatcher forwards just the four editor opcodes.
    default: editor->idle(); return 1;
    }
}

VstInt32 AudioEffect::getChunk(void** data, bool)
{
    *data = nullptr;
    // The pointer is cleared as well, so the host never reads a stale address along with size 0.
    return 0;
}

VstInt32 AudioEffect::getMasterVersion()
{
    const VstIntPtr version = callHost(audioMasterVersion);
    return version ? static_cast<VstInt32>(version) : 1;
}

void AudioEffect::setParameterAutomated(VstInt32 index, float value)
{
    // The new value is set before the host is told, so a host that reads it back during the
    // callback can get it. The index is not checked on this path; the caller must pass a valid
    // one.
    setParameter(index, value);
    callHost(audioMasterAutomate, index, 0, nullptr, value);
}

bool AudioEffect::beginEdit(VstInt32 index)
{
    return callHost(audioMasterBeginEdit, index) != 0;
}

bool AudioEffect::endEdit(VstInt32 index)
{
    return callHost(audioMasterEndEdit, index) != 0;
}

VstIntPtr AudioEffect::callHost(VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    return audioMaster ? audioMaster(&cEffect, opcode, index, value, ptr, opt) : 0;
}

void AudioEffect::setFlag(VstInt32 flag, bool state)
{
    // Other bits stay as they are: clearing 16 from flags 17 leaves 1.
    if (state)
        cEffect.flags |= flag;
    else
        cEffect.flags &= ~flag;
}

VstIntPtr AudioEffect::dispatchEffect(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                      float opt)
{
    return of(effect)->dispatcher(opcode, index, value, ptr, opt);
}

// Hosts that still use the accumulating call get replacing processing.
void AudioEffect::processEffect(AEffect* effect, float** inputs, float** outputs, VstInt32 sampleFrames)
{
    of(effect)->processReplacing(inputs, outputs, sampleFrames);
}

void AudioEffect::processDoubleEffect(AEffect* effect, double** inputs, double** outputs, VstInt32 sampleFrames)
{
    of(effect)->processDoubleReplacing(inputs, outputs, sampleFrames);
}

void AudioEffect::setParameterOfEffect(AEffect* effect, VstInt32 index, float value)
{
    AudioEffect* instance = of(effect);
    // With numParams 3, indexes 0 to 2 pass; others are dropped without an error, as the call has
    // no result to report one.
    if (instance->isParameterIndex(index))
        instance->setParameter(index, value);
}

float AudioEffect::getParameterOfEffect(AEffect* effect, VstInt32 index)
{
    AudioEffect* instance = of(effect);
    return instance->isParameterIndex(index) ? instance->getParameter(index) : 0.f;
}
