#include "products/vantor/VantorGainKernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

using TarnLib::DoublePair;
using TarnLib::VantorGainBlock;
using TarnLib::VantorGainKernels;

namespace {

// Levels from far below the level floor to far above the knee, both channels apart, with the
// glides and signals varying from element to element.
std::unique_ptr<VantorGainBlock> variedBlock()
{
    auto block = std::make_unique<VantorGainBlock>();
    for (int i = 0; i < VantorGainBlock::kLength; ++i) {
        const double x = i / double(VantorGainBlock::kLength - 1);
        block->level[i] = DoublePair {1e-5 * std::pow(1e6, x), 0.02 + 5.0 * x * x};
        block->link[i] = DoublePair {x, x};
        block->torque[i] = DoublePair {0.2 + x, 0.2 + x};
        block->listen[i] = DoublePair {i % 3 == 0 ? 1.0 : 0.0, i % 3 == 0 ? 1.0 : 0.0};
        block->program[i] = DoublePair {std::sin(0.3 * i), std::cos(0.7 * i)};
        block->side[i] = DoublePair {0.5 * std::sin(0.11 * i), -0.25 * std::cos(0.05 * i)};
    }
    return block;
}

bool sameBits(const DoublePair* a, const DoublePair* b, int count)
{
    return std::memcmp(a, b, count * sizeof(DoublePair)) == 0;
}

} // namespace

// Every set the processor runs gives the SSE2 set's gains and outputs bit for bit, linked in
// stereo and each channel on its own in mono, over whole blocks and a block that ends inside a
// group.
TEST(VantorGainKernels, EverySetGivesTheSse2Results)
{
    for (bool stereo : {true, false})
        for (int count : {VantorGainBlock::kLength, 13}) {
            auto expected = variedBlock();
            VantorGainKernels::sse2().run(*expected, count, stereo);
            for (const VantorGainKernels* set : {VantorGainKernels::avx2(), VantorGainKernels::avx512()}) {
                if (!set)
                    continue;
                auto block = variedBlock();
                set->run(*block, count, stereo);
                EXPECT_TRUE(sameBits(block->gain, expected->gain, count)) << stereo << " " << count;
                EXPECT_TRUE(sameBits(block->output, expected->output, count)) << stereo << " " << count;
            }
        }
}

// Linking moves each channel's level towards the channels' mean: with full link both channels of
// an element get the same gain, without link and in mono they differ as their levels do.
TEST(VantorGainKernels, LinkMovesTheChannelsTogether)
{
    auto block = variedBlock();
    for (int i = 0; i < VantorGainBlock::kLength; ++i)
        block->link[i] = DoublePair {i % 2 == 0 ? 1.0 : 0.0, i % 2 == 0 ? 1.0 : 0.0};
    auto mono = std::make_unique<VantorGainBlock>(*block);
    VantorGainKernels::forThisProcess().run(*block, VantorGainBlock::kLength, true);
    VantorGainKernels::forThisProcess().run(*mono, VantorGainBlock::kLength, false);
    for (int i = 1; i < VantorGainBlock::kLength - 1; ++i) {
        if (i % 2 == 0)
            EXPECT_DOUBLE_EQ(block->gain[i][0], block->gain[i][1]) << i;
        else
            EXPECT_EQ(block->gain[i][0], mono->gain[i][0]) << i;
        EXPECT_NE(mono->gain[i][0], mono->gain[i][1]) << i;
    }
}
