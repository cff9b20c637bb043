/*
 * Pins down the saved state byte for byte: a four-word head and then pairs of parameter id and
 * single-precision value, all big-endian. Writing is compared with bytes spelled out by hand and
 * reading is fed such bytes, so a mistake made alike in both directions cannot cancel itself out.
 * A last test joins the two by loading one effect's state into another.
 */
#include "tests/testproduct/TestFxEffect.h"

#include "public.sdk/source/common/memorystream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnTest::TestFxEffect;

namespace {

using Bytes = std::vector<uint8>;

// Shifting puts the high byte first whatever the machine's own order: 0x3F800000 becomes 3F 80 00
// 00.
Bytes word(uint32 value)
{
    return {uint8(value >> 24), uint8(value >> 16), uint8(value >> 8), uint8(value)};
}

Bytes concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Bytes bytesOf(MemoryStream& stream)
{
    return Bytes(reinterpret_cast<uint8*>(stream.getData()),
                 reinterpret_cast<uint8*>(stream.getData()) + stream.getSize());
}

struct StateFixture : ::testing::Test
{
    void SetUp() override { ASSERT_EQ(effect->initialize(nullptr), kResultOk); }
    void TearDown() override
    {
        effect->terminate();
        effect->release();
    }
    tresult load(const Bytes& bytes)
    {
        MemoryStream stream;
        // write takes a non-const pointer, hence the cast.
        stream.write(const_cast<uint8*>(bytes.data()), static_cast<int32>(bytes.size()), nullptr);
        // Writing leaves the position at the end, so without this step setState would find nothing
        // to read.
        stream.seek(0, IBStream::kIBSeekSet, nullptr);
        // The qualified name calls TarnEffect's own setState even if a derived class overrides it.
        return effect->TarnEffect::setState(&stream);
    }
    TestFxEffect* effect = new TestFxEffect();
};

} // namespace

TEST_F(StateFixture, ChunkLayoutIsBigEndianByteForByte)
{
    effect->setParamNormalized('Gain', 0.1);
    effect->setParamNormalized('Mode', 1.0);
    MemoryStream stream;
    ASSERT_EQ(effect->TarnEffect::getState(&stream), kResultOk);
    // The third word is the length of the whole chunk: 16 bytes of head and 8 for each of the five
    // entries, 56 in all. Gain's 0.1 is stored as the nearest float, 3D CC CC CD.
    const Bytes expected = concat({word('TnCk'),
                                   word(1),
                                   word(16 + 8 * 5),
                                   word(5),
                                   word('MByp'),
                                   word(0),
                                   word('Bank'),
                                   word(0),
                                   word('Gain'),
                                   {0x3D, 0xCC, 0xCC, 0xCD},
                                   word('Mode'),
                                   word(0x3F800000),
                                   word('MtGR'),
                                   word(0)});
    EXPECT_EQ(bytesOf(stream), expected);
}

TEST_F(StateFixture, ReadingAppliesEveryEntryInSinglePrecision)
{
    // The length word says 999 where three entries would make 40, and the load still succeeds. The
    // unknown id 'Xtra' is skipped without ending the loop, since the bypass entry behind it takes
    // effect.
    const Bytes chunk = concat({word('TnCk'),
                                word(2),
                                word(999),
                                word(3),
                                word('Gain'),
                                {0x3D, 0xCC, 0xCC, 0xCD},
                                word('Xtra'),
                                word(0x3F000000),
                                word('MByp'),
                                word(0x3F800000)});
    EXPECT_EQ(load(chunk), kResultOk);
    // This is the stored float widened to double, which differs from 0.1 from the ninth decimal
    // on.
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.10000000149011612);
    EXPECT_TRUE(effect->isBypassed());
}

TEST_F(StateFixture, WrongMagicOrShortStreamFails)
{
    effect->setParamNormalized('Gain', 0.3);
    // Everything but the first word is well formed, so the refusal comes from that word, and Gain
    // must keep its 0.3.
    EXPECT_EQ(load(concat({word('OsCk'), word(1), word(24), word(1), word('Gain'), word(0)})), kResultFalse);
    EXPECT_DOUBLE_EQ(effect->getParamNormalized('Gain'), 0.3);
    // Two bytes cannot fill even the first word.
    EXPECT_EQ(load({'T', 'n'}), kResultFalse);
    // The entries read before the stream ends stay applied.
    EXPECT_EQ(load(concat({word('TnCk'), word(1), word(32), word(2), word('Gain'), word(0x3F000000), word('Mode')})),
              kResultFalse);
    EXPECT_DOUBLE_EQ(effect->getParamNormalized('Gain'), 0.5);
    EXPECT_EQ(effect->TarnEffect::getState(nullptr), kResultFalse);
    EXPECT_EQ(effect->TarnEffect::setState(nullptr), kResultFalse);
}

TEST_F(StateFixture, EmptyOrNegativeCountReadsNoEntries)
{
    effect->setParamNormalized('Gain', 0.25);
    // Read as a signed number, 0xFFFFFFFF is -1 and the loop does not run. The one entry that
    // follows would set Gain to 0.5, so reading it by mistake would show.
    for (uint32 count : {0u, 0xFFFFFFFFu}) {
        EXPECT_EQ(load(concat({word('TnCk'), word(1), word(16), word(count), word('Gain'), word(0x3F000000)})),
                  kResultOk);
        EXPECT_EQ(effect->getParamNormalized('Gain'), 0.25) << count;
    }
}

TEST_F(StateFixture, StateRoundTripsIntoAFreshInstance)
{
    effect->setParamNormalized('Gain', 0.8);
    effect->setParamNormalized('Mode', 0.5);
    MemoryStream stream;
    ASSERT_EQ(effect->TarnEffect::getState(&stream), kResultOk);
    auto* copy = new TestFxEffect();
    copy->initialize(nullptr);
    // getState left the position behind the last entry, so the stream is rewound before the second
    // effect reads it.
    stream.seek(0, IBStream::kIBSeekSet, nullptr);
    EXPECT_EQ(copy->TarnEffect::setState(&stream), kResultOk);
    // 0.8 has no exact float form, so the loaded value equals 0.8f widened to double. For Mode,
    // 0.5 survives unchanged.
    EXPECT_EQ(copy->getParamNormalized('Gain'), static_cast<double>(0.8f));
    EXPECT_EQ(copy->getParamNormalized('Mode'), 0.5);
    copy->terminate();
    copy->release();
}
