/*
 * Checks the factory presets at three levels: the bytes of the records, the parameter and bank
 * values after loading, and the DSP targets derived from them. RhovelPresetRecord supplies the
 * expected values by decoding the same bytes apart from the effect, and RhovelReferenceModel
 * supplies the expected targets. A record holds the live values and four snapshot banks, so many
 * checks compare the live values with the selected bank.
 */
#include "tests/products/rhovel/RhovelFixture.h"
#include "tests/products/rhovel/RhovelPresetRecord.h"
#include "tests/products/rhovel/RhovelReferenceModel.h"

#include "core/family/OskelPatch.h"

#include <cmath>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::OskelPatch;
using TarnLib::RhovelEffect;

namespace TarnTest {
namespace {

// The position in this list is the program number, since the names are compared index by index
// with the factory list.
const char* const kPresetNames[] = {"Default",
                                    "Kick - Big & Fat",
                                    "Kick - Big & Warm",
                                    "Kick - Hard-Clipper",
                                    "Kick - Heavy-Clipper",
                                    "Kick - Soft-Clipper",
                                    "Bass - Amplified",
                                    "Bass - Conditioner",
                                    "Bass - Huge Low End",
                                    "Bass - Light Drive",
                                    "Bass - Mid Presence",
                                    "Bass - Rich Mod",
                                    "Bass - Subtle Chorus",
                                    "BSyn - Dynamic Spirit",
                                    "BSyn - Big & Fat",
                                    "BSyn - Cheap Recorder",
                                    "BSyn - Presence",
                                    "Drums - Big Bottom",
                                    "Drums - Bigger Fatter",
                                    "Drums - Conditioner",
                                    "Drums - Lo-Fi Break",
                                    "Drums - Old & Small",
                                    "Drums - Phaser",
                                    "Drums - Tighter Older",
                                    "Drums - Weird Flanger",
                                    "Git - Crunchy Tremolo",
                                    "Git - Dark Jazz",
                                    "Git - Soft Modulation",
                                    "Git - Mid Ranger",
                                    "Git - Modulation",
                                    "Git - Old Recording",
                                    "Git - Organic Tremolo",
                                    "Git - Rich Modulation",
                                    "Git - Subtle Crunch",
                                    "Git - Tiny Trebly",
                                    "Piano - Conditioner",
                                    "Piano - Lo-Fi Weirdo",
                                    "Piano - Modulation",
                                    "HiHat - Conditioner",
                                    "HiHat - Attitude A",
                                    "HiHat - Attitude B",
                                    "Snare - Conditioner",
                                    "Snare - Fattener A",
                                    "Snare - Fattener B",
                                    "Snare - Old & Lo-Fi",
                                    "Snare - Random Pitch",
                                    "Snare - Character",
                                    "Synth - Big & Fat",
                                    "Synth - Dark Lo-Fi",
                                    "Synth - Vintage Vibe",
                                    "Tape - Crunchy",
                                    "Tape - Flanging",
                                    "Tape - Lo-Fi",
                                    "Tape - Smooth",
                                    "Tape - Vintage Feel",
                                    "Tape - Vintage Verb",
                                    "Tape - Rhovel Madness",
                                    "Vox - Big & Deep",
                                    "Vox - Conditioner",
                                    "Vox - Dark & Lo-Fi",
                                    "Vox - Dark Edge",
                                    "Vox - Dark Modulation",
                                    "Vox - Old Driven Tape",
                                    "Vox - Tape Attitude",
                                    "Vox - Vintage Style"};

// The stored parameters without 'MByp' and 'Bank'. The value rows in TellingPresetsHoldTheirValues
// follow this order, so both must change together.
const ParamID kProductIds[] = {'Powr', 'WowP', 'WwSp', 'Fltt', 'FlSp', 'Dirt', 'AgeP', 'Nois',
                               'LoCt', 'LoCQ', 'HiCt', 'HiCQ', 'MixP', 'Levl', 'TpSp'};

using RhovelPresetTest = RhovelFixture;

TEST_F(RhovelPresetTest, SixtyFiveRecordsInProgramOrderEachLoading)
{
    RhovelEffect* effect = makeEffect();
    start(effect, 44100.0);
    int count = 0;
    for (const OskelPatch* const* p = TarnLib::kFactoryPresets; *p; ++p, ++count) {
        const OskelPatch& patch = **p;
        // Stops before kPresetNames[count] could be read past its 65 names; the check after the
        // loop catches a list that is too short.
        ASSERT_LT(count, 65);
        SCOPED_TRACE(patch.name);
        EXPECT_STREQ(patch.name, kPresetNames[count]);
        // 16 header bytes and 17 pairs of 8 make 152; the bank chunk adds 16 and 4 * 15 pairs of
        // 8, which is 496, so the total is 648.
        EXPECT_EQ(patch.size(), 648u);
        EXPECT_EQ(std::memcmp(patch.state(), "TnCk", 4), 0);
        EXPECT_EQ(RhovelPresetRecord::wordAt(patch.state(), 12), 17u);
        EXPECT_EQ(std::memcmp(patch.state() + 152, "OsCk", 4), 0);
        EXPECT_EQ(RhovelPresetRecord::wordAt(patch.state(), 152 + 8), 496u);

        const RhovelPresetRecord preset(patch);
        EXPECT_EQ(preset.live.at('MByp'), 0.0f);
        EXPECT_EQ(preset.live.at('Powr'), 1.0f);
        const float bank = preset.live.at('Bank');
        // Bank is stored normalised over three steps: A is 0 and B is 1/3. selectedBank() turns
        // the latter into int(1.333) = 1.
        EXPECT_TRUE(bank == 0.0f || bank == static_cast<float>(1.0 / 3.0)) << bank;
        // The selected bank repeats the live values, so loading gives the same sound whether the
        // effect takes them from the live entries or from the bank.
        for (ParamID id : kProductIds)
            EXPECT_EQ(preset.banks[preset.selectedBank()].at(id), preset.live.at(id)) << id;

        ASSERT_EQ(load(effect, patch), kResultOk);
        EXPECT_EQ(effect->currentBank(), preset.selectedBank());
        // Widening a float to double is exact, so equality is required here and any detour through
        // another rounding would fail.
        for (ParamID id : kProductIds)
            EXPECT_EQ(effect->getParamNormalized(id), static_cast<double>(preset.live.at(id))) << id;
        // The unselected banks must arrive as well; they would otherwise stay unnoticed until a
        // user switches to them.
        for (int b = 0; b < 4; ++b) {
            for (ParamID id : kProductIds)
                EXPECT_EQ(effect->getSnapshotBank(b).getParameter(id)->getNormalized(),
                          static_cast<double>(preset.banks[b].at(id)));
        }
    }
    EXPECT_EQ(count, 65);
}

TEST_F(RhovelPresetTest, TellingPresetsHoldTheirValues)
{
    const struct
    {
        const char* name;
        float values[16]; // Bank, then the fifteen product parameters
    } cases[] = {
        {"Default", {0, 1, 0, 0.5f, 0, 0.5f, 0.2f, 0.1f, 0, 0, 0.5f, 0, 0.5f, 1, 0.5f, 1}},
        {"Kick - Hard-Clipper",
         {0, 1, 0, 0.5f, 0, 0.5f, 1, 1, 0.1258f, 0.2333f, 0.5f, 0.5481f, 0.4921f, 1, 0.7076f, 0}},
        {"Bass - Rich Mod", {0, 1, 1, 0, 1, 0, 0.1267f, 0.2003f, 0, 0.6331f, 0.5f, 0.5826f, 0.5f, 0.4997f, 0.6546f, 0}},
        {"Drums - Lo-Fi Break",
         {static_cast<float>(1.0 / 3.0), 1, 0, 0.1524f, 0, 0.5f, 1, 0.4999f, 0.1663f, 0.8505f, 1, 0.6967f, 1, 1,
          0.6919f, 1}},
        {"Tape - Rhovel Madness", {0, 1, 1, 0.5302f, 1, 0, 0.8017f, 0.7161f, 0, 1, 0, 0.7127f, 1, 1, 0.9042f, 1}}};
    for (const auto& c : cases) {
        const OskelPatch* patch = RhovelPresetRecord::named(c.name);
        ASSERT_NE(patch, nullptr) << c.name;
        const RhovelPresetRecord preset(*patch);
        EXPECT_EQ(preset.live.at('Bank'), c.values[0]) << c.name;
        // values[0] is Bank, hence the shift by one between kProductIds and the row.
        for (int k = 0; k < 15; ++k)
            EXPECT_EQ(preset.live.at(kProductIds[k]), c.values[k + 1]) << c.name << " " << k;
    }
}

// "Default" keeps one setting in all four banks; every other preset offers further settings in
// a bank besides the selected one.
TEST_F(RhovelPresetTest, OnlyDefaultKeepsOneSettingInAllFourBanks)
{
    for (const OskelPatch* const* p = TarnLib::kFactoryPresets; *p; ++p) {
        const RhovelPresetRecord preset(**p);
        const int selected = preset.selectedBank();
        bool further = false;
        // Whole maps are compared, so a difference in a single parameter of a single bank is
        // enough.
        for (int b = 0; b < 4; ++b)
            further = further || preset.banks[b] != preset.banks[selected];
        // `p` equals the start of the list for the first record alone, so that one must have no
        // further setting and the others must have one.
        EXPECT_EQ(further, p != TarnLib::kFactoryPresets) << (*p)->name;
    }
}

TEST_F(RhovelPresetTest, DefaultRestoresEveryDefaultInEveryBank)
{
    RhovelEffect* effect = makeEffect();
    set(effect, 'Dirt', 0.9);
    set(effect, 'TpSp', 0.0);
    // Dirt and Tape Speed were moved off their defaults above, so this load has to overwrite them
    // for the test to pass.
    ASSERT_EQ(load(effect, *TarnLib::kFactoryPresets[0]), kResultOk);
    EXPECT_EQ(effect->currentBank(), 0);
    for (ParamID id : kProductIds) {
        const double defaultValue = effect->getParameterObject(id)->getInfo().defaultNormalizedValue;
        // The default passes through single precision in the record: 0.2 comes back as about
        // 0.200000003, so the expected value is rounded the same way.
        EXPECT_EQ(effect->getParamNormalized(id), static_cast<double>(static_cast<float>(defaultValue))) << id;
        // Comparing the banks with bank 0 shows that they agree; the live check above ties the
        // selected bank to the defaults.
        for (int b = 1; b < 4; ++b)
            EXPECT_EQ(effect->getSnapshotBank(b).getParameter(id)->getNormalized(),
                      effect->getSnapshotBank(0).getParameter(id)->getNormalized());
    }
}

TEST_F(RhovelPresetTest, LoFiBreakSelectsBankBAndKeepsAnotherSettingInBankA)
{
    RhovelEffect* effect = makeEffect();
    ASSERT_EQ(load(effect, *RhovelPresetRecord::named("Drums - Lo-Fi Break")), kResultOk);
    EXPECT_EQ(effect->currentBank(), 1);
    EXPECT_EQ(effect->getParamNormalized('LoCt'), static_cast<double>(0.8505f));
    // 0.8505 lies between taper points 8 and 9: 398.107 + 0.505 * (630.957 - 398.107) is about
    // 515.7 Hz.
    EXPECT_NEAR(effect->getParameterObject('LoCt')->toPlain(effect->getParamNormalized('LoCt')), 515.6, 0.1);
    EXPECT_NEAR(effect->getParameterObject('HiCt')->toPlain(effect->getParamNormalized('HiCt')), 2.95, 0.01);
    EXPECT_NEAR(effect->getParameterObject('LoCQ')->toPlain(effect->getParamNormalized('LoCQ')), 1.41421, 1e-5);
    // Full Dirt gives 10^(3 * 1 - 2) = 10. The bank has Dirt at 1, so the drive shows which bank
    // feeds the DSP.
    EXPECT_EQ(effect->getTarget(RhovelEffect::kDrive), 10.0);
    set(effect, 'Bank', 0.0);
    // Switching the bank recalls its stored values, and the drive must fall at once because
    // getTarget() reads the goal of the smoothing, not its progress.
    EXPECT_EQ(effect->currentBank(), 0);
    EXPECT_LT(effect->getTarget(RhovelEffect::kDrive), 10.0);
    // Bank A as stored in the record reaches every target, as the model maps it.
    const RhovelPresetRecord record(*RhovelPresetRecord::named("Drums - Lo-Fi Break"));
    // No audio runs through the model here; it serves to map the bank's values to targets, so
    // channel count and seed do not matter, while the rate must suit the effect's.
    RhovelReferenceModel model(44100.0, 2, 1);
    for (const auto& [id, value] : record.banks[0])
        model.set(id, value);
    // The tolerance is relative, so a target of zero has to match exactly.
    for (int32 slot = 0; slot < RhovelReferenceModel::kSlotCount; ++slot)
        EXPECT_NEAR(effect->getTarget(slot), model.target(slot), 1e-14 * std::fabs(model.target(slot))) << slot;
    int differences = 0;
    for (ParamID id : {'Dirt', 'AgeP', 'LoCt', 'HiCt', 'Nois', 'Levl'})
        differences += record.banks[0].at(id) != record.banks[1].at(id);
    // Guards the meaning of the bank switch above: if banks A and B were nearly the same, the
    // target comparison would prove little.
    EXPECT_GE(differences, 4);
}

TEST_F(RhovelPresetTest, HardClipperPlainValues)
{
    RhovelEffect* effect = makeEffect();
    ASSERT_EQ(load(effect, *RhovelPresetRecord::named("Kick - Hard-Clipper")), kResultOk);
    auto plain = [effect](ParamID id) {
        return effect->getParameterObject(id)->toPlain(effect->getParamNormalized(id));
    };
    // Noise 0.1258 gives -120 + 0.1258 * 60 = -112.452 dB.
    EXPECT_NEAR(plain('Nois'), -112.45, 0.01);
    // Low cut 0.2333 lies a third of the way from 25.119 to 39.811 Hz, which is about 30.01 Hz.
    EXPECT_NEAR(plain('LoCt'), 30.0, 0.05);
    EXPECT_NEAR(plain('HiCt'), 5.06, 0.01);
    // Level 0.7076 gives -18 + 0.7076 * 36 = 7.47 dB.
    EXPECT_NEAR(plain('Levl'), 7.47, 0.02);
    EXPECT_EQ(plain('TpSp'), 0.0);
    // The loaded values reach the DSP.
    EXPECT_EQ(effect->getTarget(RhovelEffect::kDrive), 10.0);
    // Age enters as its cube, so Age 1 gives the full 0.8.
    EXPECT_DOUBLE_EQ(effect->getTarget(RhovelEffect::kAgeFeedback), 0.8);
    EXPECT_NEAR(effect->getTarget(RhovelEffect::kNoiseGain), std::pow(10.0, -112.452 / 20.0), 1e-9);
}

} // namespace
} // namespace TarnTest
