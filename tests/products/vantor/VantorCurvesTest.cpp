/*
 * Pins down the two curve tables and the ways they are read. The first tests check stored entries
 * against given rows, the input scales, the rising order, the flat ends and the number of
 * decimals. The later ones check curveLookup on entries, between them and beyond the ends, and
 * then hold CurveParabolas to the same results. Most comparisons are exact, so a change in the
 * last digit of an entry or in the order of arithmetic can fail them.
 */
#include "products/vantor/VantorCurves.h"

#include "core/dsp/CurveParabolas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using TarnLib::curveLookup;
using TarnLib::CurveTable;
using TarnLib::kCurveLength;
using TarnLib::kPlateCurve;
using TarnLib::kSidechainCurve;

namespace {

// Lies far below the lowest given entry, about -121, so it cannot be mistaken for a curve value.
constexpr double kUnset = -1000.0;

struct Row
{
    int index;
    double sidechain;
    double plate;
};

// The given entries of both curves (kUnset where a curve has no given entry at that index).
const Row kRows[] = {
    {0, -120.9781149947, 12.3382890280},    {32, -120.6780058545, 12.7403816856},
    {64, -120.4588582104, 13.0347838003},   {96, -120.2116640718, 13.3707360021},
    {128, -119.9310103203, 13.7572851252},  {160, -119.6100453657, 14.2062122141},
    {192, -119.2399943296, 14.7330949126},  {224, -118.8094788655, 15.3588703701},
    {256, -118.3035538234, 16.1121656589},  {288, -117.7023343791, 17.0328041037},
    {320, -116.9790396161, 18.1770775947},  {352, -116.0972376383, 19.6255080042},
    {384, -115.0071011565, 21.4935247597},  {416, -113.6407372429, 23.9435662715},
    {448, -111.9075279203, 27.1908889513},  {480, -109.6925437391, 31.4828012476},
    {512, -106.8645937873, 37.0248285954},  {544, -103.3021035271, 43.8695169221},
    {576, -98.9357013190, 51.8664753846},   {608, -93.7836964154, 60.7409137791},
    {640, -87.9486649341, 70.2169242396},   {672, -81.5760646488, 80.0832597593},
    {704, -74.8089736438, 90.1983167526},   {736, -67.7636814704, 100.4720855945},
    {768, -60.5253347918, 110.8476434113},  {800, -53.1530950710, 121.2880248016},
    {832, -45.6872314547, 131.7679714298},  {864, -38.1551240235, 142.2689536530},
    {896, -30.5756042699, 152.7761625924},  {928, -22.9618948183, 163.2766146741},
    {960, -15.3235487927, 173.7578261018},  {992, -7.6677202735, 184.2066949362},
    {1022, -0.4794903681, kUnset},          {1023, -0.2397487904, 194.2841338001},
    {1024, 0.0000000000, 194.6082980408},   {1025, 0.2397558776, kUnset},
    {1056, 7.6750275938, 204.9442718290},   {1088, 15.3534035066, 215.1902448406},
    {1120, 23.0315218751, 225.3112409562},  {1152, 30.7059203812, 235.2524783515},
    {1184, 38.3731002643, 244.9184621329},  {1216, 46.0293491116, 254.1170553552},
    {1248, 53.6705401607, 262.3744719787},  {1280, 61.2918760151, 268.2598243425},
    {1312, 68.8875295887, 269.9045975472},  {1344, 76.4501026393, 269.9970854049},
    {1376, 83.9697546058, 269.9999176451},  {1408, 91.4327055127, 269.9999978544},
    {1440, 98.8184627175, 269.9999999457},  {1472, 106.0941860370, 269.9999999987},
    {1500, kUnset, 269.9999999999},         {1504, 113.2017688673, 270.0000000000},
    {1536, 120.0228780303, 270.0000000000}, {1568, 126.2595711014, 270.0000000000},
    {1600, 130.9303426344, 270.0000000000}, {1632, 132.3045797667, 270.0000000000},
    {1664, 132.3680623671, 270.0000000000}, {1696, 132.3694568086, 270.0000000000},
    {1728, 132.3694849457, 270.0000000000}, {1760, 132.3694854528, 270.0000000000},
    {1792, 132.3694854620, 270.0000000000}, {1796, 132.3694854620, kUnset},
    {1824, 132.3694854621, 270.0000000000}, {1856, 132.3694854621, 270.0000000000},
    {1888, 132.3694854621, 270.0000000000}, {1920, 132.3694854621, 270.0000000000},
    {1952, 132.3694854621, 270.0000000000}, {1984, 132.3694854621, 270.0000000000},
    {2016, 132.3694854621, 270.0000000000}, {2047, 132.3694854621, 270.0000000000},
};

TEST(VantorCurvesTest, PassThroughEveryGivenRow)
{
    for (const Row& row : kRows) {
        if (row.sidechain != kUnset) {
            // Exact equality works because table and row should hold the same decimal number,
            // which converts to the same double.
            EXPECT_EQ(kSidechainCurve.values[row.index], row.sidechain) << row.index;
        }
        if (row.plate != kUnset) {
            EXPECT_EQ(kPlateCurve.values[row.index], row.plate) << row.index;
        }
    }
}

TEST(VantorCurvesTest, InputScales)
{
    EXPECT_EQ(kSidechainCurve.inputScale, 0.125);
    EXPECT_EQ(kPlateCurve.inputScale, 0.1428571429);
}

// Equal neighbours are allowed, as both curves end in a flat stretch; a single step down fails.
TEST(VantorCurvesTest, BothCurvesAreNondecreasing)
{
    for (const CurveTable* curve : {&kSidechainCurve, &kPlateCurve})
        for (int i = 1; i < kCurveLength; ++i)
            ASSERT_LE(curve->values[i - 1], curve->values[i]) << i;
}

TEST(VantorCurvesTest, ExactZeroAndFlatStretches)
{
    EXPECT_EQ(kSidechainCurve.values[1024], 0.0);
    // The sidechain curve reaches its final value at 1797: entry 1796 is still one unit lower in
    // the tenth decimal, 132.3694854620.
    EXPECT_LT(kSidechainCurve.values[1796], 132.3694854621);
    for (int i = 1797; i < kCurveLength; ++i)
        ASSERT_EQ(kSidechainCurve.values[i], 132.3694854621) << i;
    // The plate curve's last entry below 270 is here. It matters to the lookups just after it,
    // which still take it into account.
    EXPECT_EQ(kPlateCurve.values[1500], 269.9999999999);
    for (int i = 1501; i < kCurveLength; ++i)
        ASSERT_EQ(kPlateCurve.values[i], 270.0) << i;
}

TEST(VantorCurvesTest, StoredValuesHaveAtMostTenDecimals)
{
    for (const CurveTable* curve : {&kSidechainCurve, &kPlateCurve})
        for (int i = 0; i < kCurveLength; ++i) {
            // Ten decimals become a whole number: 132.3694854621 turns into 1323694854621.
            const double scaled = curve->values[i] * 1e10;
            // Near 2.7e12 neighbouring doubles are about 0.0005 apart, so the tolerance of 0.01
            // absorbs rounding yet still catches an eleventh decimal.
            ASSERT_NEAR(scaled, std::round(scaled), 0.01) << i;
        }
}

TEST(VantorCurvesTest, SidechainLookups)
{
    // Position 0.5 * 2047 = 1023.5 lies between two entries. The expected value is on the parabola
    // through entries 1022, 1023 and 1024: (0.4794903681 - 6 * 0.2397487904 + 3 * 0) / 8 =
    // -0.1198752967875. A straight line would give -0.1198743952.
    EXPECT_NEAR(curveLookup(kSidechainCurve, 0.5), -0.1198752967875, 1e-13);
    // This argument falls on entry 1024, so the zero must come back without any rounding residue.
    EXPECT_EQ(curveLookup(kSidechainCurve, 1024.0 / 2047.0), 0.0);
    EXPECT_EQ(curveLookup(kSidechainCurve, 1.0), 132.3694854621);
    // Arguments beyond 0 to 1 read the end entries; the curve is not extrapolated.
    EXPECT_EQ(curveLookup(kSidechainCurve, 2.5), 132.3694854621);
    EXPECT_EQ(curveLookup(kSidechainCurve, -7.0), -120.9781149947);
    // An input of 100 is scaled and centred as 100 * 0.125 + 0.5 = 13, far past the end, and must
    // still give the last entry.
    EXPECT_EQ(curveLookup(kSidechainCurve, 100.0 * 0.125 + 0.5), 132.3694854621);
}

TEST(VantorCurvesTest, PlateLookups)
{
    EXPECT_EQ(curveLookup(kPlateCurve, 0.0), 12.338289028);
    EXPECT_EQ(curveLookup(kPlateCurve, -1.0), 12.338289028);
    EXPECT_EQ(curveLookup(kPlateCurve, 1501.0 / 2047.0), 270.0);
    // Steps through the interval from 1501 to 1502 in hundredths. Its parabola also passes through
    // entry 1500, which is 1e-10 below 270, so the reading rises slightly above 270 between the
    // entries.
    for (int step = 0; step <= 100; ++step) {
        const double t = (1501.0 + step * 0.01) / 2047.0;
        const double value = curveLookup(kPlateCurve, t);
        ASSERT_GE(value, 270.0 - 1e-12) << t;
        // The overshoot peaks halfway, where entry 1500 has weight -1/8: 1e-10 / 8 = 1.25e-11.
        ASSERT_LE(value, 270.0 + 1.25e-11) << t;
    }
    // From 1502 on the three entries of a parabola are all 270, so the result must be exact again.
    for (double t = 1502.0 / 2047.0; t <= 1.0; t += 0.001)
        ASSERT_EQ(curveLookup(kPlateCurve, t), 270.0) << t;
    EXPECT_EQ(curveLookup(kPlateCurve, 3.0), 270.0);
}

} // namespace

// The oversampled stages read both curves through their prepared rows: on every entry, between
// the entries and past the ends these give exactly the curve's own reading.
TEST(VantorCurvesTest, PreparedRowsReadAsTheCurves)
{
    for (const CurveTable* curve : {&kSidechainCurve, &kPlateCurve}) {
        const auto parabolas = std::make_unique<TarnLib::CurveParabolas>(*curve);
        // Starts two entries before the table and ends past its last one, so clamping is compared
        // at both ends.
        for (int i = -2; i < kCurveLength + 2; ++i)
            for (double f : {0.0, 1e-9, 0.25, 0.5, 0.7071067811865476, 0.999999}) {
                const double t = (i + f) / (kCurveLength - 1);
                // The second lane mirrors the first within the interval: with f = 0.25 they read i
                // + 0.25 and i + 0.75. Different arguments reveal lanes that are swapped or share
                // an index.
                const double u = (i + 1.0 - f) / (kCurveLength - 1);
                const TarnLib::DoublePair y = parabolas->read(TarnLib::DoublePair {t, u});
                // No tolerance is given, so the prepared form must round exactly as curveLookup
                // does.
                ASSERT_EQ(y[0], curveLookup(*curve, t)) << i << " " << f;
                ASSERT_EQ(y[1], curveLookup(*curve, u)) << i << " " << f;
            }
    }
}
