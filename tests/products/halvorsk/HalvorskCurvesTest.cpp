#include "products/halvorsk/curves/HalvorskCurves.h"
#include "tests/host/TestModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace TarnLib;

namespace HalvorskTest {
namespace {

constexpr double kBiasA = 107.996915400375;
constexpr double kBiasB = 109.84242377860001;

struct Row
{
    int index;
    double values[3];
};

std::vector<Row> readRows()
{
    std::ifstream file(TarnTest::TestModule::nativePath(CURVE_ROWS_PATH));
    std::vector<Row> rows;
    std::string line;
    std::getline(file, line); // header
    while (std::getline(file, line))
    {
        std::istringstream fields(line);
        Row row {};
        char comma;
        fields >> row.index >> comma >> row.values[0] >> comma >> row.values[1] >> comma >> row.values[2];
        rows.push_back(row);
    }
    return rows;
}

// The natural cubic spline through the rows of one column, evaluated at every table index.
std::vector<double> naturalSpline(const std::vector<Row>& rows, int column)
{
    const size_t n = rows.size();
    std::vector<double> h(n - 1), diag(n, 1.0), sub(n, 0.0), sup(n, 0.0), rhs(n, 0.0), moments(n, 0.0);
    for (size_t i = 0; i + 1 < n; ++i)
        h[i] = rows[i + 1].index - rows[i].index;
    for (size_t i = 1; i + 1 < n; ++i)
    {
        sub[i] = h[i - 1];
        diag[i] = 2.0 * (h[i - 1] + h[i]);
        sup[i] = h[i];
        rhs[i] = 6.0 * ((rows[i + 1].values[column] - rows[i].values[column]) / h[i] -
                        (rows[i].values[column] - rows[i - 1].values[column]) / h[i - 1]);
    }
    for (size_t i = 1; i < n; ++i)
    {
        const double m = sub[i] / diag[i - 1];
        diag[i] -= m * sup[i - 1];
        rhs[i] -= m * rhs[i - 1];
    }
    moments[n - 1] = rhs[n - 1] / diag[n - 1];
    for (size_t i = n - 1; i-- > 0;)
        moments[i] = (rhs[i] - sup[i] * moments[i + 1]) / diag[i];
    std::vector<double> table(2048);
    size_t k = 0;
    for (int j = 0; j < 2048; ++j)
    {
        while (k + 2 < n && rows[k + 1].index <= j)
            ++k;
        const double width = h[k], t = j - rows[k].index, u = rows[k + 1].index - j;
        const double y0 = rows[k].values[column], y1 = rows[k + 1].values[column];
        table[j] = moments[k] * u * u * u / (6.0 * width) + moments[k + 1] * t * t * t / (6.0 * width) +
                   (y0 / width - moments[k] * width / 6.0) * u + (y1 / width - moments[k + 1] * width / 6.0) * t;
    }
    return table;
}

double valveLookup(const CurveTable& table, double x)
{
    return curveLookup(table, x * table.inputScale + 0.5);
}

TEST(HalvorskCurves, HoldEveryListedRowExactly)
{
    const std::vector<Row> rows = readRows();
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
    for (int i = 0; i <= 352; ++i)
    {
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
    const std::vector<Row> rows = readRows();
    const CurveTable* tables[3] = {&kValveTableA, &kValveTableB, &kOutputTable};
    for (int t = 0; t < 3; ++t)
    {
        const std::vector<double> spline = naturalSpline(rows, t);
        for (int i = 0; i < 2048; ++i)
            EXPECT_NEAR(tables[t]->values[i], spline[i], i == 1023 ? 0.02 : 1e-9) << i << " table " << t;
    }
}

} // namespace
} // namespace HalvorskTest
