/*
 * Checks the reading of a curve table at a position t from 0 to 1, which is spread over the
 * entries as t * (kCurveLength - 1) and interpolated by a parabola through three neighbouring
 * entries. Curves with a known formula test the single reading, its clamping and its ends. The
 * single reading then serves as the reference for two faster forms, the reading of a pair of
 * positions and the prepared CurveParabolas, which must match it exactly.
 */
#include "core/dsp/CurveLookup.h"
#include "core/dsp/CurveParabolas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using TarnLib::curveLookup;
using TarnLib::CurveTable;
using TarnLib::kCurveLength;

namespace {

// A rising curve whose entries are a quadratic of the index, which the three-point parabola
// reproduces everywhere.
std::unique_ptr<CurveTable> quadraticCurve()
{
    auto curve = std::make_unique<CurveTable>();
    // The expected values in these tests use t and the entries alone, so inputScale has no part in
    // the reading.
    curve->inputScale = 0.125;
    for (int i = 0; i < kCurveLength; ++i)
        curve->values[i] = 0.001 * i * i + 3.0 * i - 50.0;
    return curve;
}

// The same quadratic at a fractional index, which gives the expected value between entries.
double quadraticAt(double index)
{
    return 0.001 * index * index + 3.0 * index - 50.0;
}

} // namespace

// Positions outside 0 to 1, infinities included, give the exact end entry. The limit has to act
// before the position becomes an index, because converting 1e300 to an integer is undefined.
TEST(CurveLookup, ClampsThePositionToTheEndEntries)
{
    const auto curve = quadraticCurve();
    const double first = curve->values[0];
    const double last = curve->values[kCurveLength - 1];
    const struct
    {
        double t;
        double expected;
    } cases[] = {
        {0.0, first},
        {-0.25, first},
        {-1e300, first},
        {-std::numeric_limits<double>::infinity(), first},
        {std::numeric_limits<double>::quiet_NaN(), first},
        {1.0, last},
        {1.5, last},
        {1e300, last},
        {std::numeric_limits<double>::infinity(), last},
    };
    for (const auto& c : cases)
        EXPECT_EQ(curveLookup(*curve, c.t), c.expected) << "t = " << c.t;
}

TEST(CurveLookup, PassesThroughEveryEntryAtItsPosition)
{
    const auto curve = quadraticCurve();
    for (int i = 0; i < kCurveLength; ++i) {
        const double t = static_cast<double>(i) / (kCurveLength - 1);
        EXPECT_NEAR(curveLookup(*curve, t), curve->values[i], 1e-9) << "index " << i;
        // i / (kCurveLength - 1) is rounded, so multiplying back can land just beside i and leave
        // a tiny fraction. Where the product is exactly i, the entry must come back without any
        // error.
        if (t * (kCurveLength - 1) == i) {
            EXPECT_EQ(curveLookup(*curve, t), curve->values[i]) << "index " << i;
        }
    }
}

// t = 0.5, for example, is index 1023.5, where the quadratic gives about 4068.052.
TEST(CurveLookup, FollowsTheParabolaBetweenEntries)
{
    const auto curve = quadraticCurve();
    for (double t : {0.1, 0.3333, 0.5, 0.77777, 0.999})
        EXPECT_NEAR(curveLookup(*curve, t), quadraticAt(t * (kCurveLength - 1)), 1e-9) << "t = " << t;
}

// Position 0.5 is index 1023.5, so the parabola is centred on entry 1023 with f = 0.5. Half the
// difference of its neighbours times f adds 0.119872592, half the second difference times f^2 adds
// 0.0000009, and the sum with -0.2397487904 is -0.1198752968.
TEST(CurveLookup, HalfwayReadsTheParabolaOfTheCentreEntries)
{
    auto curve = std::make_unique<CurveTable>();
    curve->inputScale = 0.125;
    // The plateaus of -1 and 1 around the three chosen entries make a reading centred one entry
    // too far stand out.
    for (int i = 0; i < kCurveLength; ++i)
        curve->values[i] = i < 1024 ? -1.0 : 1.0;
    curve->values[1022] = -0.4794903681;
    curve->values[1023] = -0.2397487904;
    curve->values[1024] = 0.0;
    EXPECT_NEAR(curveLookup(*curve, 0.5), -0.1198752967875, 1e-15);
    // 1024 / 2047 is the position of entry 1024 itself, so its 0 must come back exactly.
    EXPECT_EQ(curveLookup(*curve, 1024.0 / 2047.0), 0.0);
}

TEST(CurveLookup, EndsUseTheRepeatedEntry)
{
    auto curve = std::make_unique<CurveTable>();
    curve->inputScale = 1.0;
    for (int i = 0; i < kCurveLength; ++i)
        curve->values[i] = i;
    // Near t = 0 the parabola passes through (-1, 0), (0, 0) and (1, 1): value f^2 / 2 + f / 2.
    const double f = 0.5;
    // The missing entry before the first is replaced by the first. At f = 0.5 this gives 0.375,
    // where a straight line would give 0.5.
    EXPECT_NEAR(curveLookup(*curve, f / (kCurveLength - 1)), 0.5 * f * f + 0.5 * f, 1e-12);
    // A flat top stays exactly flat up to the last entry.
    for (int i = 1499; i < kCurveLength; ++i)
        curve->values[i] = 270.0;
    // The first probe sits two entries into the flat part, so even if its index rounds down to
    // just under 1501, the three points 1499 to 1501 are equal.
    for (double t : {1501.0 / 2047.0, 1502.0 / 2047.0, 0.8, 0.9999, 1.0})
        EXPECT_EQ(curveLookup(*curve, t), 270.0) << "t = " << t;
}

// Two positions read side by side give each lane exactly the single reading, at the ends, past
// them, on NaN and anywhere between the entries, in either lane.
TEST(CurveLookup, PairsReadEachLaneAsASingleReading)
{
    auto curve = std::make_unique<CurveTable>();
    curve->inputScale = 1.0;
    for (int i = 0; i < kCurveLength; ++i)
        curve->values[i] = std::sin(0.01 * i) * 100.0 + 0.37 * i;
    // Edge positions: both zeros, values outside the range, NaN, a subnormal, the middle of the
    // first and last intervals, and the largest double below 1.
    std::vector<double> positions = {0.0,  -0.0, -1.0, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN(),
                                     1e-310, 0.5 / (kCurveLength - 1), 1.0 - 1e-16, 2046.5 / (kCurveLength - 1)};
    for (int i = 0; i < 3000; ++i)
        positions.push_back(std::fmod(i * 0.61803398875, 1.0));
    // The pairs overlap by one, so a position between the first and the last is read once in each
    // lane, next to different neighbours.
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        const TarnLib::DoublePair t = {positions[i], positions[i + 1]};
        const TarnLib::DoublePair y = curveLookup(*curve, t);
        ASSERT_EQ(y[0], curveLookup(*curve, positions[i])) << positions[i];
        ASSERT_EQ(y[1], curveLookup(*curve, positions[i + 1])) << positions[i + 1];
    }
}

// The prepared rows read each lane exactly as the single reading, at the ends, past them, on
// NaN and anywhere between the entries, in either lane.
TEST(CurveParabolas, ReadEachLaneAsTheSingleReading)
{
    auto curve = std::make_unique<CurveTable>();
    curve->inputScale = 1.0;
    for (int i = 0; i < kCurveLength; ++i)
        curve->values[i] = std::sin(0.01 * i) * 100.0 + 0.37 * i;
    // The rows are prepared from the finished curve, so the entries are filled in before this
    // line.
    const auto parabolas = std::make_unique<TarnLib::CurveParabolas>(*curve);
    std::vector<double> positions = {0.0,  -0.0, -1.0, 1.0, 2.0, std::numeric_limits<double>::quiet_NaN(),
                                     1e-310, 0.5 / (kCurveLength - 1), 1.0 - 1e-16, 2046.5 / (kCurveLength - 1)};
    for (int i = 0; i < 3000; ++i)
        positions.push_back(std::fmod(i * 0.61803398875, 1.0));
    for (size_t i = 0; i + 1 < positions.size(); ++i) {
        const TarnLib::DoublePair y = parabolas->read(TarnLib::DoublePair {positions[i], positions[i + 1]});
        // The comparison is exact: preparing the coefficients ahead must not change the rounding
        // of the single reading.
        ASSERT_EQ(y[0], curveLookup(*curve, positions[i])) << positions[i];
        ASSERT_EQ(y[1], curveLookup(*curve, positions[i + 1])) << positions[i + 1];
    }
}
