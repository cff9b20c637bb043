// libFuzzer target: arbitrary bytes as a saved state of the test product, read by setState and by
// readSnapshotChunk, under the VST3 identity and under the VST2 wrapper identity (with a program
// list, so that 'Prog' entries take part). The sanitizers report every out-of-bounds access,
// undefined operation and leak; a malformed stream must simply fail.
#include "tests/host/TestHostContext.h"
#include "tests/testproduct/TestFxEffect.h"

#include "public.sdk/source/common/memorystream.h"

#include <cstddef>
#include <cstdint>

using namespace Steinberg;

namespace {

void readAsState(const uint8_t* data, size_t size, TarnTest::TestHostContext::Wrapper wrapper)
{
    TarnTest::TestHostContext context;
    context.setWrapper(wrapper);
    auto* effect = new TarnTest::TestFxEffect();
    effect->initialize(static_cast<Vst::IHostApplication*>(&context));

    IPtr<MemoryStream> stream = owned(new MemoryStream(const_cast<uint8_t*>(data), static_cast<TSize>(size)));
    effect->setState(stream);
    stream->seek(0, IBStream::kIBSeekSet, nullptr);
    effect->readSnapshotChunk(stream);

    // Whatever was applied must still save and restore as a whole state.
    effect->pushUndoState(false);
    effect->undo();

    effect->terminate();
    effect->release();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    readAsState(data, size, TarnTest::TestHostContext::Wrapper::kNone);
    readAsState(data, size, TarnTest::TestHostContext::Wrapper::kVst2);
    return 0;
}
