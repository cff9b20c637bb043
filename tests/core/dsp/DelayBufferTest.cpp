/*
 * Checks a multichannel delay line that writes each sample twice, at k and at k + length, so that
 * reading back needs no wrap-around. exchange() stores a sample and returns the one from a full
 * length ago, push() stores and past() looks back by age. The tests feed counting numbers, so an
 * output tells by its value when it was written, and they look into the stored elements to check
 * the mirrored halves and the positions.
 */
#include "core/dsp/DelayBuffer.h"

#include <gtest/gtest.h>

#include <memory>

using Steinberg::int32;
using TarnLib::DelayBuffer;

namespace {

// Parameter is the length, from 1, where the position cannot move, to 129, with even and odd
// lengths between.
class DelayBufferLengths : public ::testing::TestWithParam<int32>
{};

// Every element of every channel is zero and every position is 0.
void expectSilentAndRewound(const DelayBuffer& buffer)
{
    for (int32 c = 0; c < buffer.numChannels; ++c) {
        EXPECT_EQ(buffer.positions[c], 0);
        for (int32 k = 0; k < 2 * buffer.length; ++k)
            EXPECT_EQ(buffer.channels[c][k], 0.0) << "channel " << c << " element " << k;
    }
}

// The two halves of each channel must be equal; a sample written to one half alone would be read
// wrongly as soon as the position has wrapped.
void expectMirrored(const DelayBuffer& buffer)
{
    for (int32 c = 0; c < buffer.numChannels; ++c)
        for (int32 k = 0; k < buffer.length; ++k)
            EXPECT_EQ(buffer.channels[c][k], buffer.channels[c][k + buffer.length]);
}

} // namespace

TEST(DelayBuffer, StartsSilentWithTwiceTheLengthPerChannel)
{
    DelayBuffer buffer(2, 33);
    EXPECT_EQ(buffer.length, 33);
    EXPECT_EQ(buffer.numChannels, 2);
    expectSilentAndRewound(buffer);
}

// The sample returned is the one stored exactly `length` calls before, and zero until then. With
// length 2 the outputs run 0, 0, 1, 2 and so on.
TEST_P(DelayBufferLengths, ExchangeDelaysEachChannelByTheFullLength)
{
    const int32 length = GetParam();
    DelayBuffer buffer(2, length);
    // More than three full lengths, so that the position wraps several times.
    const int32 total = 3 * length + 5;
    for (int32 n = 0; n < total; ++n) {
        const double left = buffer.exchange(0, n + 1.0);
        // The right channel gets other values with opposite sign, so samples or positions mixed up
        // between the channels would show.
        const double right = buffer.exchange(1, -(n + 1.0) * 10.0);
        const double expected = n < length ? 0.0 : n - length + 1.0;
        ASSERT_EQ(left, expected) << "sample " << n;
        ASSERT_EQ(right, -expected * 10.0) << "sample " << n;
        ASSERT_GE(buffer.positions[0], 0);
        ASSERT_LT(buffer.positions[0], length);
    }
    expectMirrored(buffer);
}

TEST_P(DelayBufferLengths, ClearSilencesTheNextFullLengthOfOutputs)
{
    const int32 length = GetParam();
    DelayBuffer buffer(1, length);
    // Three samples more than the length overwrite the whole buffer and, for lengths above 1,
    // leave the position away from 0, so clear() has both to reset.
    for (int32 n = 0; n < length + 3; ++n)
        buffer.exchange(0, 7.0 + n);
    buffer.clear();
    expectSilentAndRewound(buffer);
    for (int32 n = 0; n < length; ++n)
        EXPECT_EQ(buffer.exchange(0, 1.0), 0.0);
    // The first 1.0 written after clear() comes out after exactly one full length.
    EXPECT_EQ(buffer.exchange(0, 1.0), 1.0);
}

// Age 0 is the newest sample. With length 2, seven pushes store 0 to 6, and ages 0 and 1 read 6
// and 5.
TEST_P(DelayBufferLengths, PastReadsEveryRecentSampleWithoutWrapping)
{
    const int32 length = GetParam();
    DelayBuffer buffer(1, length);
    const int32 total = 2 * length + 3;
    for (int32 n = 0; n < total; ++n)
        buffer.push(0, n);
    for (int32 age = 0; age < length; ++age)
        EXPECT_EQ(buffer.past(0, age), total - 1.0 - age);
    // Invariant: the sample written d pushes ago is element p + length - d.
    const int32 p = buffer.positions[0];
    // Age is d - 1. The highest index used is p + length - 1, at most 2 * length - 2, and the
    // lowest is p, so the reads stay inside the doubled storage.
    for (int32 d = 1; d <= length; ++d)
        EXPECT_EQ(buffer.channels[0][p + length - d], total - static_cast<double>(d));
    expectMirrored(buffer);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DelayBufferLengths, ::testing::Values(1, 2, 32, 33, 129));

// With a single position, exchange() must read the old sample before it overwrites it, and the
// mirrored copy is the neighbouring element.
TEST(DelayBuffer, LengthOneKeepsTheLastInputInBothElements)
{
    DelayBuffer buffer(1, 1);
    EXPECT_EQ(buffer.exchange(0, 4.0), 0.0);
    for (double x : {5.0, -2.0, 9.5}) {
        const double previous = buffer.channels[0][0];
        EXPECT_EQ(buffer.exchange(0, x), previous);
        EXPECT_EQ(buffer.positions[0], 0);
        EXPECT_EQ(buffer.channels[0][0], x);
        EXPECT_EQ(buffer.channels[0][1], x);
    }
}

// Writing to the last of eight channels must leave the first one silent.
TEST(DelayBuffer, IsCreatedAndDeletedByItsOwner)
{
    auto buffer = std::make_unique<DelayBuffer>(8, 32 * 4 + 1);
    buffer->push(7, 1.0);
    EXPECT_EQ(buffer->past(7, 0), 1.0);
    EXPECT_EQ(buffer->past(0, 0), 0.0);
}

// replace() accepts a null pointer for the first creation and sets the caller's pointer. The
// caller owns the result and deletes it at the end.
TEST(DelayBuffer, ReplaceGivesASilentBufferOfTheNewSize)
{
    DelayBuffer* buffer = nullptr;
    DelayBuffer::replace(buffer, 2, 33);
    ASSERT_NE(buffer, nullptr);
    buffer->push(1, 1.0);
    DelayBuffer::replace(buffer, 8, 129);
    EXPECT_EQ(buffer->numChannels, 8);
    EXPECT_EQ(buffer->length, 129);
    // The 1.0 pushed to this channel before the change of size must not carry over.
    EXPECT_EQ(buffer->past(1, 0), 0.0);
    delete buffer;
}
