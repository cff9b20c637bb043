/*
 * Compares two valve curves and an output curve, each with 2048 entries, against 65 listed rows
 * and against known readings. The listed rows must match table entries exactly, and naturalSpline
 * rebuilds the entries between them so that the rest of each table can be compared too. Further
 * cases read the curves through curveLookup, where position 0 is the first entry and 1 the last,
 * and require CurveParabolas to return identical numbers. A changed table entry thus has to agree
 * with both the rows and the spline.
 */
#include "products/halvorsk/curves/HalvorskCurves.h"

#include "core/dsp/CurveParabolas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace TarnLib;

namespace HalvorskTest {
namespace {

// Expected readings at zero input, which falls at 0.5 * 2047 = 1023.5, halfway between two
// entries. In table A the rows 992 and 1024 differ by 12.2024 over 32 entries, about 0.38 per
// entry, so half an entry before the 107.7991 of row 1024 gives roughly 107.99.
constexpr double kBiasA = 107.996915400375;
constexpr double kBiasB = 109.84242377860001;

struct Row
{
    int index;
    // Column t belongs to tables[t] in the tests below, so both orders must change together.
    double values[3];
};

// The curves' values at every 32nd index and at the last one: valve table A, valve table B and
// the output table.
const std::vector<Row> kRows = {
    {0, {163.5036, 163.5036, -50.9469}},   {32, {163.5036, 163.5036, -50.9469}},  {64, {163.5036, 163.5036, -50.9469}},
    {96, {163.5036, 163.5036, -50.9469}},  {128, {163.5036, 163.5036, -50.9469}}, {160, {163.5036, 163.5036, -50.9469}},
    {192, {163.5036, 163.5036, -50.9469}}, {224, {163.5036, 163.5036, -50.9469}}, {256, {163.5036, 163.5036, -50.9469}},
    {288, {163.5036, 163.5036, -50.9469}}, {320, {163.5036, 163.5036, -50.9469}}, {352, {163.5036, 163.5036, -50.9469}},
    {384, {163.5035, 163.5035, -50.9469}}, {416, {163.5033, 163.5033, -50.9469}}, {448, {163.5029, 163.5029, -50.9469}},
    {480, {163.5020, 163.5021, -50.9469}}, {512, {163.5003, 163.5003, -50.9469}}, {544, {163.4966, 163.4968, -50.9468}},
    {576, {163.4891, 163.4893, -50.9459}}, {608, {163.4732, 163.4738, -50.9329}}, {640, {163.4400, 163.4413, -50.7651}},
    {672, {163.3707, 163.3736, -49.6262}}, {704, {163.2259, 163.2326, -46.8522}}, {736, {162.9259, 162.9420, -43.0654}},
    {768, {162.3127, 162.3526, -38.7849}}, {800, {161.0912, 161.1911, -34.2415}}, {832, {158.7748, 159.0055, -29.5415}},
    {864, {154.7845, 155.2212, -24.7387}}, {896, {148.7768, 149.4529, -19.8631}}, {928, {140.7925, 141.7202, -14.9325}},
    {960, {131.0962, 132.2955, -9.9594}},  {992, {120.0015, 121.5059, -4.9529}},  {1024, {107.7991, 109.6504, 0.0788}},
    {1056, {94.7573, 96.9967, 5.1275}},    {1088, {81.1584, 83.8132, 10.1843}},   {1120, {67.3675, 70.4247, 15.2382}},
    {1152, {53.9489, 57.3008, 20.2748}},   {1184, {41.8219, 45.1805, 25.2741}},   {1216, {32.1986, 35.1121, 30.2071}},
    {1248, {25.6765, 27.9070, 35.0314}},   {1280, {21.5876, 23.2761, 39.6852}},   {1312, {18.9617, 20.3144, 44.0821}},
    {1344, {17.1722, 18.3230, 48.1151}},   {1376, {15.8820, 16.9067, 51.6773}},   {1408, {14.9088, 15.8507, 54.6996}},
    {1440, {14.1482, 15.0333, 57.1797}},   {1472, {13.5371, 14.3817, 59.1755}},   {1504, {13.0350, 13.8497, 60.7737}},
    {1536, {12.6149, 13.4071, 62.0602}},   {1568, {12.2581, 13.0329, 63.1074}},   {1600, {11.9512, 12.7122, 63.9711}},
    {1632, {11.6843, 12.4344, 64.6932}},   {1664, {11.4500, 12.1913, 65.3045}},   {1696, {11.2427, 11.9767, 65.8281}},
    {1728, {11.0580, 11.7859, 66.2813}},   {1760, {10.8923, 11.6151, 66.6773}},   {1792, {10.7428, 11.4613, 67.0262}},
    {1824, {10.6072, 11.3220, 67.3359}},   {1856, {10.4837, 11.1954, 67.6127}},   {1888, {10.3707, 11.0797, 67.8615}},
    {1920, {10.2670, 10.9736, 68.0863}},   {1952, {10.1713, 10.8760, 68.2906}},   {1984, {10.0829, 10.7858, 68.4770}},
    {2016, {10.0009, 10.7022, 68.6477}},   {2047, {9.9270, 10.6298, 68.8000}},
};

// The natural cubic spline through the rows of one column, evaluated at every table index.
std::vector<double> naturalSpline(const std::vector<Row>& rows, int column)
{
    // The unknowns are the spline's second derivatives at the rows (moments). Each inner row gives
    // one equation linking three neighbouring moments. The end rows keep diag 1 and zeros
    // elsewhere, which forces both end moments to 0 and makes the spline natural.
    const size_t n = rows.size();
    std::vector<double> h(n - 1), diag(n, 1.0), sub(n, 0.0), sup(n, 0.0), rhs(n, 0.0), moments(n, 0.0);
    for (size_t i = 0; i + 1 < n; ++i)
        h[i] = rows[i + 1].index - rows[i].index;
    for (size_t i = 1; i + 1 < n; ++i) {
        sub[i] = h[i - 1];
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        sup[i] = h[i];
        // Six times the change of slope across the row: a slope of 1 before it and 2 after it
        // gives 6.
        rhs[i] = 6.0 * ((rows[i + 1].values[column] - rows[i].values[column]) / h[i] -
                        (rows[i].values[column] - rows[i - 1].values[column]) / h[i - 1]);
    }
    // Eliminates sub in place. The order must rise, because row i uses diag and rhs of row i - 1
    // after their own reduction.
    for (size_t i = 1; i < n; ++i) {
        const double m = sub[i] / diag[i - 1];
        diag[i] -= m * sup[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    moments[n - 1] = rhs[n - 1] / diag[n - 1];
    // The test comes before the decrement, so the unsigned index runs from n - 2 down to 0 without
    // wrapping.
    for (size_t i = n - 1; i-- > 0;)
        moments[i] = (rhs[i] - sup[i] * moments[i + 1]) / diag[i];
    std::vector<double> table(2048);
    size_t k = 0;
    for (int j = 0; j < 2048; ++j) {
        // An index equal to the next row opens the next segment: j = 32 gives k = 1 and t = 0. The
        // k + 2 < n limit keeps j = 2047 in the last segment, with u = 0, instead of reading past
        // the rows.
        while (k + 2 < n && rows[k + 1].index <= j)
            ++k;
        const double width = h[k], t = j - rows[k].index, u = rows[k + 1].index - j;
        const double y0 = rows[k].values[column], y1 = rows[k + 1].values[column];
        // On a row, t = 0 and u = width, so the moment terms cancel and y0 remains, apart from
        // rounding.
        table[j] = moments[k] * u * u * u / (6.0 * width) + moments[k + 1] * t * t * t / (6.0 * width) +
                   (y0 / width - moments[k] * width / 6.0) * u + (y1 / width - moments[k + 1] * width / 6.0) * t;
    }
    return table;
}

double valveLookup(const CurveTable& table, double x)
{
    // The 0.5 puts zero input at the middle of the curve. With a scale of 0.0083333333 inputs from
    // -60 to 60 span the table, and 30 reads at 0.75; the output table's 0.0020833333 spans -240
    // to 240.
    return curveLookup(table, x * table.inputScale + 0.5);
}

TEST(HalvorskCurves, HoldEveryListedRowExactly)
{
    const std::vector<Row>& rows = kRows;
    // 64 multiples of 32 from 0 to 2016, plus 2047.
    ASSERT_EQ(rows.size(), 65u);
    const CurveTable* tables[3] = {&kValveTableA, &kValveTableB, &kOutputTable};
    for (const Row& row : rows)
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(tables[t]->values[row.index], row.values[t]) << row.index << " table " << t;
}

TEST(HalvorskCurves, ReadTheQuiescentValuesAtZeroInput)
{
    EXPECT_EQ(kValveTableA.inputScale, 0.0083333333);
    EXPECT_EQ(kValveTableB.inputScale, 0.0083333333);
    EXPECT_EQ(kOutputTable.inputScale, 0.0020833333);
    EXPECT_EQ(valveLookup(kValveTableA, 0.0), kBiasA);
    EXPECT_EQ(valveLookup(kValveTableB, 0.0), kBiasB);
    EXPECT_NEAR(valveLookup(kOutputTable, 0.0), -2.1e-06, 1e-9);
}

TEST(HalvorskCurves, HoldTheirFlatEndsAndCrossZeroAtTheCentre)
{
    // The tolerance is half a unit of the fourth decimal, the precision of the listed rows. Row
    // 384 already reads 163.5035 and would fail it.
    for (int i = 0; i <= 352; ++i) {
        EXPECT_NEAR(kValveTableA.values[i], 163.5036, 5e-5) << i;
        EXPECT_NEAR(kValveTableB.values[i], 163.5036, 5e-5) << i;
    }
    for (int i = 0; i <= 372; ++i)
        EXPECT_NEAR(kOutputTable.values[i], -50.9469, 5e-5) << i;
    EXPECT_NEAR(kOutputTable.values[1023], -0.0788, 5e-5);
    EXPECT_NEAR(kOutputTable.values[1024], 0.0788, 5e-5);
}

TEST(HalvorskCurves, FollowTheNaturalSplineThroughTheRowsBetweenThem)
{
    const std::vector<Row>& rows = kRows;
    const CurveTable* tables[3] = {&kValveTableA, &kValveTableB, &kOutputTable};
    for (int t = 0; t < 3; ++t) {
        const std::vector<double> spline = naturalSpline(rows, t);
        // Entry 1023 gets a wider tolerance than the others. It is the lower neighbour of the
        // zero-input position 1023.5, whose readings are pinned separately above.
        for (int i = 0; i < 2048; ++i)
            EXPECT_NEAR(tables[t]->values[i], spline[i], i == 1023 ? 0.02 : 1e-9) << i << " table " << t;
    }
}

// The stereo stages read all three curves through their prepared rows: on every entry, between
// the entries and past the ends these give exactly the curve's own reading, in either lane.
TEST(HalvorskCurves, PreparedRowsReadAsTheCurves)
{
    for (const CurveTable* curve : {&kValveTableA, &kValveTableB, &kOutputTable}) {
        const auto parabolas = std::make_unique<CurveParabolas>(*curve);
        for (int i = -2; i < kCurveLength + 2; ++i)
            for (double f : {0.0, 1e-9, 0.25, 0.5, 0.7071067811865476, 0.999999}) {
                // The lanes get mirrored fractions: f = 0.25 reads i + 0.25 in one and i + 0.75 in
                // the other. Except at f = 0.5 they differ, so a swapped or shared lane shows up.
                // Starting at i = -2 and ending at kCurveLength + 1 covers positions beyond both
                // ends.
                const double t = (i + f) / (kCurveLength - 1);
                const double u = (i + 1.0 - f) / (kCurveLength - 1);
                const DoublePair y = parabolas->read(DoublePair {t, u});
                ASSERT_EQ(y[0], curveLookup(*curve, t)) << i << " " << f;
                ASSERT_EQ(y[1], curveLookup(*curve, u)) << i << " " << f;
            }
    }
}

} // namespace
} // namespace HalvorskTest
