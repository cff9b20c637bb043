/*
 * Connects a VST 3 host to a product's DSP in one object that is both processor and controller.
 * Values from the host, an offline block or a loaded state all pass through setParamNormalized,
 * which quantises them, drops repeats and tells the attached editors. Audio runs from process into
 * processBlock, which checks the buffers, lays out main and key channels and calls the product's
 * processFloat or processDouble. initialize comes first: it adds the buses and starts the timer
 * that terminate stops. State is saved as pairs of id and value behind a chunk header.
 */
#include "core/effect/TarnEffect.h"

#include "core/effect/StreamWords.h"
#include "core/entry/ProductContract.h"
#include "core/parameters/NumberText.h"
#include "core/parameters/ParameterBuilders.h"
#include "core/platform/IHostEventLoop.h"
#include "core/platform/IUtils.h"

#include "base/source/fstring.h"
#include "pluginterfaces/base/ibstream.h"
#include "pluginterfaces/base/ustring.h"
#include "pluginterfaces/gui/iplugview.h"
#include "pluginterfaces/vst/ivsthostapplication.h"
#include "pluginterfaces/vst/ivstparameterchanges.h"
#include "pluginterfaces/vst/ivstprocesscontext.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include <xmmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnLib {

namespace {
// Written high byte first, so a saved state begins with these four letters in reading order;
// setState refuses a stream that begins otherwise.
constexpr uint32 kChunkMagic = 'TnCk';
constexpr uint32 kChunkVersion = 1;
// The channel-pointer array holds the main inputs and as many key inputs.
constexpr int32 kMaxChannels = 8;
// Flush-to-zero (bit 15) and denormals-are-zero (bit 6).
constexpr unsigned int kFlushDenormals = 0x8040;

// For audio bus lists only, since the cast is unchecked. An empty list gives null.
AudioBus* firstAudioBus(BusList& list)
{
    return list.empty() ? nullptr : static_cast<AudioBus*>(list.front().get());
}

// Gives 0 when the list is empty or the bus does not report its info.
int32 channelCountOfFirst(BusList& list)
{
    BusInfo info {};
    return !list.empty() && list.front()->getInfo(info) ? info.channelCount : 0;
}
} // namespace

// The array of programs ends with a null entry, which stops the count; a null array means no
// programs.
TarnEffect::TarnEffect(const OskelPatch* const* programs)
{
    if (programs) {
        while (programs[programCount])
            ++programCount;
    }
}

// Drops the references still held on attached editors.
TarnEffect::~TarnEffect()
{
    views.clear();
}

//---life cycle

tresult PLUGIN_API TarnEffect::initialize(FUnknown* context)
{
    // The base class stores the host context here, which getWrapperType and the event loop below
    // depend on, so nothing else may run before it.
    const tresult result = SingleComponentEffect::initialize(context);
    if (result != kResultOk)
        return result;
    addAudioInput(STR16("Stereo In"), SpeakerArr::kStereo, kMain, BusInfo::kDefaultActive);
    addAudioOutput(STR16("Stereo Out"), SpeakerArr::kStereo, kMain, BusInfo::kDefaultActive);
    // The key bus is added without the default-active flag, so isSidechainActive stays false until
    // the host activates it.
    if (kHasSidechain)
        addAudioInput(STR16("Stereo In Aux"), SpeakerArr::kStereo, kAux, 0);
    addMasterBypass();
    // Programs count only under the VST2 wrapper; elsewhere the number found by the constructor is
    // discarded.
    if (getWrapperType() != kVst2)
        programCount = 0;
    // An instrument or generator can sound without input, so processBlock does not take its
    // shortcut for silent input when this is set.
    const std::string subCategories = kSubCategories;
    instrument =
        subCategories.find("Instrument") != std::string::npos || subCategories.find("Generator") != std::string::npos;
    // The check keeps a repeated initialize from creating a second timer and losing the first. The
    // interval is in milliseconds.
    if (!timer)
        timer = Timer::create(this, 5);
    hostEventLoop->attach(hostContext);
    return kResultOk;
}

// When the base class refuses, the timer and the event loop stay as they are.
tresult PLUGIN_API TarnEffect::terminate()
{
    const tresult result = SingleComponentEffect::terminate();
    if (result != kResultOk)
        return result;
    hostEventLoop->detach();
    // Stopped before it is released, so that no further tick is sent to this object; the null lets
    // a later initialize create a new one.
    if (timer) {
        timer->stop();
        timer->release();
        timer = nullptr;
    }
    return kResultOk;
}

void TarnEffect::addMasterBypass()
{
    auto* bypassParameter = makeListParameter(STR16("Master Bypass"), kMasterBypassId, {STR16("Off"), STR16("On")});
    // The flag tells the host that this parameter is its bypass control. It is set before the
    // parameter is handed to the container.
    bypassParameter->getInfo().flags |= ParameterInfo::kIsBypass;
    parameters.addParameter(bypassParameter);
}

//---parameters

ParamValue TarnEffect::quantize(ParamValue value, int32 stepCount)
{
    const float scaled = static_cast<float>(stepCount * value);
    const float nudged = scaled + 1.1920929e-07f;
    float floored = nudged;
    // Values outside the 32-bit integer range, and NaN, which fails both comparisons, pass on
    // without being floored.
    if (nudged >= -2147483648.0f && nudged < 2147483648.0f)
        floored = std::floor(nudged);
    return static_cast<double>(floored) / stepCount;
}

// Starts from the quantised value, so a stepped parameter gives the plain value of a whole step.
// An unknown id gives 0.
double TarnEffect::plainValue(ParamID id)
{
    Parameter* parameter = getParameterObject(id);
    return parameter ? parameter->toPlain(getParamNormalized(id)) : 0.0;
}

// A parameter keeps whichever of 0 and -0 it was given first (they compare equal), yet the two
// save as different words: holding 0 alone, a state loaded over any values saves as it was loaded.
ParamValue TarnEffect::positiveZero(ParamValue value)
{
    return value == 0.0 ? 0.0 : value;
}

// Continuous parameters and unknown ids keep their value unchanged.
ParamValue TarnEffect::quantizeFor(ParamID id, ParamValue value)
{
    Parameter* parameter = getParameterObject(id);
    if (parameter && parameter->getInfo().stepCount > 0)
        return quantize(value, parameter->getInfo().stepCount);
    return value;
}

ParamValue PLUGIN_API TarnEffect::getParamNormalized(ParamID id)
{
    Parameter* parameter = getParameterObject(id);
    if (!parameter)
        return 0.0;
    // Quantised on reading too, so callers see a whole step even if the parameter object was given
    // a value between two steps.
    return quantizeFor(id, parameter->getNormalized());
}

// Parameters read their text with the SDK's number scan, which on Windows takes text without a
// number for one; such text never reaches it. List parameters match their own texts.
tresult PLUGIN_API TarnEffect::getParamValueByString(ParamID id, TChar* string, ParamValue& valueNormalized)
{
    Parameter* parameter = getParameterObject(id);
    if (parameter && !dynamic_cast<StringListParameter*>(parameter)) {
        // A range with more than one step is checked as an integer; a continuous range or one with
        // a single step is not.
        const bool integer = dynamic_cast<RangeParameter*>(parameter) && parameter->getInfo().stepCount > 1;
        if (!NumberText::beginsWithNumber(string, integer))
            return kResultFalse;
    }
    return SingleComponentEffect::getParamValueByString(id, string, valueNormalized);
}

tresult PLUGIN_API TarnEffect::setParamNormalized(ParamID id, ParamValue value)
{
    // Quantised before the comparison, so a move within the same step counts as no change.
    value = positiveZero(quantizeFor(id, value));
    const ParamValue current = getParamNormalized(id);
    // Equal values end here without a notification, so an editor that sends back the value it was
    // just told causes no loop. A NaN, for instance from a loaded state, leaves the parameter as
    // it is.
    if (value == current || std::isnan(value) || std::isnan(current))
        return kResultOk;
    const tresult result = EditControllerEx1::setParamNormalized(id, value);
    if (result != kResultOk)
        return result;
    // The bypass is kept in a member of its own and is not announced to the editors.
    if (id == kMasterBypassId)
        bypass = value > 0.5;
    else
        notifyViews(id, value);
    return kResultOk;
}

// Tells every attached editor, including one whose own control caused the change.
void TarnEffect::notifyViews(ParamID id, ParamValue value)
{
    for (const IPtr<IEffectEditor>& view : views)
        view->effectParameterChanged(id, value);
}

void TarnEffect::resyncParameters()
{
    for (int32 i = 0; i < getParameterCount(); ++i) {
        ParameterInfo info {};
        if (getParameterInfo(i, info) == kResultFalse)
            continue;
        // The program selector, the bypass and read-only parameters such as meters are left out.
        if (info.id == kProgramId || info.id == kMasterBypassId || (info.flags & ParameterInfo::kIsReadOnly))
            continue;
        setParamNormalized(info.id, getParamNormalized(info.id));
    }
}

//---editors

IPlugView* PLUGIN_API TarnEffect::createView(FIDString name)
{
    // The standard editor is the one view on offer; a null or different name gives null.
    if (!name || std::strcmp(name, ViewType::kEditor) != 0)
        return nullptr;
    return createEditorView(this);
}

void TarnEffect::editorAttached(EditorView* view)
{
    // A view that does not offer IEffectEditor is not tracked. The stored pointer takes a
    // reference of its own, because the local one is released on return.
    FUnknownPtr<IEffectEditor> editor(static_cast<IPlugView*>(view));
    if (editor)
        views.insert(IPtr<IEffectEditor>(editor.get()));
}

void TarnEffect::editorRemoved(EditorView* view)
{
    // Asks for the same interface as editorAttached so that the pointer matches the stored one;
    // erasing it gives up the reference.
    FUnknownPtr<IEffectEditor> editor(static_cast<IPlugView*>(view));
    if (editor)
        views.erase(IPtr<IEffectEditor>(editor.get()));
}

// Whatever mode the host asks for, the knobs stay linear and the call reports success.
tresult PLUGIN_API TarnEffect::setKnobMode(KnobMode)
{
    hostKnobMode = kLinearMode;
    return kResultOk;
}

//---buses

bool TarnEffect::acceptsBusArrangement(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                       int32 numOuts)
{
    // Only the first bus of each direction is judged. A missing bus or array counts as 0 channels,
    // which acceptsChannels refuses, so setBusArrangements may read inputs[0] and outputs[0] once
    // this returns true.
    const int32 in = numIns >= 1 && inputs ? SpeakerArr::getChannelCount(inputs[0]) : 0;
    const int32 out = numOuts >= 1 && outputs ? SpeakerArr::getChannelCount(outputs[0]) : 0;
    return acceptsChannels(in, out, kHasSidechain, multichannel);
}

bool TarnEffect::acceptsChannels(int32 in, int32 out, bool sidechain, bool multichannel)
{
    // With a sidechain the first input may carry the keys as well, twice the output width: 4 in
    // and 2 out passes, while 2 in and 1 out passes only with a sidechain.
    if (in != out && !(sidechain && in == 2 * out))
        return false;
    // The limits are 8 each way for multichannel; otherwise 2 out, and 2 in or 4 with a sidechain.
    const int32 limitIn = multichannel ? 8 : sidechain ? 4 : 2;
    const int32 limitOut = multichannel ? 8 : 2;
    return in >= 1 && in <= limitIn && out >= 1 && out <= limitOut;
}

tresult PLUGIN_API TarnEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                                  int32 numOuts)
{
    if (!acceptsBusArrangement(inputs, numIns, outputs, numOuts))
        return kResultFalse;
    AudioBus* input = firstAudioBus(audioInputs);
    AudioBus* output = firstAudioBus(audioOutputs);
    if (!input || !output || input->getArrangement() == 0 || output->getArrangement() == 0)
        return kResultFalse;
    // An unchanged main arrangement returns before the rebuild below, so the buses keep their
    // activation state.
    if (inputs[0] == input->getArrangement() && outputs[0] == output->getArrangement())
        return kResultOk;
    const std::string inputName = SpeakerArr::getSpeakerArrangementString(inputs[0], false);
    const std::string outputName = SpeakerArr::getSpeakerArrangementString(outputs[0], false);
    // This gives up the buses that `input` and `output` point to, so neither may be used from here
    // on.
    removeAudioBusses();
    addAudioInput(UString128((inputName + " In").c_str()), inputs[0], kMain, BusInfo::kDefaultActive);
    addAudioOutput(UString128((outputName + " Out").c_str()), outputs[0], kMain, BusInfo::kDefaultActive);
    // The key bus returns only if the host described exactly two inputs, and it is inactive again
    // until the host activates it.
    if (kHasSidechain && numIns == 2)
        addAudioInput(UString128((inputName + " In Aux").c_str()), inputs[1], kAux, 0);
    return kResultOk;
}

bool PLUGIN_API TarnEffect::isSidechainActive()
{
    return kHasSidechain && audioInputs.size() >= 2 && audioInputs[1]->isActive();
}

//---processing

tresult PLUGIN_API TarnEffect::canProcessSampleSize(int32 symbolicSampleSize)
{
    return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API TarnEffect::setupProcessing(ProcessSetup& setup)
{
    const tresult result = SingleComponentEffect::setupProcessing(setup);
    if (result != kResultOk)
        return result;
    // Recorded only once the base class has accepted the set-up; processBlock uses it to decide
    // whether to apply the block's parameter changes itself.
    offline = setup.processMode == kOffline;
    resyncParameters();
    return kResultOk;
}

tresult PLUGIN_API TarnEffect::setActive(TBool)
{
    resyncParameters();
    return kResultOk;
}

tresult PLUGIN_API TarnEffect::process(ProcessData& data)
{
    // Without buses there is nothing to render, so the call succeeds and touches no buffer. A
    // block of 0 samples goes on.
    if (data.numInputs == 0 || data.numOutputs == 0 || !data.inputs || !data.outputs || data.numSamples < 0)
        return kResultOk;
    if (data.symbolicSampleSize == kSample32)
        processBlock<float>(data);
    else
        processBlock<double>(data);
    return kResultOk;
}

namespace {
// Picks the member of the bus's buffer union that matches the sample type, so that the code below
// is written once for both precisions.
template <typename Sample>
Sample** channelsOf(AudioBusBuffers& bus);

template <>
float** channelsOf<float>(AudioBusBuffers& bus)
{
    return bus.channelBuffers32;
}

template <>
double** channelsOf<double>(AudioBusBuffers& bus)
{
    return bus.channelBuffers64;
}

// All channels of a bus are there: a channel array and a buffer behind every entry.
template <typename Sample>
bool hasAllBuffers(AudioBusBuffers& bus)
{
    Sample** channels = channelsOf<Sample>(bus);
    if (!channels)
        return false;
    for (int32 c = 0; c < bus.numChannels; ++c) {
        if (!channels[c])
            return false;
    }
    return true;
}

// Zeroes every output channel that is not also the buffer of its input channel.
template <typename Sample>
void zeroOutputs(AudioBusBuffers& in, AudioBusBuffers& out, int32 numSamples)
{
    Sample** outputs = channelsOf<Sample>(out);
    Sample** inputs = channelsOf<Sample>(in);
    if (!outputs)
        return;
    for (int32 c = 0; c < out.numChannels; ++c) {
        // An output beyond the last input is compared with that last input: with 2 inputs, output
        // 3 is checked against input 1. Without inputs the index is -1 and the output is zeroed.
        const int32 s = std::min(c, in.numChannels - 1);
        const bool shared = inputs && s >= 0 && inputs[s] == outputs[c];
        if (outputs[c] && !shared)
            std::fill(outputs[c], outputs[c] + numSamples, Sample(0));
    }
}

// One bit for each channel, so 2 channels give 3. From 64 on the mask is spelled out, because
// shifting a 64-bit value by 64 is undefined.
uint64 allChannelsMask(int32 channels)
{
    if (channels <= 0)
        return 0;
    return channels >= 64 ? ~uint64(0) : (uint64(1) << channels) - 1;
}
} // namespace

template <typename Sample>
void TarnEffect::processBlock(ProcessData& data)
{
    AudioBusBuffers& in = data.inputs[0];
    AudioBusBuffers& out = data.outputs[0];
    const int32 channels = in.numChannels;
    // The shortcut needs the flag of every main input channel and does not look at the key bus.
    // The product is not called for such a block.
    if (in.silenceFlags == allChannelsMask(channels) && !instrument) {
        out.silenceFlags = allChannelsMask(out.numChannels);
        zeroOutputs<Sample>(in, out, data.numSamples);
        return;
    }
    // A block whose buses do not match any arrangement the effect accepts, or that lacks buffers,
    // is answered with silence rather than handed to the product.
    if (channels < 1 || channels > kMaxChannels || out.numChannels < 1 || out.numChannels > channels ||
        !hasAllBuffers<Sample>(in) || !hasAllBuffers<Sample>(out)) {
        zeroOutputs<Sample>(in, out, data.numSamples);
        return;
    }

    const bool sidechainActive = isSidechainActive();
    // The check above limits channels to kMaxChannels, which keeps both halves within this array.
    Sample* inputsAndKeys[2 * kMaxChannels] = {};
    Sample** inputs = channelsOf<Sample>(in);
    Sample** keys = nullptr;
    int32 keyChannels = 0;
    if (sidechainActive && data.numInputs >= 2) {
        keys = channelsOf<Sample>(data.inputs[1]);
        keyChannels = data.inputs[1].numChannels;
    }
    for (int32 c = 0; c < channels; ++c) {
        inputsAndKeys[c] = inputs[c];
        // A key channel that is missing falls back to the main input, so the product finds a valid
        // pointer in each slot. Stereo with a mono key gives left, right, key, right.
        inputsAndKeys[channels + c] = keys && c < keyChannels && keys[c] ? keys[c] : inputs[c];
    }

    // A block without a valid tempo leaves the last known one in place.
    if (data.processContext && (data.processContext->state & ProcessContext::kTempoValid))
        tempo = data.processContext->tempo;
    // Cleared because the product is about to write sound; a flag left over would let the host
    // treat the output as silent.
    out.silenceFlags = 0;
    // Applied before the product runs, so the whole block is rendered with the new values.
    if (offline && data.inputParameterChanges)
        applyOfflineChanges(data.inputParameterChanges);

    // Denormals slow down recursive filters, so they are flushed while the product runs. The mode
    // belongs to the host's thread and is put back afterwards.
    const unsigned int savedMode = _mm_getcsr();
    _mm_setcsr(savedMode | kFlushDenormals);
    if constexpr (sizeof(Sample) == 4)
        processFloat(data, inputsAndKeys, channelsOf<float>(out), data.numSamples);
    else
        processDouble(data, inputsAndKeys, channelsOf<double>(out), data.numSamples);
    _mm_setcsr(savedMode);
}

// Takes the last point of each queue and ignores its offset: with points at samples 0 and 400, the
// value of the second holds for the whole block.
void TarnEffect::applyOfflineChanges(IParameterChanges* changes)
{
    const int32 count = changes->getParameterCount();
    for (int32 i = 0; i < count; ++i) {
        IParamValueQueue* queue = changes->getParameterData(i);
        if (!queue)
            continue;
        const int32 points = queue->getPointCount();
        int32 offset = 0;
        ParamValue value = 0.0;
        if (points > 0 && queue->getPoint(points - 1, offset, value) == kResultOk)
            setParamNormalized(queue->getParameterId(), value);
    }
}

//---state chunk

tresult PLUGIN_API TarnEffect::getState(IBStream* stream)
{
    if (!stream)
        return kResultFalse;
    const int32 count = getParameterCount();
    // The size covers the 16 header bytes and 8 bytes for each parameter, so 10 parameters give
    // 96.
    if (writeChunkHeader(stream, kChunkMagic, kChunkVersion, uint32(16 + 8 * count), uint32(count)) != kResultOk)
        return kResultFalse;
    for (int32 i = 0; i < count; ++i) {
        ParameterInfo info {};
        if (getParameterInfo(i, info) == kResultFalse)
            continue;
        const ParamValue value = getParamNormalized(info.id);
        uint32 word = floatToBits(static_cast<float>(value));
        // The program is stored as an index instead of a fraction. With 70 programs, 15/69 times
        // 70 is 15.2, stored as 15; the value 1 would give 70 and is held to 69.
        if (info.id == kProgramId)
            word = uint32(std::min(static_cast<int32>(programCount * value), programCount - 1));
        if (writeBigEndianWord(stream, info.id) != kResultOk || writeBigEndianWord(stream, word) != kResultOk)
            return kResultFalse;
    }
    return kResultOk;
}

// Divided in double precision: the single-precision quotient quantises some indexes (for example
// 15 of 70 programs) one step too low.
ParamValue TarnEffect::programValue(int32 index) const
{
    return static_cast<double>(index) / static_cast<double>(programCount - 1);
}

tresult PLUGIN_API TarnEffect::setState(IBStream* stream)
{
    if (!stream)
        return kResultFalse;
    int32 count = 0;
    if (readChunkHeader(stream, kChunkMagic, count) != kResultOk)
        return kResultFalse;
    // A negative count runs no pass. When the stream ends early, the entries already read stay
    // applied.
    for (int32 k = 0; k < count; ++k) {
        uint32 id = 0;
        uint32 word = 0;
        if (readBigEndianWord(stream, id) != kResultOk || readBigEndianWord(stream, word) != kResultOk)
            return kResultFalse;
        // The inverse of the choice in getState: the program word is an index, any other word the
        // bits of a float.
        const ParamValue value = id == kProgramId ? programValue(static_cast<int32>(word)) : bitsToFloat(word);
        // The result is not checked, so an id that this product does not have is passed over and
        // loading goes on.
        setParamNormalized(id, value);
    }
    return kResultOk;
}

//---host services

bool TarnEffect::hostAnswers(const TUID iid)
{
    FUnknown* answer = nullptr;
    if (hostContext->queryInterface(iid, reinterpret_cast<void**>(&answer)) != kResultOk || !answer)
        return false;
    answer->release();
    return true;
}

int32 PLUGIN_API TarnEffect::getWrapperType()
{
    if (!hostContext)
        return kUnknown;
    // The first interface the host answers decides the format; a host that answers none of the
    // three is a plain VST 3 host.
    if (hostAnswers(IVst3ToAAXWrapper::iid))
        return kAax;
    if (hostAnswers(IVst3ToAUWrapper::iid))
        return kAu;
    if (hostAnswers(IVst3ToVst2Wrapper::iid))
        return kVst2;
    return kVst3;
}

std::string TarnEffect::aboutText()
{
    // Indexed by WrapperType, so the order must follow that enumeration; kUnknown is -1 and is
    // caught by the range check below.
    static const char* const kFormats[] = {"VST3", "VST2", "AU", "AAX"};
    std::string text = std::string(kProductName) + " v" + kProductDisplayVersion + " (64 bits)\n";
    text += "Copyright (c) Tarn Audio Software. All rights reserved.\n\n";
    IHostApplication* host = nullptr;
    if (hostContext &&
        hostContext->queryInterface(IHostApplication::iid, reinterpret_cast<void**>(&host)) == kResultOk && host) {
        String128 name {};
        if (host->getName(name) == kResultOk) {
            String hostName(name);
            // The name arrives as UTF-16 and has to be converted before text8 can return it.
            hostName.toMultiByte(kCP_Utf8);
            text += std::string("Host: ") + hostName.text8() + "\n";
        }
        host->release();
    }
    const int32 wrapper = getWrapperType();
    text += std::string("Format: ") + (wrapper >= kVst3 && wrapper <= kAax ? kFormats[wrapper] : "Unknown") + "\n\n";
    text += "Bus Config: " + std::to_string(channelCountOfFirst(audioInputs)) + "-" +
            std::to_string(channelCountOfFirst(audioOutputs)) + "\n";
    text += "Samplerate: " + std::to_string(static_cast<int64>(processSetup.sampleRate)) + "Hz\n";
    text += "Blocksize: " + std::to_string(processSetup.maxSamplesPerBlock) + "\n\n";
    text += "VST is a trademark of Steinberg Media Technologies GmbH,\n";
    text += "registered in Europe and other countries.";
    return text;
}

tresult PLUGIN_API TarnEffect::openAboutBox(TBool onlyCheck)
{
    // The host is only asking whether the box exists, so nothing is opened.
    if (onlyCheck)
        return kResultTrue;
    void* parent = nullptr;
    // The first tracked editor supplies the parent window, which remains null when no editor is
    // attached or its frame is closed.
    if (!views.empty())
        parent = (*views.begin())->platformWindow();
    const std::string title = std::string(kVendorName) + ": " + kProductName;
    getUtils()->showMessage(parent, title, aboutText());
    return kResultTrue;
}

tresult PLUGIN_API TarnEffect::openHelp(TBool onlyCheck)
{
    if (onlyCheck)
        return kResultTrue;
    const std::string folder = getUtils()->getPath(kManualsFolder);
    // Without a manuals folder nothing opens, yet the call still reports success.
    if (!folder.empty())
        getUtils()->openUrl(folder + kProductName + ".pdf");
    return kResultTrue;
}

// Adds up the meters of type 2 in decibels, walking the list until the entry without a name. A
// meter at 0.5 contributes 20 log10(0.5), about -6 dB; one at 0 contributes nothing.
double PLUGIN_API TarnEffect::getGainReductionValueInDb()
{
    double sum = 0.0;
    for (const AAX_Meter_Desc* meter = kMeterList; meter->mName; ++meter) {
        if (meter->mType == 2)
            sum += 20.0 * std::log10(1.0 - getParamNormalized(meter->mID));
    }
    return sum;
}

// Hands each tick of the timer made in initialize to the product.
void TarnEffect::onTimer(Timer*)
{
    onTimerTick();
}

//---interfaces

tresult PLUGIN_API TarnEffect::queryInterface(const TUID iid, void** obj)
{
    // This interface is answered here, with the reference the caller will release; all other
    // requests go to the base class.
    if (FUnknownPrivate::iidEqual(iid, Presonus::IGainReductionInfo::iid)) {
        addRef();
        *obj = static_cast<Presonus::IGainReductionInfo*>(this);
        return kResultOk;
    }
    return SingleComponentEffect::queryInterface(iid, obj);
}

} // namespace TarnLib
