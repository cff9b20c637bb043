/*
 * Checks a mix parameter whose two ends read as words while every tested position between them
 * reads as a percentage, and whose constructor takes its default in plain units.
 */
#include "core/parameters/DryWetParameter.h"
#include "tests/core/parameters/ParameterText.h"

#include <gtest/gtest.h>

TEST(DryWetParameter, EndsReadDryAndWetAndTheRestIsAPercentage)
{
    DryWetParameter parameter(STR16("Mix"), 'DrWt', STR16("%"), 0.0, 100.0, 100.0);
    parameter.setPrecision(1);
    const struct
    {
        double normalized;
        const char* text;
    } cases[] = {
        {0.0, "Dry"}, {1.0, "Wet"}, {0.5, "50.0 %"}, {0.25, "25.0 %"}, {0.999, "99.9 %"}, {0.001, "0.1 %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TarnTest::valueText(parameter, c.normalized), c.text) << c.normalized;
}

TEST(DryWetParameter, IsConstructedLikeARangeParameter)
{
    DryWetParameter parameter(STR16("Mix"), 'DrWt', STR16("%"), 0.0, 100.0, 25.0);
    // The default 25.0 is a plain value, so it is stored as its position in the range: 25 / 100 =
    // 0.25.
    EXPECT_EQ(parameter.getInfo().defaultNormalizedValue, 0.25);
    EXPECT_EQ(parameter.toPlain(0.5), 50.0);
    EXPECT_EQ(parameter.getInfo().flags, Steinberg::Vst::ParameterInfo::kCanAutomate);
}
