#include "core/dsp/RingDelay.h"

#include <gtest/gtest.h>

#include <vector>

using Steinberg::int32;
using TarnLib::RingDelay;

namespace {

// Channel c's input at its step n; 0 before the first step.
double input(int32 c, int32 n)
{
    return n < 0 ? 0.0 : 1.0 + n + 1000.0 * c;
}

// Three channels stepped in runs of different lengths, so that their positions drift apart as
// they do when a product runs its channels one after the other over part of a block.
template <int32 Length>
void expectEachChannelDelayedByTheLength()
{
    RingDelay<Length> delay(3);
    const int32 runs[3] = {1, 5, 3};
    std::vector<int32> steps(3, 0);
    for (int32 round = 0; round < 4 * Length + 7; ++round) {
        for (int32 c = 0; c < 3; ++c) {
            for (int32 k = 0; k < runs[c]; ++k, ++steps[c]) {
                const double out = delay.exchange(c, input(c, steps[c]));
                ASSERT_EQ(out, input(c, steps[c] - Length))
                    << "length " << Length << " channel " << c << " step " << steps[c];
            }
        }
    }
}

template <int32 Length>
void expectClearToSilenceTheNextLengthOutputs()
{
    RingDelay<Length> delay(2);
    for (int32 n = 0; n < Length + 3; ++n) {
        delay.exchange(0, 7.0 + n);
        delay.exchange(1, -7.0 - n);
    }
    delay.clear();
    for (int32 n = 0; n < Length; ++n) {
        ASSERT_EQ(delay.exchange(0, 1.0 + n), 0.0) << n;
        ASSERT_EQ(delay.exchange(1, -1.0 - n), 0.0) << n;
    }
    EXPECT_EQ(delay.exchange(0, 0.0), 1.0);
    EXPECT_EQ(delay.exchange(1, 0.0), -1.0);
}

} // namespace

TEST(RingDelay, DelaysEachChannelByTheLengthWhateverTheOrderOfSteps)
{
    expectEachChannelDelayedByTheLength<1>();
    expectEachChannelDelayedByTheLength<2>();
    expectEachChannelDelayedByTheLength<32>();
}

TEST(RingDelay, ClearSilencesTheNextLengthOfOutputsFromAnyPosition)
{
    expectClearToSilenceTheNextLengthOutputs<1>();
    expectClearToSilenceTheNextLengthOutputs<32>();
}
