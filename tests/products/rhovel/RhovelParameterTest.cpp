/*
 * Checks what the effect reports about its parameters: order, flags, titles, units, default
 * values, display texts and the conversion between normalised and plain values. The tests query an
 * effect made by the fixture and process no audio. Two small helpers narrow the effect's UTF-16
 * strings to ASCII so that the expected tables can hold plain literals.
 */
#include "tests/products/rhovel/RhovelFixture.h"

#include "pluginterfaces/base/ustring.h"

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;

namespace TarnTest {
namespace {

// Goes through getParamStringByValue, so a value can be formatted without first being set on the
// effect. A failing call is recorded and the function goes on, because the ASSERT macros cannot be
// used in a function that returns a value.
std::string text(RhovelEffect* effect, ParamID id, ParamValue value)
{
    String128 string {};
    EXPECT_EQ(effect->getParamStringByValue(id, value, string), kResultOk);
    char ascii[128] {};
    UString(string, 128).toAscii(ascii, 128);
    return ascii;
}

// The object pointer is used unchecked, so `id` must belong to a registered parameter.
std::string units(RhovelEffect* effect, ParamID id)
{
    char ascii[128] {};
    UString(effect->getParameterObject(id)->getInfo().units, 128).toAscii(ascii, 128);
    return ascii;
}

class RhovelParameterTest : public RhovelFixture
{};

TEST_F(RhovelParameterTest, RegistersFifteenParametersAfterTheFamilyOnesInStateOrder)
{
    RhovelEffect* effect = makeEffect();
    // The place in this table is the parameter index as well as the state order, so moving an
    // entry means a change of the stored format.
    const ParamID expected[] = {'MByp', 'Bank', 'Powr', 'WowP', 'WwSp', 'Fltt', 'FlSp', 'Dirt', 'AgeP',
                                'Nois', 'LoCt', 'LoCQ', 'HiCt', 'HiCQ', 'MixP', 'Levl', 'TpSp'};
    ASSERT_EQ(effect->getParameterCount(), 17);
    for (int32 i = 0; i < 17; ++i) {
        ParameterInfo info {};
        ASSERT_EQ(effect->getParameterInfo(i, info), kResultOk);
        EXPECT_EQ(info.id, expected[i]) << i;
        // Indices 0 and 1, 'MByp' and 'Bank', are checked for their place alone; the flags below
        // describe the product's own parameters.
        if (i < 2)
            continue;
        const bool list = info.id == 'Powr' || info.id == 'TpSp';
        // 1 is kCanAutomate and 9 adds kIsList (8). A step count of 1 means two states, while 0
        // means a continuous value.
        EXPECT_EQ(info.flags, list ? 9 : 1) << i;
        EXPECT_EQ(info.stepCount, list ? 1 : 0) << i;
    }
    // 17 parameters less 'MByp' and 'Bank' leave 15 in a snapshot bank.
    EXPECT_EQ(effect->getSnapshotBank(0).getParameterCount(), 15);
}

// Title, default text, units and default normalised value of each parameter.
TEST_F(RhovelParameterTest, FreshEffectShowsTheDefaults)
{
    RhovelEffect* effect = makeEffect();
    const struct
    {
        ParamID id;
        const char* title;
        const char* text;
        const char* units;
        double normalized;
    } cases[] = {{'Powr', "Power", "On", "", 1.0},
                 {'WowP', "Wow Depth", "0.0", "%", 0.0},
                 {'WwSp', "Wow Speed", "0.0", "%", 0.5},
                 {'Fltt', "Flutter Depth", "0.0", "%", 0.0},
                 {'FlSp', "Flutter Speed", "0.0", "%", 0.5},
                 {'Dirt', "Dirt", "20.0", "%", 0.2},
                 {'AgeP', "Age", "10.0", "%", 0.1},
                 {'Nois', "Noise", "Off", "", 0.0},
                 {'LoCt', "Low Cut Freq.", "10.0", "Hz", 0.0},
                 {'LoCQ', "Low Cut Q", "1.06", "", 0.5},
                 {'HiCt', "High Cut Freq.", "35.0", "kHz", 0.0},
                 {'HiCQ', "High Cut Q", "1.06", "", 0.5},
                 {'MixP', "Mix", "100.0", "%", 1.0},
                 {'Levl', "Level", "0.0", "dB", 0.5},
                 {'TpSp', "Tape Speed", "Fast", "", 1.0}};
    for (const auto& c : cases) {
        ParameterInfo info = effect->getParameterObject(c.id)->getInfo();
        char title[128] {};
        UString(info.title, 128).toAscii(title, 128);
        EXPECT_STREQ(title, c.title) << c.id;
        // The text is made from the current value, not from the table's number, so a wrong initial
        // value shows up here as well as in the numeric checks.
        EXPECT_EQ(text(effect, c.id, effect->getParamNormalized(c.id)), c.text) << c.id;
        EXPECT_EQ(units(effect, c.id), c.units) << c.id;
        EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, c.normalized) << c.id;
        EXPECT_DOUBLE_EQ(effect->getParamNormalized(c.id), c.normalized) << c.id;
    }
    // The text "1.06" hides most digits, so the midpoint between sqrt(1/2) and sqrt(2) is checked
    // in full: 0.70711 + 0.5 * 0.70711 = 1.06066.
    EXPECT_DOUBLE_EQ(effect->getParameterObject('LoCQ')->toPlain(0.5), 1.0606601717798214);
}

TEST_F(RhovelParameterTest, ValueTexts)
{
    // Noise writes its unit into the text because 0 reads "Off"; the smallest step above it
    // already reads as a level: -120 + 0.0001 * 60 = -119.994, shown as "-120.0 dB". Tape Speed
    // changes from "Slow" to "Fast" at 0.5.
    RhovelEffect* effect = makeEffect();
    const struct
    {
        ParamID id;
        ParamValue value;
        const char* text;
    } cases[] = {{'Nois', 0.0001, "-120.0 dB"}, {'Nois', 0.5, "-90.0 dB"}, {'Nois', 1.0, "-60.0 dB"},
                 {'Powr', 0.0, "Off"},          {'TpSp', 0.4, "Slow"},     {'TpSp', 0.5, "Fast"},
                 {'WwSp', 0.0, "-100.0"},       {'Levl', 1.0, "18.0"},     {'HiCt', 1.0, "1.0"},
                 {'LoCt', 1.0, "1000.0"},       {'HiCQ', 0.0, "0.71"},     {'LoCQ', 1.0, "1.41"}};
    for (const auto& c : cases)
        EXPECT_EQ(text(effect, c.id, c.value), c.text) << c.id << " at " << c.value;
}

// Every point of both tapers sits at normalised k / 10; between points the value is linear.
TEST_F(RhovelParameterTest, CutFrequenciesFollowTheirTapers)
{
    RhovelEffect* effect = makeEffect();
    Parameter* lowCut = effect->getParameterObject('LoCt');
    Parameter* highCut = effect->getParameterObject('HiCt');
    const double lowCutHz[11] = {10, 15.849, 25.119, 39.811, 63.096, 100, 158.489, 251.189, 398.107, 630.957, 1000};
    const double highCutKHz[11] = {35, 24.5279, 17.1892, 12.0461, 8.4419, 5.9161, 4.146, 2.9055, 2.0362, 1.4269, 1};
    // The tolerance grows with the point, since the values span 10 to 1000 Hz. The high cut falls
    // as its normalised value rises, so toNormalized() is tested on a descending table too.
    for (int k = 0; k <= 10; ++k) {
        EXPECT_NEAR(lowCut->toPlain(k / 10.0), lowCutHz[k], 1e-12 * lowCutHz[k]) << k;
        EXPECT_NEAR(highCut->toPlain(k / 10.0), highCutKHz[k], 1e-12 * highCutKHz[k]) << k;
        EXPECT_NEAR(lowCut->toNormalized(lowCutHz[k]), k / 10.0, 1e-12) << k;
        EXPECT_NEAR(highCut->toNormalized(highCutKHz[k]), k / 10.0, 1e-12) << k;
    }
    EXPECT_EQ(lowCut->toPlain(0.5), 100.0);
    // Halfway between points 5 and 6: 100 + 0.5 * (158.489 - 100) = 129.2445.
    EXPECT_NEAR(lowCut->toPlain(0.55), 129.2445, 1e-9);
    EXPECT_NEAR(highCut->toPlain(0.05), (35.0 + 24.5279) / 2.0, 1e-12);
    EXPECT_NEAR(lowCut->toNormalized(129.2445), 0.55, 1e-12);
}

} // namespace
} // namespace TarnTest
