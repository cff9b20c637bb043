// libFuzzer target: arbitrary bytes as a saved state of the product, under the VST3 identity and
// under the VST2 wrapper identity (with a program list, so that 'Prog' entries take part). After
// setState of the bytes, whatever was applied must save, load that saved state and save it again
// to the same bytes, do so again after an undo step, and process a block into finite output. The
// bytes also go to readSnapshotChunk, the undo history's reader. The sanitizers report every
// out-of-bounds access, undefined operation and leak; a malformed stream must simply fail. The
// effects are kept for the next input and must restore to their initial state.
#include "tests/fuzz/FuzzEffect.h"
#include "tests/host/AudioBlock.h"
#include "tests/host/ProcessHarness.h"

#include "core/family/OskelEffect.h"

#include "public.sdk/source/common/memorystream.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

using namespace Steinberg;
using namespace TarnTest;

namespace {

constexpr int32 kBlock = 32;

TarnLib::OskelEffect& familyEffect(TestEffect& effect)
{
    return *static_cast<TarnLib::OskelEffect*>(effect.getProcessor());
}

void requireStableState(FuzzEffect& effect)
{
    tresult result = kResultFalse;
    const std::vector<uint8_t> saved = effect.getState(result);
    require(result == kResultOk, "the state saves");
    require(effect.setState(saved.data(), saved.size()) == kResultOk, "the saved state loads");
    const std::vector<uint8_t> again = effect.getState(result);
    require(result == kResultOk, "the loaded state saves");
    requireSameBytes(again, saved, "the loaded state saves to the same bytes");
}

void requireFiniteBlock(ProcessHarness& harness)
{
    require(harness.setActive(true) == kResultOk, "processing starts");
    AudioBlock block(Vst::kSample32, kBlock, {2}, {2});
    for (int32 index = 0; index < kBlock; ++index) {
        const double value = 0.5 * std::sin(0.05 * index);
        block.setInput(0, 0, index, value);
        block.setInput(0, 1, index, -value);
    }
    require(harness.process(block, kBlock) == kResultOk, "the block processes");
    require(outputIsFinite(block, kBlock), "the output is finite");
    harness.setActive(false);
}

// One effect of a wrapper identity, kept across inputs; the one that processes is set up once,
// since its set-up (the filter design) is the dearest step and depends on nothing an input gives.
struct StateHost
{
    explicit StateHost(TestHostContext::Wrapper wrapper) : effect(wrapper), harness(effect.get())
    {
        if (wrapper == TestHostContext::Wrapper::kNone)
            require(harness.setup(48000.0, kBlock) == kResultOk, "processing is set up");
    }

    FuzzEffect effect;
    ProcessHarness harness;
};

// The block is processed under the VST3 identity only: processing does not depend on it.
void readAsState(const uint8_t* data, size_t size, TestHostContext::Wrapper wrapper)
{
    static StateHost vst3Host(TestHostContext::Wrapper::kNone);
    static StateHost vst2Host(TestHostContext::Wrapper::kVst2);
    StateHost& host = wrapper == TestHostContext::Wrapper::kNone ? vst3Host : vst2Host;
    FuzzEffect& effect = host.effect;
    effect.setState(data, size);
    requireStableState(effect);
    TarnLib::OskelEffect& family = familyEffect(effect.get());
    family.pushUndoState(false);
    family.undo();
    requireStableState(effect);
    if (wrapper == TestHostContext::Wrapper::kNone)
        requireFiniteBlock(host.harness);

    // The undo history's reader on its own, which only ever reads states the effect wrote: any
    // bytes must still be read within bounds.
    IPtr<MemoryStream> stream = owned(new MemoryStream(const_cast<uint8_t*>(data), static_cast<TSize>(size)));
    family.readSnapshotChunk(stream);
    effect.restore();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readAsState(data, size, TestHostContext::Wrapper::kNone);
    readAsState(data, size, TestHostContext::Wrapper::kVst2);
    return 0;
}
