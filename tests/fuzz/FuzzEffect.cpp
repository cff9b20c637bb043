/*
 * Creates the effect through the module's factory, remembers the state bytes and bus arrangements
 * it has right after initialisation, and can bring it back to them. The constructor takes this
 * snapshot before a caller can reach the effect. restore() rebuilds the buses, loads the bytes and
 * demands that saving yields the same bytes again.
 */
#include "tests/fuzz/FuzzEffect.h"

#include "pluginterfaces/vst/vstspeaker.h"
#include "public.sdk/source/common/memorystream.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

extern "C" IPluginFactory* PLUGIN_API GetPluginFactory();

namespace TarnTest {

FuzzEffect::FuzzEffect(TestHostContext::Wrapper wrapper)
{
    // The effect receives the context in initialize, so the wrapper identity has to be set before
    // that call.
    context.setWrapper(wrapper);
    IPtr<IPluginFactory> factory = owned(GetPluginFactory());
    effect = std::make_unique<TestEffect>(factory);
    require(effect->isValid() && effect->initialize(context.getUnknown()) == kResultOk, "the effect initialises");
    IEditController* controller = effect->getController();
    for (int32 index = 0; index < controller->getParameterCount(); ++index) {
        ParameterInfo info {};
        // A parameter whose description cannot be read is left out, so ids may be shorter than the
        // controller's count.
        if (controller->getParameterInfo(index, info) == kResultOk)
            ids.push_back(info.id);
    }
    tresult result = kResultFalse;
    initialState = getState(result);
    require(result == kResultOk, "the initial state saves");
    initialInputs = arrangements(kInput);
    initialOutputs = arrangements(kOutput);
}

std::vector<SpeakerArrangement> FuzzEffect::arrangements(BusDirection direction)
{
    std::vector<SpeakerArrangement> result(size_t(effect->getComponent()->getBusCount(kAudio, direction)));
    for (size_t bus = 0; bus < result.size(); ++bus)
        effect->getProcessor()->getBusArrangement(direction, int32(bus), result[bus]);
    return result;
}

void FuzzEffect::restore()
{
    rebuildBuses();
    require(setState(initialState.data(), initialState.size()) == kResultOk, "the initial state loads");
    tresult result = kResultFalse;
    requireSameBytes(getState(result), initialState, "the initial state loads to the same bytes");
}

// An effect keeps its buses when the arrangements asked for are those it has; a mono layout
// first makes it build them anew.
void FuzzEffect::rebuildBuses()
{
    SpeakerArrangement mono = SpeakerArr::kMono;
    IAudioProcessor* processor = effect->getProcessor();
    // The answer to this call is not checked; only the next one, with the initial arrangements,
    // has to succeed.
    processor->setBusArrangements(&mono, 1, &mono, 1);
    require(processor->setBusArrangements(initialInputs.data(), int32(initialInputs.size()), initialOutputs.data(),
                                          int32(initialOutputs.size())) == kResultOk,
            "the initial buses are accepted");
    // Acceptance alone does not prove the layout, so the arrangements are read back and compared
    // in both directions.
    require(arrangements(kInput) == initialInputs && arrangements(kOutput) == initialOutputs,
            "the initial buses are rebuilt");
}

tresult FuzzEffect::setState(const uint8_t* data, size_t size)
{
    // The stream works on the caller's memory without owning it, so the bytes must stay alive
    // until setState returns.
    IPtr<MemoryStream> stream = owned(new MemoryStream(const_cast<uint8_t*>(data), static_cast<TSize>(size)));
    return effect->getComponent()->setState(stream);
}

std::vector<uint8_t> FuzzEffect::getState(tresult& result)
{
    IPtr<MemoryStream> stream = owned(new MemoryStream());
    result = effect->getComponent()->getState(stream);
    const auto* bytes = reinterpret_cast<const uint8_t*>(stream->getData());
    // The bytes are copied out here because the stream frees its memory when it is released on
    // return.
    return std::vector<uint8_t>(bytes, bytes + stream->getSize());
}

} // namespace TarnTest
