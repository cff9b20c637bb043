/*
 * Builds state chunks byte by byte and looks after the effects and editor views that the family
 * tests use. The chunk builders write the format independently of the effect, so that load can
 * feed it states it would not save itself. Effects and views made through the fixture live until
 * TearDown.
 */
#include "tests/core/family/FamilyFixture.h"

#include "tests/host/TestViewAttachment.h"

#include "pluginterfaces/gui/iplugview.h"
#include "public.sdk/source/common/memorystream.h"

#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace TarnTest {

Bytes word(uint32 value)
{
    return {uint8(value >> 24), uint8(value >> 16), uint8(value >> 8), uint8(value)};
}

Bytes floatWord(float value)
{
    uint32 bits;
    std::memcpy(&bits, &value, 4);
    return word(bits);
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The third word is the size of the whole chunk with its 16-byte header: 24 for one entry, 32 for
// two.
Bytes parameterChunk(const std::vector<Entry>& entries)
{
    const uint32 count = static_cast<uint32>(entries.size());
    Bytes chunk = concat({word('TnCk'), word(1), word(16 + 8 * count), word(count)});
    for (const Entry& entry : entries)
        chunk = concat({chunk, word(entry.first), floatWord(entry.second)});
    return chunk;
}

// Each entry takes 8 bytes in each of four banks, hence 32 per entry. Count and size come from the
// first bank, so pass four banks of equal length.
Bytes bankChunk(const std::vector<std::vector<Entry>>& banks)
{
    const uint32 count = static_cast<uint32>(banks.front().size());
    Bytes chunk = concat({word('OsCk'), word(1), word(16 + 32 * count), word(count)});
    for (const std::vector<Entry>& bank : banks) {
        for (const Entry& entry : bank)
            chunk = concat({chunk, word(entry.first), floatWord(entry.second)});
    }
    return chunk;
}

// Views go before the effects they were created with, and are detached before their reference is
// dropped.
void FamilyFixture::TearDown()
{
    for (CountingFamilyView* view : views) {
        TestViewAttachment::detach(view);
        view->release();
    }
    effects.releaseAll();
}

TestFxEffect* FamilyFixture::makeEffect(Wrapper wrapper, const TarnLib::OskelPatch* const* presets)
{
    auto* effect = effects.add(new TestFxEffect(presets), wrapper);
    effect->setComponentHandler(&handler);
    return effect;
}

CountingFamilyView* FamilyFixture::openView(TestFxEffect* effect)
{
    auto* view = new CountingFamilyView(effect);
    EXPECT_TRUE(TestViewAttachment::attach(view));
    view->refreshes = 0; // opening draws every parameter once; the tests count what follows
    views.push_back(view);
    return view;
}

Bytes FamilyFixture::stateOf(TestFxEffect* effect)
{
    MemoryStream stream;
    EXPECT_EQ(effect->getState(&stream), kResultOk);
    const auto* data = reinterpret_cast<const uint8*>(stream.getData());
    return Bytes(data, data + stream.getSize());
}

tresult FamilyFixture::load(TestFxEffect* effect, const Bytes& bytes, int64* position)
{
    MemoryStream stream;
    // write only reads from the buffer; the cast is there because its parameter is not const.
    stream.write(const_cast<uint8*>(bytes.data()), static_cast<int32>(bytes.size()), nullptr);
    // Writing leaves the position at the end, where setState would find nothing to read.
    stream.seek(0, IBStream::kIBSeekSet, nullptr);
    const tresult result = effect->setState(&stream);
    if (position)
        stream.tell(position);
    return result;
}

double FamilyFixture::bankValue(TestFxEffect* effect, int32 bank, ParamID id)
{
    Parameter* copy = effect->getSnapshotBank(bank).getParameter(id);
    EXPECT_NE(copy, nullptr);
    // -1 lies outside the normalised range, so a missing copy cannot pass for a value.
    return copy ? copy->getNormalized() : -1.0;
}

void FamilyFixture::selectBank(TestFxEffect* effect, int32 bank)
{
    // Maps 0..3 onto 0..1, so bank 2 becomes 2/3.
    effect->setParamNormalized('Bank', bank / 3.0);
}

} // namespace TarnTest
