#include "tests/products/rhovel/RhovelFixture.h"

#include "pluginterfaces/base/ustring.h"

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::RhovelEffect;

namespace TarnTest {
namespace {

std::string text(RhovelEffect* effect, ParamID id, ParamValue value)
{
    String128 string {};
    EXPECT_EQ(effect->getParamStringByValue(id, value, string), kResultOk);
    char ascii[128] {};
    UString(string, 128).toAscii(ascii, 128);
    return ascii;
}

std::string units(RhovelEffect* effect, ParamID id)
{
    char ascii[128] {};
    UString(effect->getParameterObject(id)->getInfo().units, 128).toAscii(ascii, 128);
    return ascii;
}

class RhovelParameterTest : public RhovelFixture
{
};

TEST_F(RhovelParameterTest, RegistersFifteenParametersAfterTheFamilyOnesInStateOrder)
{
    RhovelEffect* effect = makeEffect();
    const ParamID expected[] = {'MByp', 'Bank', 'Powr', 'WowP', 'WwSp', 'Fltt', 'FlSp', 'Dirt', 'AgeP',
                                'Nois', 'LoCt', 'LoCQ', 'HiCt', 'HiCQ', 'MixP', 'Levl', 'TpSp'};
    ASSERT_EQ(effect->getParameterCount(), 17);
    for (int32 i = 0; i < 17; ++i) {
        ParameterInfo info {};
        ASSERT_EQ(effect->getParameterInfo(i, info), kResultOk);
        EXPECT_EQ(info.id, expected[i]) << i;
        if (i < 2)
            continue;
        const bool list = info.id == 'Powr' || info.id == 'TpSp';
        EXPECT_EQ(info.flags, list ? 9 : 1) << i;
        EXPECT_EQ(info.stepCount, list ? 1 : 0) << i;
    }
    EXPECT_EQ(effect->getSnapshotBank(0).getParameterCount(), 15);
}

TEST_F(RhovelParameterTest, FreshEffectShowsTheDefaults)
{
    RhovelEffect* effect = makeEffect();
    const struct
    {
        ParamID id;
        const char* text;
        const char* units;
    } cases[] = {{'Powr', "On", ""},          {'WowP', "0.0", "%"},    {'WwSp', "0.0", "%"},
                 {'Fltt', "0.0", "%"},        {'FlSp', "0.0", "%"},    {'Dirt', "20.0", "%"},
                 {'AgeP', "10.0", "%"},       {'Nois', "Off", ""},     {'LoCt', "10.0", "Hz"},
                 {'LoCQ', "1.06", ""},        {'HiCt', "35.0", "kHz"}, {'HiCQ', "1.06", ""},
                 {'MixP', "100.0", "%"},      {'Levl', "0.0", "dB"},   {'TpSp', "Fast", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(text(effect, c.id, effect->getParamNormalized(c.id)), c.text) << c.id;
        EXPECT_EQ(units(effect, c.id), c.units) << c.id;
        EXPECT_EQ(effect->getParameterObject(c.id)->getInfo().defaultNormalizedValue,
                  effect->getParamNormalized(c.id))
            << c.id;
    }
    EXPECT_DOUBLE_EQ(effect->getParameterObject('LoCQ')->toPlain(0.5), 1.0606601717798214);
}

TEST_F(RhovelParameterTest, ValueTexts)
{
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

TEST_F(RhovelParameterTest, CutFrequenciesFollowTheirTapers)
{
    RhovelEffect* effect = makeEffect();
    Parameter* lowCut = effect->getParameterObject('LoCt');
    Parameter* highCut = effect->getParameterObject('HiCt');
    EXPECT_EQ(lowCut->toPlain(0.5), 100.0);
    EXPECT_NEAR(lowCut->toPlain(0.55), 129.2445, 1e-9);
    EXPECT_EQ(lowCut->toPlain(0.0), 10.0);
    EXPECT_NEAR(lowCut->toPlain(0.3), 39.811, 1e-12);
    EXPECT_EQ(highCut->toPlain(1.0), 1.0);
    EXPECT_NEAR(highCut->toPlain(0.05), (35.0 + 24.5279) / 2.0, 1e-12);
    EXPECT_NEAR(highCut->toPlain(0.7), 2.9055, 1e-12);
    EXPECT_NEAR(highCut->toNormalized(2.9055), 0.7, 1e-12);
    EXPECT_NEAR(lowCut->toNormalized(129.2445), 0.55, 1e-12);
}

} // namespace
} // namespace TarnTest
