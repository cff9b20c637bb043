/*
 * Checks the parameters of a newly made VantorEffect: how they are registered, which text a value
 * shows, how the three tapers bend, and which of them the snapshot banks hold. The tests take an
 * effect from the fixture and compare it with tables written out here. Texts go through textOf,
 * which asks the effect for the string of a normalized value, from 0 to 1, and narrows it with
 * ascii.
 */
#include "tests/products/vantor/VantorFixture.h"

#include "base/source/fstring.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::VantorEffect;

namespace TarnTest {
namespace {

// One row of the expected registration, compared with the ParameterInfo at the same index.
struct Registered
{
    ParamID id;
    const char* title;
    const char* units;
    // Compared as a whole number, so a missing flag bit and an extra one fail alike.
    int32 flags;
    // Counts steps, not states: 1 is a two-way switch, 3 gives four banks, and 0 marks a
    // continuous value.
    int32 stepCount;
    // For a stepped parameter this picks a state: with the two steps of 'Metr', 0.5 is the middle
    // one of three, shown as "Reduction".
    double defaultNormalized;
};

// Registration order, which is the order of the saved state's first chunk.
const Registered kRegistered[] = {
    {'MByp', "Master Bypass", "", 0x10009, 1, 0.0},
    {'Bank', "Bank", "", 9, 3, 0.0},
    {'Powr', "Power", "", 9, 1, 1.0},
    {'Dens', "Density", "%", 1, 0, 0.25},
    {'Emph', "Emphasis", "", 1, 0, 0.5},
    {'Inpt', "Input", "dB", 1, 0, 0.0},
    {'Torq', "Torque", "%", 1, 0, 0.2},
    {'Outp', "Output", "dB", 1, 0, 0.5},
    {'Attk', "Attack Time", "", 1, 0, 0.5},
    {'Rels', "Release Time", "", 1, 0, 0.5},
    {'ScSh', "Shape", "", 1, 0, 0.5},
    {'ScFq', "Frequency", "", 1, 0, 0.5},
    {'Link', "Detector", "", 1, 0, 1.0},
    {'Lstn', "Monitor", "", 9, 1, 0.0},
    {'DrWt', "Mix", "", 1, 0, 1.0},
    {'Metr', "Meter Mode", "", 9, 2, 0.5},
    {'ExSc', "External SC", "", 9, 1, 0.0},
    {'MtGR', "GR Meter", "", 2, 0, 1.0},
    {'MtVU', "VU Meter", "", 2, 0, 0.0},
};

// The returned std::string copies the text before the temporary String that owns it is destroyed.
std::string ascii(const TChar* text)
{
    return String(text).text8();
}

std::string textOf(VantorEffect* effect, ParamID id, ParamValue value)
{
    // Zeroed, so a call that fails without writing leaves an empty text to compare instead of
    // stray memory.
    String128 text {};
    EXPECT_EQ(effect->getParamStringByValue(id, value, text), kResultOk);
    return ascii(text);
}

class VantorParametersTest : public VantorFixture
{};

TEST_F(VantorParametersTest, RegistersEveryParameterInStateOrder)
{
    VantorEffect* effect = makeEffect();
    // Stops the test on a mismatch, since the loop takes its bound from the effect and indexes
    // kRegistered with it.
    ASSERT_EQ(effect->getParameterCount(), int32(std::size(kRegistered)));
    for (int32 i = 0; i < effect->getParameterCount(); ++i) {
        const Registered& expected = kRegistered[i];
        ParameterInfo info {};
        ASSERT_EQ(effect->getParameterInfo(i, info), kResultOk);
        SCOPED_TRACE(expected.title);
        EXPECT_EQ(info.id, expected.id);
        EXPECT_EQ(ascii(info.title), expected.title);
        EXPECT_EQ(ascii(info.units), expected.units);
        EXPECT_EQ(ascii(info.shortTitle), "");
        EXPECT_EQ(info.flags, expected.flags);
        EXPECT_EQ(info.stepCount, expected.stepCount);
        EXPECT_EQ(info.unitId, kRootUnitId);
        EXPECT_DOUBLE_EQ(info.defaultNormalizedValue, expected.defaultNormalized);
        // The live value has to stand at the default as well, before any state is loaded.
        EXPECT_DOUBLE_EQ(effect->getParamNormalized(info.id), expected.defaultNormalized);
    }
}

TEST_F(VantorParametersTest, RangesAndTapersShowOneDecimal)
{
    VantorEffect* effect = makeEffect();
    for (ParamID id : {'Dens', 'Emph', 'Inpt', 'Torq', 'Outp', 'Attk', 'Rels', 'ScSh', 'ScFq', 'Link', 'DrWt'})
        EXPECT_EQ(effect->getParameterObject(id)->getPrecision(), 1) << id;
}

TEST_F(VantorParametersTest, NewEffectShowsItsDefaults)
{
    VantorEffect* effect = makeEffect();
    // The fifteen snapshot parameters, read at their live values. The texts follow from the
    // defaults: 'Attk' at 0.5 is taper point 4 of 0 to 8, hence 10.0 ms.
    const std::pair<ParamID, const char*> expected[] = {
        {'Powr', "On"},     {'Dens', "25.0"},    {'Emph', "Off"},      {'Inpt', "0.0"},        {'Torq', "20.0"},
        {'Outp', "0.0"},    {'Attk', "10.0 ms"}, {'Rels', "500.0 ms"}, {'ScSh', "Flat (Off)"}, {'ScFq', "1.0 kHz"},
        {'Link', "Linked"}, {'Lstn', "Program"}, {'DrWt', "Wet"},      {'Metr', "Reduction"},  {'ExSc', "Off"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(textOf(effect, id, effect->getParamNormalized(id)), text) << id;
}

TEST_F(VantorParametersTest, ValueTexts)
{
    VantorEffect* effect = makeEffect();
    // 999.95 Hz, between the taper points 500 Hz at 3/8 and 1000 Hz at 4/8.
    const double justBelowKiloHertz = (3.0 + 499.95 / 500.0) / 8.0;
    // The values sit at ends, centres and rounding edges. 'Emph' shows (2v - 1) * 100, so 0.25
    // gives -50.0 % and 0.52 gives 4.0 %, yet 0.505 and 0.51 still read "Off" while 0.499 already
    // reads -0.2 %. The unit is chosen after rounding to one decimal: a release of 999.6 ms stays
    // in milliseconds, but 999.95 ms rounds up to 1000.0 and must show as "1.0 s", not "1000.0
    // ms".
    const struct
    {
        ParamID id;
        ParamValue value;
        const char* text;
    } cases[] = {
        {'Emph', 0.0, "Low"},        {'Emph', 0.25, "-50.0 %"},
        {'Emph', 0.499, "-0.2 %"},   {'Emph', 0.5, "Off"},
        {'Emph', 0.505, "Off"},      {'Emph', 0.51, "Off"},
        {'Emph', 0.52, "4.0 %"},     {'Emph', 1.0, "High"},
        {'ScSh', 0.0, "Low Pass"},   {'ScSh', 0.505, "Flat (Off)"},
        {'ScSh', 0.75, "6.0 dB"},    {'ScSh', 1.0, "High Pass"},
        {'Link', 0.0, "Unlinked"},   {'Link', 0.5, "50.0 %"},
        {'Link', 1.0, "Linked"},     {'Attk', 0.0, "0.5 ms"},
        {'Attk', 0.999, "149.3 ms"}, {'Attk', 1.0, "Auto"},
        {'Rels', 0.0, "50.0 ms"},    {'Rels', 0.6249, "999.6 ms"},
        {'Rels', 0.625, "1.0 s"},    {'Rels', (4.0 + 499.95 / 500.0) / 8.0, "1.0 s"},
        {'Rels', 0.75, "2.0 s"},     {'Rels', 1.0, "Auto"},
        {'ScFq', 0.0, "80.0 Hz"},    {'ScFq', justBelowKiloHertz, "1.0 kHz"},
        {'ScFq', 1.0, "12.0 kHz"},   {'DrWt', 0.0, "Dry"},
        {'DrWt', 0.5, "50.0 %"},     {'DrWt', 1.0, "Wet"},
        {'Dens', 1.0, "100.0"},      {'Inpt', 1.0, "54.0"},
        {'Outp', 0.0, "-24.0"},      {'Torq', 0.5, "50.0"},
        {'Powr', 0.0, "Off"},        {'Lstn', 1.0, "Sidechain"},
        {'Metr', 0.0, "Input"},      {'Metr', 1.0, "Output"},
        {'ExSc', 1.0, "On"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(textOf(effect, c.id, c.value), c.text) << c.id << " at " << c.value;
}

// The nine points of each taper sit at k/8; between them the plain value is interpolated linearly.
TEST_F(VantorParametersTest, TapersPassThroughTheirNinePoints)
{
    // The last point of attack and release shows "Auto", though its plain value is still a number,
    // 150 or 4000; just below it 'Attk' at 0.999 shows 60 + 0.992 * 90 = 149.3 ms.
    const struct
    {
        ParamID id;
        double points[9];
        const char* texts[9];
    } tapers[] = {
        {'Attk',
         {0.5, 1, 4, 6, 10, 20, 40, 60, 150},
         {"0.5 ms", "1.0 ms", "4.0 ms", "6.0 ms", "10.0 ms", "20.0 ms", "40.0 ms", "60.0 ms", "Auto"}},
        {'Rels',
         {50, 100, 200, 300, 500, 1000, 2000, 3000, 4000},
         {"50.0 ms", "100.0 ms", "200.0 ms", "300.0 ms", "500.0 ms", "1.0 s", "2.0 s", "3.0 s", "Auto"}},
        {'ScFq',
         {80, 200, 300, 500, 1000, 2000, 3000, 5000, 12000},
         {"80.0 Hz", "200.0 Hz", "300.0 Hz", "500.0 Hz", "1.0 kHz", "2.0 kHz", "3.0 kHz", "5.0 kHz", "12.0 kHz"}},
    };
    VantorEffect* effect = makeEffect();
    for (const auto& taper : tapers) {
        Parameter* parameter = effect->getParameterObject(taper.id);
        for (int32 k = 0; k < 9; ++k) {
            EXPECT_DOUBLE_EQ(parameter->toPlain(k / 8.0), taper.points[k]) << taper.id << " point " << k;
            // The inverse is checked at the same points, which works because each list rises
            // strictly and a plain value therefore has one position.
            EXPECT_DOUBLE_EQ(parameter->toNormalized(taper.points[k]), k / 8.0) << taper.id << " point " << k;
            EXPECT_EQ(textOf(effect, taper.id, k / 8.0), taper.texts[k]) << taper.id << " point " << k;
        }
        // Nine points bound eight segments. The midpoint tells a straight segment from a curve
        // that merely meets both ends: for 'Attk' and k = 7, position 0.9375 must give (60 + 150)
        // / 2 = 105.
        for (int32 k = 0; k < 8; ++k) {
            const double halfway = (taper.points[k] + taper.points[k + 1]) / 2;
            EXPECT_DOUBLE_EQ(parameter->toPlain((k + 0.5) / 8.0), halfway) << taper.id << " segment " << k;
        }
    }
}

TEST_F(VantorParametersTest, MetersStayOutOfTheSnapshotBanks)
{
    VantorEffect* effect = makeEffect();
    const ParameterContainer& bank = effect->getSnapshotBank(0);
    // Fifteen is the nineteen registered parameters less the two meters, the bypass and the bank
    // selector; the rest keep their registration order, from 'Powr' to 'ExSc'.
    ASSERT_EQ(bank.getParameterCount(), 15);
    EXPECT_EQ(bank.getParameterByIndex(0)->getInfo().id, ParamID('Powr'));
    EXPECT_EQ(bank.getParameterByIndex(14)->getInfo().id, ParamID('ExSc'));
    // These four belong to the effect as a whole, so a change of bank has no stored value for
    // them.
    for (ParamID id : {'MtGR', 'MtVU', 'MByp', 'Bank'})
        EXPECT_EQ(bank.getParameter(id), nullptr) << id;
}

TEST_F(VantorParametersTest, SidechainBus)
{
    VantorEffect* effect = makeEffect();
    EXPECT_EQ(effect->getBusCount(kAudio, kInput), 2);
    EXPECT_EQ(effect->getBusCount(kAudio, kOutput), 1);
    BusInfo info {};
    // Input bus 0 is the main input, so the sidechain is asked for at index 1.
    ASSERT_EQ(effect->getBusInfo(kAudio, kInput, 1, info), kResultOk);
    EXPECT_EQ(ascii(info.name), "Stereo In Aux");
    EXPECT_EQ(info.busType, kAux);
}

} // namespace
} // namespace TarnTest
