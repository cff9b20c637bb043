/*
 * Presents a VST3 component to a VST2 host as an AudioEffectX and translates calls both ways.
 * create() makes the component and runs init(), whose set-up steps fill the parameter, bus and
 * program data that later host calls rely on. Host changes of parameters, bypass and program pass
 * through handOver() to the controller, by way of `pendingChanges` when there is a timer; edits
 * made in the plug-in return through beginEdit(), performEdit() and endEdit(). Audio goes straight
 * to the processor, which the first block starts and suspend() stops.
 */
#include "sdk/vst2/Vst2Wrapper.h"

#include "sdk/vst2/Vst2EditorWrapper.h"

#include "sdk/vst3/ModuleEntry.h"

#include "base/source/fstring.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace Steinberg {
namespace Vst {

// Kept outside the unnamed namespace so that other code of the plug-in can switch it; it is one
// setting for all wrappers in the module.
bool vst2WrapperFullParameterPath = true;

namespace {
constexpr uint32 kTimerMilliseconds = 50;
// Windows hosts dispatch their UI thread's messages, so the wrapper's timer ticks there. VST2
// hosts on Linux give a plug-in no run loop, so a timer would never tick: the wrapper has none
// and hands host changes over at once.
#ifdef _WIN32
constexpr bool kTimerTicks = true;
#else
constexpr bool kTimerTicks = false;
#endif
// Two 64-bit sizes, the component's and then the controller's, stand in front of the state bytes
// in a chunk.
constexpr int64 kChunkHeaderSize = 16;

// VST3 arrangements of the VST2 arrangement types 0 to 15.
const SpeakerArrangement kArrangementOfType[] = {SpeakerArr::kMono,
                                                 SpeakerArr::kStereo,
                                                 SpeakerArr::kStereoSurround,
                                                 SpeakerArr::kStereoCenter,
                                                 SpeakerArr::kStereoSide,
                                                 SpeakerArr::kStereoCLfe,
                                                 SpeakerArr::k30Cine,
                                                 SpeakerArr::k30Music,
                                                 SpeakerArr::k31Cine,
                                                 SpeakerArr::k31Music,
                                                 SpeakerArr::k40Cine,
                                                 SpeakerArr::k40Music,
                                                 SpeakerArr::k41Cine,
                                                 SpeakerArr::k41Music,
                                                 SpeakerArr::k50,
                                                 SpeakerArr::k51};
// The VST2 type is the index into the table, so the order of its entries must not change. The
// count follows the table, 16 at present, and bounds both the lookup and the search in
// describeArrangement().
constexpr VstInt32 kKnownTypes = static_cast<VstInt32>(sizeof(kArrangementOfType) / sizeof(kArrangementOfType[0]));

// The VST3 arrangement of a VST2 layout, or 0 for a type without one.
SpeakerArrangement arrangementOf(const VstSpeakerArrangement& layout)
{
    return layout.type >= 0 && layout.type < kKnownTypes ? kArrangementOfType[layout.type] : 0;
}

// UTF-16 text as UTF-8, cut to `maxBytes` bytes and NUL-terminated (the target holds maxBytes + 1).
void copyText(const TChar* source, char* target, int32 maxBytes)
{
    String text(source);
    text.toMultiByte(kCP_Utf8);
    const char* bytes = text.text8() ? text.text8() : "";
    // The limit counts UTF-8 bytes, not characters, because the VST2 text buffers are sized in
    // bytes.
    const size_t length = std::min(std::strlen(bytes), static_cast<size_t>(maxBytes));
    std::memcpy(target, bytes, length);
    target[length] = 0;
}

void copyText(const std::string& source, char* target, int32 maxBytes)
{
    const size_t length = std::min(source.size(), static_cast<size_t>(maxBytes));
    std::memcpy(target, source.data(), length);
    target[length] = 0;
}

// "a.b.c.d" as a * 1000 + b * 100 + c * 10 + d, the usual form of VST2 vendor versions.
VstInt32 versionNumber(const char* text)
{
    // Parts that the text lacks stay 0: "1.2.3" gives 1000 + 200 + 30 + 0 = 1230, and a text
    // without a leading number gives 0.
    int parts[4] = {};
    std::sscanf(text, "%d.%d.%d.%d", &parts[0], &parts[1], &parts[2], &parts[3]);
    return parts[0] * 1000 + parts[1] * 100 + parts[2] * 10 + parts[3];
}

void writeLittleEndian(MemoryStream& stream, int64 value)
{
    uint8 bytes[8];
    // Shifting byte by byte makes the chunk independent of the machine's byte order. The value 300
    // (0x012C) is written as 2C 01 followed by six zero bytes.
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<uint8>(static_cast<uint64>(value) >> (8 * i));
    stream.write(bytes, 8, nullptr);
}

int64 readLittleEndian(const uint8* bytes)
{
    uint64 value = 0;
    // Starts at the last byte, the most significant one, and shifts it up as the lower ones
    // follow; 2C 01 and six zeros give 300 again.
    for (int i = 7; i >= 0; --i)
        value = value << 8 | bytes[i];
    return static_cast<int64>(value);
}
} // namespace

//---creation and life time

AudioEffect* Vst2Wrapper::create(IPluginFactory* factory, const TUID vst3ComponentID, VstInt32 vst2ID,
                                 audioMasterCallback audioMaster)
{
    if (!factory)
        return nullptr;
    IAudioProcessor* processor = nullptr;
    if (factory->createInstance(vst3ComponentID, IAudioProcessor::iid, reinterpret_cast<void**>(&processor)) !=
            kResultOk ||
        !processor)
        return nullptr;
    IEditController* controller = nullptr;
    // The controller is asked of the same object as the processor. A component without one still
    // runs, but has no parameters, programs or editor in the host.
    if (processor->queryInterface(IEditController::iid, reinterpret_cast<void**>(&controller)) != kResultOk)
        controller = nullptr;
    // The wrapper takes over the processor and controller references obtained above and releases
    // them in its destructor. That is why a failed init() needs nothing more than the delete.
    auto* wrapper = new Vst2Wrapper(processor, controller, audioMaster, vst2ID, factory);
    wrapper->readClassInfo(vst3ComponentID);
    if (!wrapper->init()) {
        delete wrapper;
        return nullptr;
    }
    return wrapper;
}

Vst2Wrapper::Vst2Wrapper(IAudioProcessor* processor, IEditController* controller, audioMasterCallback audioMaster,
                         VstInt32 vst2ID, IPluginFactory* factory)
: AudioEffectX(audioMaster, 0, 0), processor(processor), controller(controller), factory(factory), bypassId(kNoParamId),
  programId(kNoParamId)
{
    factory->addRef();
    setUniqueID(vst2ID);
    canProcessReplacing(true);
    programsAreChunks(true);
}

bool Vst2Wrapper::init()
{
    // init() may stop here or at the next check, so the destructor has to cope with a null
    // component and with one that was never initialized.
    if (processor->queryInterface(IComponent::iid, reinterpret_cast<void**>(&component)) != kResultOk || !component) {
        component = nullptr;
        return false;
    }
    // The component is initialized before anything is asked about its sample sizes, latency,
    // parameters or buses. The flag makes the destructor call terminate() only after an
    // initialize() that succeeded.
    componentInitialized = component->initialize(static_cast<IHostApplication*>(this)) == kResultOk;
    if (!componentInitialized)
        return false;
    if (controller) {
        if (controller->queryInterface(IUnitInfo::iid, reinterpret_cast<void**>(&unitInfo)) != kResultOk)
            unitInfo = nullptr;
        controller->setComponentHandler(this);
        if (Vst2EditorWrapper::hasEditor(controller))
            setEditor(new Vst2EditorWrapper(this, controller));
    }
    if (processor->canProcessSampleSize(kSample64) == kResultOk) {
        canDoubleReplacing(true);
        // 32-bit samples stay the default even when 64-bit is offered; 64-bit is chosen at the
        // start only if the processor refuses 32-bit.
        sampleSize = processor->canProcessSampleSize(kSample32) == kResultOk ? kSample32 : kSample64;
    }
    setInitialDelay(static_cast<VstInt32>(processor->getLatencySamples()));
    // `sampleSize` has to be settled by now, as it becomes part of the ProcessSetup.
    setupProcessing();
    setupParameters();
    setupBuses();
    setupPrograms();
    // Created after setupParameters() has given the queue its capacity. Where it stays null,
    // handOver() bypasses the queue.
    timer = kTimerTicks ? Timer::create(this, kTimerMilliseconds) : nullptr;
    if (Vst2EditorWrapper::hasEditor(controller))
        setEditor(new Vst2EditorWrapper(this, controller));
    return true;
}

Vst2Wrapper::~Vst2Wrapper()
{
    setEditor(nullptr);
    // The timer ends before the controller is released, because onTimer() calls the controller.
    if (timer) {
        timer->stop();
        timer->release();
    }
    // The controller must forget this handler before the wrapper is gone, or a late edit would
    // call into a destroyed object.
    if (controller)
        controller->setComponentHandler(nullptr);
    if (componentInitialized)
        component->terminate();
    if (unitInfo)
        unitInfo->release();
    if (controller)
        controller->release();
    if (component)
        component->release();
    // Needs no null check: create() makes a wrapper only around a processor it has obtained.
    processor->release();
    factory->release();
    DeinitModule();
}

void Vst2Wrapper::readClassInfo(const TUID classId)
{
    PFactoryInfo factoryInfo {};
    // The factory's vendor is the fallback; a vendor given by the class itself replaces it further
    // down.
    if (factory->getFactoryInfo(&factoryInfo) == kResultOk)
        vendor = factoryInfo.vendor;
    IPluginFactory2* factory2 = nullptr;
    if (factory->queryInterface(IPluginFactory2::iid, reinterpret_cast<void**>(&factory2)) != kResultOk)
        factory2 = nullptr;
    // Looks for the class whose ID matches the component. The name comes from the basic class
    // info, while subcategories, version and the class's own vendor need IPluginFactory2 and keep
    // their earlier values without it.
    for (int32 i = 0; i < factory->countClasses(); ++i) {
        PClassInfo info {};
        if (factory->getClassInfo(i, &info) != kResultOk || std::memcmp(info.cid, classId, sizeof(TUID)) != 0)
            continue;
        name = info.name;
        PClassInfo2 info2 {};
        if (factory2 && factory2->getClassInfo2(i, &info2) == kResultOk) {
            subCategories = info2.subCategories;
            vendorVersion = versionNumber(info2.version);
            if (info2.vendor[0])
                vendor = info2.vendor;
        }
        break;
    }
    if (factory2)
        factory2->release();
}

//---set-up

bool Vst2Wrapper::setupProcessing()
{
    ProcessSetup setup {processMode, sampleSize, blockSize, sampleRate};
    return processor->setupProcessing(setup) == kResultOk;
}

// The VST2 parameters are the writable ones; the bypass and the program change are reached through
// effSetBypass and the program list instead.
void Vst2Wrapper::setupParameters()
{
    // Builds the table that maps VST2 indices to VST3 parameters. With a gain, a bypass and a mix
    // parameter, in that order, VST2 index 0 is the gain (VST3 index 0) and VST2 index 1 is the
    // mix (VST3 index 2). The host addresses parameters by these positions, so the table's order
    // has to stay fixed.
    vst2Parameters.clear();
    bypassId = programId = kNoParamId;
    programIndex = -1;
    const int32 count = controller ? controller->getParameterCount() : 0;
    for (int32 i = 0; i < count; ++i) {
        ParameterInfo info {};
        if (controller->getParameterInfo(i, info) != kResultOk)
            continue;
        if (info.flags & ParameterInfo::kIsBypass) {
            // The first bypass parameter wins; further ones are neither used for the bypass nor
            // shown to the host.
            if (bypassId == kNoParamId)
                bypassId = info.id;
        } else if (info.flags & ParameterInfo::kIsProgramChange) {
            // Only a program change of the root unit is taken, to match setupPrograms(), which
            // offers the root unit's list. Those of other units are left out altogether.
            if (programId == kNoParamId && info.unitId == kRootUnitId) {
                programId = info.id;
                programIndex = i;
            }
        } else if (!(info.flags & ParameterInfo::kIsReadOnly)) {
            vst2Parameters.push_back({info.id, i});
        }
    }
    setNumParams(static_cast<VstInt32>(vst2Parameters.size()));
    // Sized by the controller's full count, not by the VST2 table, since bypass and program
    // changes are queued too. With one entry per parameter, there is room for every parameter the
    // controller reported.
    pendingChanges.setCapacity(count);
    changesToApply.reserve(static_cast<size_t>(count));
}

void Vst2Wrapper::setupBuses()
{
    // Also called after a new speaker arrangement and on kIoChanged, so the channel counts given
    // to the host follow the component.
    setNumInputs(countMainChannels(kInput));
    setNumOutputs(countMainChannels(kOutput));
}

// Main buses are activated and counted; other buses that start active are switched off, because a
// VST2 host feeds one set of inputs.
int32 Vst2Wrapper::countMainChannels(BusDirection direction)
{
    int32 channels = 0;
    const int32 buses = component->getBusCount(kAudio, direction);
    for (int32 i = 0; i < buses; ++i) {
        BusInfo info {};
        if (component->getBusInfo(kAudio, direction, i, info) != kResultOk)
            continue;
        if (info.busType == kMain) {
            // A stereo main bus and a mono auxiliary bus give 2: the auxiliary channel is not
            // counted.
            channels += info.channelCount;
            component->activateBus(kAudio, direction, i, true);
        } else if (info.flags & BusInfo::kDefaultActive) {
            component->activateBus(kAudio, direction, i, false);
        }
    }
    return channels;
}

// The programs are those of the root unit's program list.
void Vst2Wrapper::setupPrograms()
{
    // Works in two lookups: the root unit names its program list, then the list with that ID
    // supplies the program count. If either lookup finds nothing, the effect reports 0 programs
    // and `programListId` stays unset, which makes getProgramNameIndexed() return false.
    setNumPrograms(0);
    programListId = kNoProgramListId;
    if (!unitInfo)
        return;
    ProgramListID rootList = kNoProgramListId;
    for (int32 i = 0; i < unitInfo->getUnitCount(); ++i) {
        UnitInfo unit {};
        if (unitInfo->getUnitInfo(i, unit) == kResultOk && unit.id == kRootUnitId) {
            rootList = unit.programListId;
            break;
        }
    }
    for (int32 i = 0; rootList != kNoProgramListId && i < unitInfo->getProgramListCount(); ++i) {
        ProgramListInfo list {};
        if (unitInfo->getProgramListInfo(i, list) == kResultOk && list.id == rootList) {
            programListId = rootList;
            setNumPrograms(list.programCount);
            return;
        }
    }
}

//---AudioEffect

void Vst2Wrapper::suspend()
{
    // Processing has to stop before the component is deactivated; VST3 expects these two calls in
    // this order.
    stopProcess();
    component->setActive(false);
}

void Vst2Wrapper::resume()
{
    // Only activates the component. Processing begins with an explicit startProcess() or with the
    // first block in process().
    component->setActive(true);
}

void Vst2Wrapper::setSampleRate(float newSampleRate)
{
    // A new rate is ignored while processing, because VST3 does not allow setupProcessing() then.
    // The host has to suspend the effect first; setBlockSize() follows the same rule.
    if (processing || newSampleRate == sampleRate)
        return;
    // The base class stores the rate before setupProcessing() reads it back.
    AudioEffectX::setSampleRate(newSampleRate);
    setupProcessing();
}

void Vst2Wrapper::setBlockSize(VstInt32 newBlockSize)
{
    if (processing || newBlockSize == blockSize)
        return;
    AudioEffectX::setBlockSize(newBlockSize);
    setupProcessing();
}

// The program becomes a value of the program-change parameter: index / steps.
void Vst2Wrapper::setProgram(VstInt32 program)
{
    ParameterInfo info {};
    // The programId test comes first because it also vouches for the controller: an ID is set only
    // when a controller reported the parameter. Valid programs run from 0 to stepCount, and a
    // stepCount of 0 is refused, which keeps the division below defined.
    if (programId == kNoParamId || program < 0 || controller->getParameterInfo(programIndex, info) != kResultOk ||
        info.stepCount <= 0 || program > info.stepCount)
        return;
    AudioEffectX::setProgram(program);
    // With 127 steps, program 0 becomes 0.0, program 64 about 0.504 and program 127 exactly 1.0.
    handOver(programId, static_cast<ParamValue>(program) / static_cast<ParamValue>(info.stepCount));
}

void Vst2Wrapper::getProgramName(char* text)
{
    if (!getProgramNameIndexed(0, curProgram, text))
        *text = 0;
}

bool Vst2Wrapper::getProgramNameIndexed(VstInt32, VstInt32 index, char* text)
{
    String128 programName {};
    if (!unitInfo || programListId == kNoProgramListId ||
        unitInfo->getProgramName(programListId, index, programName) != kResultOk)
        return false;
    copyText(programName, text, kVstMaxProgNameLen);
    return true;
}

// Writes the header and the state into the member `chunk`. The host receives a pointer into that
// stream, not a copy, so the bytes last only until the next getChunk() or the end of the wrapper.
// A component state of 100 bytes gives a chunk of 116 bytes whose header holds 100 and 0.
VstInt32 Vst2Wrapper::getChunk(void** data, bool)
{
    *data = nullptr;
    MemoryStream componentState;
    if (component->getState(&componentState) != kResultOk)
        componentState.setSize(0);
    // Component and controller are one object, whose state travels as the component's: the
    // controller part stays empty.
    MemoryStream controllerState;
    // Without any state the host gets a null pointer and size 0 rather than a bare header.
    if (componentState.getSize() + controllerState.getSize() == 0)
        return 0;
    chunk.setSize(0);
    // The stream is reused, and its position still stands at the end of the previous chunk.
    chunk.seek(0, IBStream::kIBSeekSet, nullptr);
    writeLittleEndian(chunk, componentState.getSize());
    writeLittleEndian(chunk, controllerState.getSize());
    chunk.write(componentState.getData(), static_cast<int32>(componentState.getSize()), nullptr);
    chunk.write(controllerState.getData(), static_cast<int32>(controllerState.getSize()), nullptr);
    *data = chunk.getData();
    return static_cast<VstInt32>(chunk.getSize());
}

// A chunk whose sizes do not fit inside the host's bytes is refused rather than read past its end.
// The controller part belongs to the component's state here and is not read.
VstInt32 Vst2Wrapper::setChunk(void* data, VstInt32 byteSize, bool)
{
    auto* bytes = static_cast<uint8*>(data);
    // This also turns away a negative size, and it guarantees that both header fields can be read.
    if (byteSize < kChunkHeaderSize)
        return 0;
    const int64 componentSize = readLittleEndian(bytes);
    const int64 controllerSize = readLittleEndian(bytes + 8);
    const int64 available = byteSize - kChunkHeaderSize;
    // The second size is compared with what the first leaves over; adding the two could overflow.
    // For 116 bytes, 100 are available: sizes 100 and 0 pass, while 100 and 1 are refused.
    if (componentSize < 0 || controllerSize < 0 || componentSize > available ||
        controllerSize > available - componentSize)
        return 0;
    // Changes queued before the load are dropped, or the next timer tick would write them over the
    // restored values.
    pendingChanges.clear();
    MemoryStream componentState(bytes + kChunkHeaderSize, componentSize);
    return component->setState(&componentState) == kResultOk ? 1 : 0;
}

void Vst2Wrapper::setParameter(VstInt32 index, float value)
{
    // The index is a position in `vst2Parameters` and must lie below the parameter count reported
    // to the host.
    handOver(vst2Parameters[static_cast<size_t>(index)].id, value);
}

float Vst2Wrapper::getParameter(VstInt32 index)
{
    return static_cast<float>(controller->getParamNormalized(vst2Parameters[static_cast<size_t>(index)].id));
}

bool Vst2Wrapper::parameterInfo(VstInt32 index, ParameterInfo& info)
{
    return controller->getParameterInfo(vst2Parameters[static_cast<size_t>(index)].vst3Index, info) == kResultOk;
}

void Vst2Wrapper::getParameterLabel(VstInt32 index, char* label)
{
    ParameterInfo info {};
    *label = 0;
    if (parameterInfo(index, info))
        copyText(info.units, label, kVstMaxParamStrLen);
}

// A value the host set is shown at once, even before the timer has handed it over.
void Vst2Wrapper::getParameterDisplay(VstInt32 index, char* text)
{
    ParameterInfo info {};
    *text = 0;
    if (!parameterInfo(index, info))
        return;
    ParamValue value = 0.0;
    if (!pendingChanges.find(info.id, value))
        value = controller->getParamNormalized(info.id);
    String128 display {};
    if (controller->getParamStringByValue(info.id, value, display) == kResultOk)
        copyText(display, text, kVstMaxParamStrLen);
}

// The title, with the unit path in front when vst2WrapperFullParameterPath is set; too long a name
// falls back to the title, then to the short title.
void Vst2Wrapper::getParameterName(VstInt32 index, char* text)
{
    ParameterInfo info {};
    *text = 0;
    if (!parameterInfo(index, info))
        return;
    String title(info.title);
    title.toMultiByte(kCP_Utf8);
    std::string full = title.text8() ? title.text8() : "";
    if (vst2WrapperFullParameterPath && unitInfo)
        full = unitPath(info.unitId) + full;
    // Sizes here are counted in UTF-8 bytes, the same unit in which copyText() cuts.
    if (full.size() <= static_cast<size_t>(kVstExtMaxParamStrLen)) {
        copyText(full, text, kVstExtMaxParamStrLen);
        return;
    }
    copyText(title.length() <= kVstExtMaxParamStrLen ? info.title : info.shortTitle, text, kVstExtMaxParamStrLen);
}

// "Parent.Child." for a unit below the root; empty for the root. Bounded by the unit count, so a
// parent cycle cannot loop.
std::string Vst2Wrapper::unitPath(UnitID unit)
{
    std::string path;
    const int32 units = unitInfo->getUnitCount();
    // Climbs from the unit towards the root and puts each name in front of the path. For "Env"
    // inside "Filter", the path is first "Env." and then "Filter.Env.".
    for (int32 depth = 0; unit != kRootUnitId && depth < units; ++depth) {
        UnitInfo found {};
        int32 i = 0;
        while (i < units && !(unitInfo->getUnitInfo(i, found) == kResultOk && found.id == unit))
            ++i;
        // A unit ID that the controller does not list ends the climb; the names found so far are
        // kept.
        if (i == units)
            break;
        char unitName[sizeof(String128)] {};
        copyText(found.name, unitName, static_cast<int32>(sizeof(unitName)) - 1);
        path = std::string(unitName) + "." + path;
        unit = found.parentUnitId;
    }
    return path;
}

bool Vst2Wrapper::canParameterBeAutomated(VstInt32 index)
{
    ParameterInfo info {};
    return parameterInfo(index, info) && (info.flags & ParameterInfo::kCanAutomate);
}

bool Vst2Wrapper::string2parameter(VstInt32 index, char* text)
{
    ParameterInfo info {};
    if (!parameterInfo(index, info))
        return false;
    String input(text);
    String128 wide {};
    // 127 characters at most, which leaves the last place of the String128 for the terminator.
    input.copyTo16(wide, 0, 127);
    ParamValue value = 0.0;
    if (controller->getParamValueByString(info.id, wide, value) != kResultOk)
        return false;
    // Goes through the host as automation instead of only setting the value, so that the host
    // learns of the typed change.
    setParameterAutomated(index, static_cast<float>(value));
    return true;
}

//---processing

template <typename Sample>
void Vst2Wrapper::process(Sample** inputs, Sample** outputs, VstInt32 sampleFrames, int32 blockSampleSize)
{
    // Covers hosts that send audio without calling startProcess(). It costs one flag test per
    // block, and suspend() clears the flag again.
    if (!processing)
        startProcess();
    AudioBusBuffers inputBus {};
    AudioBusBuffers outputBus {};
    inputBus.numChannels = cEffect.numInputs;
    outputBus.numChannels = cEffect.numOutputs;
    // Sample and `blockSampleSize` must agree: this picks the pointer that is filled, while
    // symbolicSampleSize tells the processor which one to read.
    if constexpr (sizeof(Sample) == 4) {
        inputBus.channelBuffers32 = inputs;
        outputBus.channelBuffers32 = outputs;
    } else {
        inputBus.channelBuffers64 = inputs;
        outputBus.channelBuffers64 = outputs;
    }
    // Parameter changes and events stay null: the processor gets new values through
    // setParamNormalized() on the controller, not with the block.
    ProcessData data {};
    data.processMode = processMode;
    data.symbolicSampleSize = blockSampleSize;
    data.numSamples = sampleFrames;
    // A direction without channels is passed as having no bus, not as a bus with 0 channels.
    data.numInputs = cEffect.numInputs > 0 ? 1 : 0;
    data.numOutputs = cEffect.numOutputs > 0 ? 1 : 0;
    data.inputs = &inputBus;
    data.outputs = &outputBus;
    processor->process(data);
}

void Vst2Wrapper::processReplacing(float** inputs, float** outputs, VstInt32 sampleFrames)
{
    process(inputs, outputs, sampleFrames, kSample32);
}

void Vst2Wrapper::processDoubleReplacing(double** inputs, double** outputs, VstInt32 sampleFrames)
{
    process(inputs, outputs, sampleFrames, kSample64);
}

VstInt32 Vst2Wrapper::startProcess()
{
    if (!processing) {
        processing = true;
        processor->setProcessing(true);
    }
    return 0;
}

VstInt32 Vst2Wrapper::stopProcess()
{
    if (processing) {
        processor->setProcessing(false);
        processing = false;
    }
    return 0;
}

bool Vst2Wrapper::setProcessPrecision(VstInt32 precision)
{
    if (precision != kVstProcessPrecision32 && precision != kVstProcessPrecision64)
        return false;
    const int32 wanted = precision == kVstProcessPrecision64 ? kSample64 : kSample32;
    if (wanted == sampleSize)
        return true;
    // Support is checked before `sampleSize` changes, so a refused precision leaves the current
    // set-up as it was.
    if (processor->canProcessSampleSize(wanted) != kResultOk)
        return false;
    sampleSize = wanted;
    setupProcessing();
    return true;
}

VstInt32 Vst2Wrapper::getGetTailSize()
{
    return static_cast<VstInt32>(processor->getTailSamples());
}

//---speaker arrangements

bool Vst2Wrapper::setSpeakerArrangement(VstSpeakerArrangement* input, VstSpeakerArrangement* output)
{
    SpeakerArrangement inputArrangement = arrangementOf(*input);
    SpeakerArrangement outputArrangement = arrangementOf(*output);
    // A layout type outside the table has no VST3 counterpart, and the processor is then not asked
    // at all.
    if (!inputArrangement || !outputArrangement)
        return false;
    if (processor->setBusArrangements(&inputArrangement, 1, &outputArrangement, 1) != kResultOk)
        return false;
    setupBuses();
    return true;
}

bool Vst2Wrapper::getSpeakerArrangement(VstSpeakerArrangement** input, VstSpeakerArrangement** output)
{
    SpeakerArrangement inputs = 0;
    SpeakerArrangement outputs = 0;
    if (processor->getBusArrangement(kInput, 0, inputs) != kResultOk)
        inputs = 0;
    if (processor->getBusArrangement(kOutput, 0, outputs) != kResultOk)
        outputs = 0;
    // The records are members because the host receives pointers to them; the next call overwrites
    // them.
    describeArrangement(inputs, inputArrangement);
    describeArrangement(outputs, outputArrangement);
    *input = &inputArrangement;
    *output = &outputArrangement;
    return true;
}

// The VST2 record of a VST3 arrangement: its type where one matches, its channel count (at most
// the record's 8 speakers) and speaker entries left zero.
void Vst2Wrapper::describeArrangement(SpeakerArrangement arrangement, VstSpeakerArrangement& target)
{
    target = {};
    // Starts as "user defined" for an arrangement that the table may not contain. Stereo is then
    // found at index 1 and gets type 1 with 2 channels, while a 10-channel layout stays user
    // defined with numChannels 8.
    target.type = arrangement ? kSpeakerArrUserDefined : kSpeakerArrEmpty;
    for (VstInt32 type = 0; type < kKnownTypes; ++type) {
        if (arrangement && kArrangementOfType[type] == arrangement)
            target.type = type;
    }
    target.numChannels = std::min(SpeakerArr::getChannelCount(arrangement), 8);
}

//---names and queries

bool Vst2Wrapper::setBypass(bool on)
{
    if (bypassId == kNoParamId)
        return false;
    handOver(bypassId, on ? 1.0 : 0.0);
    return true;
}

bool Vst2Wrapper::getEffectName(char* text)
{
    // One less than the constant, because copyText() adds a NUL after the text.
    copyText(name, text, kVstMaxEffectNameLen - 1);
    return !name.empty();
}

bool Vst2Wrapper::getVendorString(char* text)
{
    copyText(vendor, text, kVstMaxVendorStrLen - 1);
    return !vendor.empty();
}

bool Vst2Wrapper::getProductString(char* text)
{
    copyText(name, text, kVstMaxProductStrLen - 1);
    return !name.empty();
}

VstPlugCategory Vst2Wrapper::getPlugCategory()
{
    // Searches for words anywhere in the subcategories, and the first match decides, so specific
    // words are tested before general ones. "Fx|Reverb" becomes a room effect, "Fx|EQ" falls
    // through to the plain effect, and "Fx|Instrument" counts as an effect because "Fx" is tested
    // first.
    const auto has = [this](const char* word) { return subCategories.find(word) != std::string::npos; };
    if (has("Analyzer"))
        return kPlugCategAnalysis;
    if (has("Delay") || has("Reverb"))
        return kPlugCategRoomFx;
    if (has("Dynamics") || has("Mastering"))
        return kPlugCategMastering;
    if (has("Restoration"))
        return kPlugCategRestoration;
    if (has("Generator"))
        return kPlugCategGenerator;
    if (has("Spatial"))
        return kPlugCategSpacializer;
    if (has("Fx"))
        return kPlugCategEffect;
    if (has("Instrument"))
        return kPlugCategSynth;
    return kPlugCategUnknown;
}

VstInt32 Vst2Wrapper::canDo(char* text)
{
    // The VST2 answers are 1 for yes, -1 for no and 0 for "don't know", which queries not listed
    // here receive.
    const std::string query = text;
    if (query == "bypass")
        return bypassId != kNoParamId ? 1 : -1;
    if (query == "sendVstEvents" || query == "sendVstMidiEvent" || query == "receiveVstEvents" ||
        query == "receiveVstMidiEvent")
        return -1;
    return 0;
}

//---host changes

// With a timer the change waits for its next tick; without one it reaches the controller at once,
// on the host's calling thread.
void Vst2Wrapper::handOver(ParamID id, ParamValue value)
{
    if (timer)
        pendingChanges.add(id, value);
    else if (controller)
        controller->setParamNormalized(id, value);
}

void Vst2Wrapper::onTimer(Timer*)
{
    if (!controller || pendingChanges.isEmpty())
        return;
    // The queue is emptied before the controller is called, so a change that arrives during these
    // calls waits for the next tick. `changesToApply` is a member with reserved room, which spares
    // an allocation on each tick.
    pendingChanges.takeAll(changesToApply);
    for (const auto& change : changesToApply)
        controller->setParamNormalized(change.first, change.second);
    changesToApply.clear();
}

//---host context and component handler

tresult PLUGIN_API Vst2Wrapper::getName(String128 hostName)
{
    char product[kVstMaxProductStrLen + 1] {};
    // The component always gets a name: the fixed text stands in when the host does not tell its
    // own.
    if (!getHostProductString(product))
        std::strcpy(product, "VST 2 Host");
    String(product).copyTo16(hostName, 0, 127);
    return kResultOk;
}

tresult PLUGIN_API Vst2Wrapper::createInstance(TUID, TUID, void** obj)
{
    *obj = nullptr;
    return kResultFalse;
}

VstInt32 Vst2Wrapper::vst2IndexOf(ParamID id) const
{
    // Reverse lookup in the table of setupParameters(). The bypass, program changes and read-only
    // parameters give -1, and the edit methods then report success without telling the host.
    for (size_t i = 0; i < vst2Parameters.size(); ++i) {
        if (vst2Parameters[i].id == id)
            return static_cast<VstInt32>(i);
    }
    return -1;
}

tresult PLUGIN_API Vst2Wrapper::beginEdit(ParamID id)
{
    const VstInt32 index = vst2IndexOf(id);
    if (index >= 0)
        AudioEffectX::beginEdit(index);
    return kResultOk;
}

tresult PLUGIN_API Vst2Wrapper::performEdit(ParamID id, ParamValue valueNormalized)
{
    const VstInt32 index = vst2IndexOf(id);
    // Calls the host directly, since setParameterAutomated() would also run setParameter() and
    // send the value back to the controller it came from.
    if (index >= 0)
        callHost(audioMasterAutomate, index, 0, nullptr, static_cast<float>(valueNormalized));
    return kResultOk;
}

tresult PLUGIN_API Vst2Wrapper::endEdit(ParamID id)
{
    const VstInt32 index = vst2IndexOf(id);
    if (index >= 0)
        AudioEffectX::endEdit(index);
    return kResultOk;
}

tresult PLUGIN_API Vst2Wrapper::restartComponent(int32 flags)
{
    // Latency and channel counts are updated before ioChanged(), so the host finds the new values
    // when it reacts. If both flags are set, it is still notified once.
    if (flags & kLatencyChanged)
        setInitialDelay(static_cast<VstInt32>(processor->getLatencySamples()));
    if (flags & kIoChanged)
        setupBuses();
    if (flags & (kLatencyChanged | kIoChanged))
        ioChanged();
    if (flags & (kParamValuesChanged | kParamTitlesChanged))
        updateDisplay();
    return kResultOk;
}

tresult PLUGIN_API Vst2Wrapper::queryInterface(const TUID iid, void** obj)
{
    // Several bases derive from FUnknown, so the cast has to name one. IHostApplication is the
    // fixed choice, which gives every FUnknown query the same pointer.
    if (FUnknownPrivate::iidEqual(iid, FUnknown::iid) || FUnknownPrivate::iidEqual(iid, IHostApplication::iid))
        *obj = static_cast<IHostApplication*>(this);
    else if (FUnknownPrivate::iidEqual(iid, IComponentHandler::iid))
        *obj = static_cast<IComponentHandler*>(this);
    else if (FUnknownPrivate::iidEqual(iid, IVst3ToVst2Wrapper::iid))
        *obj = static_cast<IVst3ToVst2Wrapper*>(this);
    else {
        *obj = nullptr;
        return kNoInterface;
    }
    return kResultOk;
}

} // namespace Vst
} // namespace Steinberg
