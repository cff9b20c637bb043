/*
 * Checks a parameter that converts between normalized positions and plain values along a table of
 * points. The points are spread evenly over 0 to 1 and joined by straight lines, so the table
 * alone shapes the curve. The tables below are shared by the tests, which build a new parameter
 * for each case and compare conversions, limits, defaults and text with values worked out from the
 * table.
 */
#include "core/parameters/TaperedParameter.h"
#include "tests/core/parameters/ParameterText.h"

#include <gtest/gtest.h>

#include <cmath>

using Steinberg::Vst::ParameterInfo;

namespace {

const double kRising[] = {10.0, 100.0, 1000.0};
const double kFalling[] = {1000.0, 100.0, 10.0};
// Five points sit at 0, 0.25, 0.5, 0.75 and 1, whatever the distance between their values.
const double kUneven[] = {0.5, 1.0, 4.0, 4.5, 20.0};

struct Conversion
{
    const double* taper;
    int count;
    double normalized;
    double plain;
};

} // namespace

TEST(TaperedParameter, ConvertsBothWaysAlongRisingAndFallingTapers)
{
    // With three points each segment is 0.5 wide, so 0.25 is halfway from 10 to 100: 10 + 0.5 * 90
    // = 55. With five points 0.625 * 4 = 2.5, halfway between the third and fourth points: (4.0 +
    // 4.5) / 2 = 4.25.
    const Conversion cases[] = {
        {kRising, 3, 0.0, 10.0},    {kRising, 3, 0.25, 55.0},   {kRising, 3, 0.5, 100.0},   {kRising, 3, 0.75, 550.0},
        {kRising, 3, 1.0, 1000.0},  {kFalling, 3, 0.0, 1000.0}, {kFalling, 3, 0.25, 550.0}, {kFalling, 3, 0.5, 100.0},
        {kFalling, 3, 0.75, 55.0},  {kFalling, 3, 1.0, 10.0},   {kUneven, 5, 0.125, 0.75},  {kUneven, 5, 0.625, 4.25},
        {kUneven, 5, 0.875, 12.25},
    };
    for (const Conversion& c : cases) {
        TaperedParameter parameter(STR16("Time"), 'Test', STR16("ms"), c.taper, c.count, 0.0);
        EXPECT_DOUBLE_EQ(parameter.toPlain(c.normalized), c.plain) << c.normalized;
        EXPECT_DOUBLE_EQ(parameter.toNormalized(c.plain), c.normalized) << c.plain;
    }
}

TEST(TaperedParameter, ClampsNormalisedValuesAndMapsPlainValuesBeyondTheEnds)
{
    const Conversion toPlainCases[] = {
        {kRising, 3, -0.5, 10.0}, {kRising, 3, 1.5, 1000.0}, {kFalling, 3, -2.0, 1000.0}, {kFalling, 3, 7.0, 10.0}};
    for (const Conversion& c : toPlainCases) {
        TaperedParameter parameter(STR16("Time"), 'Test', nullptr, c.taper, c.count, 0.0);
        EXPECT_EQ(parameter.toPlain(c.normalized), c.plain) << c.normalized;
    }
    // On a falling taper the ends swap sides: 2000 lies before the first point and gives 0, while
    // 1 lies past the last point and gives 1.
    const Conversion toNormalizedCases[] = {
        {kRising, 3, 0.0, 5.0},     {kRising, 3, 0.0, 10.0}, {kRising, 3, 1.0, 2000.0},
        {kFalling, 3, 0.0, 2000.0}, {kFalling, 3, 1.0, 1.0}, {kFalling, 3, 1.0, 10.0},
    };
    for (const Conversion& c : toNormalizedCases) {
        TaperedParameter parameter(STR16("Time"), 'Test', nullptr, c.taper, c.count, 0.0);
        EXPECT_EQ(parameter.toNormalized(c.plain), c.normalized) << c.plain;
    }
}

TEST(TaperedParameter, ConversionsAreInversesInsideTheRange)
{
    const struct
    {
        const double* taper;
        int count;
    } tapers[] = {{kRising, 3}, {kFalling, 3}, {kUneven, 5}};
    for (const auto& t : tapers) {
        TaperedParameter parameter(STR16("Time"), 'Test', nullptr, t.taper, t.count, 0.0);
        // A step of 1/64 is exact in binary, so the loop reaches 1.0 itself and also lands on the
        // position of each table point.
        for (double v = 0.0; v <= 1.0; v += 1.0 / 64.0)
            EXPECT_NEAR(parameter.toNormalized(parameter.toPlain(v)), v, 1e-12) << v;
    }
}

TEST(TaperedParameter, DefaultIsTheGivenNormalisedPosition)
{
    TaperedParameter parameter(STR16("Frequency"), 'Freq', STR16("Hz"), kRising, 3, 0.5);
    const ParameterInfo& info = parameter.getInfo();
    EXPECT_EQ(info.defaultNormalizedValue, 0.5);
    EXPECT_EQ(parameter.getNormalized(), 0.5);
    EXPECT_EQ(parameter.toPlain(info.defaultNormalizedValue), 100.0);
    EXPECT_EQ(info.id, static_cast<Steinberg::Vst::ParamID>('Freq'));
    EXPECT_EQ(info.stepCount, 0);
    EXPECT_EQ(info.flags, ParameterInfo::kCanAutomate);
    EXPECT_EQ(parameter.getMin(), 10.0);
    EXPECT_EQ(parameter.getMax(), 1000.0);

    TaperedParameter falling(STR16("Time"), 'Time', nullptr, kFalling, 3, 0.25);
    EXPECT_EQ(falling.getInfo().defaultNormalizedValue, 0.25);
    EXPECT_EQ(falling.getNormalized(), 0.25);
    // The limits follow table order, not size: the minimum is the first point and the maximum the
    // last, so a falling taper has a minimum above its maximum.
    EXPECT_GT(falling.getMin(), falling.getMax());

    // The base's straight line gives -0 at the start of a falling taper; the parameter holds 0,
    // which its saved states store as the word 0.
    TaperedParameter fallingFromStart(STR16("Time"), 'Time', nullptr, kFalling, 3, 0.0);
    EXPECT_EQ(fallingFromStart.getNormalized(), 0.0);
    // The comparison above cannot tell -0 from 0, because they compare equal; only the sign bit
    // shows the difference.
    EXPECT_FALSE(std::signbit(fallingFromStart.getNormalized()));
}

TEST(TaperedParameter, ValueTextFollowsTheTaper)
{
    TaperedParameter parameter(STR16("Frequency"), 'Freq', STR16("Hz"), kRising, 3, 0.5);
    parameter.setPrecision(1);
    // The text is the number alone, without the unit given to the constructor.
    EXPECT_EQ(TarnTest::valueText(parameter, 0.25), "55.0");
    EXPECT_EQ(TarnTest::valueText(parameter, 0.75), "550.0");
    EXPECT_EQ(TarnTest::valueText(parameter, 1.0), "1000.0");
}
