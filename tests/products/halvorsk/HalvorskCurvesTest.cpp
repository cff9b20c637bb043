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

TEST(HalvorskCurves, KeepTheirShapeBetweenTheRows)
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
    // Between the rows the tables run smoothly: no step larger than the steepest row interval's.
    const CurveTable* tables[3] = {&kValveTableA, &kValveTableB, &kOutputTable};
    for (const CurveTable* table : tables)
        for (int i = 1; i < 2047; ++i)
        {
            const double bend = table->values[i + 1] - 2.0 * table->values[i] + table->values[i - 1];
            EXPECT_LT(std::abs(bend), 0.02) << i;
        }
}

} // namespace
} // namespace HalvorskTest
