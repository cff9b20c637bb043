/*
 * Checks how the 'Prog' parameter picks a factory record and loads it into the effect. The cases
 * hand a null-ended preset table to an effect made by the fixture, set 'Prog' as a host would or
 * through a saved state, and then read 'Gain', the selected bank and the calls kept by the shared
 * handler. Two routes are kept apart: a new program value from the host loads its record and asks
 * for one restart, while the same value inside a state is stored without loading the record.
 */
#include "tests/core/family/FamilyFixture.h"

#include "core/family/OskelPatch.h"

#include "public.sdk/source/vst/vstparameters.h"

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::OskelPatch;

namespace TarnTest {
namespace {

using Kind = RecordingComponentHandler::Kind;

// A program list of `count` records: "Default" everywhere except where `special` says otherwise.
class PresetList
{
public:
    // Indices in `special` must lie below `count`, since operator[] on a vector checks no bounds.
    explicit PresetList(int32 count, std::initializer_list<std::pair<int32, int32>> special = {})
    : records(count, TarnLib::kFactoryPresets[0])
    {
        for (const auto& [index, factoryIndex] : special)
            records[index] = TarnLib::kFactoryPresets[factoryIndex];
        // The null entry marks the end of the table, as in the product's own list, so it has to
        // come last, at index `count`.
        records.push_back(nullptr);
    }
    // Points into the vector, so the PresetList has to stay alive for as long as the pointer is
    // used.
    const OskelPatch* const* get() const { return records.data(); }

private:
    std::vector<const OskelPatch*> records;
};

// Factory records of the test product used below.
constexpr int32 kHotDrive = 2; // Gain 0.75, bank B selected
constexpr int32 kBankTour = 4; // Gain 0.6, bank D selected

using ProgramTest = FamilyFixture;

std::u16string programName(Parameter* programs, int32 index)
{
    String128 text {};
    // toString takes a normalized value, so the index is first turned into a fraction of the
    // steps: index 4 of five programs is passed as 1.0.
    programs->toString(programs->toNormalized(index), text);
    return std::u16string(reinterpret_cast<char16_t*>(text));
}

TEST_F(ProgramTest, ProgramListOnlyUnderTheVst2WrapperWithTwoPresets)
{
    const PresetList single(1);
    const struct
    {
        Wrapper wrapper;
        const OskelPatch* const* presets;
        bool listed;
    } cases[] = {
        {Wrapper::kNone, TarnLib::kFactoryPresets, false},
        {Wrapper::kAax, TarnLib::kFactoryPresets, false},
        {Wrapper::kVst2, single.get(), false},
        {Wrapper::kVst2, TarnLib::kFactoryPresets, true},
    };
    for (const auto& c : cases) {
        TestFxEffect* effect = makeEffect(c.wrapper, c.presets);
        ParameterInfo second {};
        // Index 1 is where the list shows: 'Prog' sits ahead of 'Bank' when it exists and moves
        // 'Bank' up by one.
        effect->getParameterInfo(1, second);
        EXPECT_EQ(second.id, c.listed ? ParamID('Prog') : ParamID('Bank'));
        EXPECT_EQ(effect->getParameterCount(), c.listed ? 6 : 5);
        EXPECT_EQ(effect->getProgramListCount(), c.listed ? 1 : 0);
        // The preset table depends on the wrapper alone: the VST2 case with a single record has no
        // program list but still returns a table.
        EXPECT_EQ(effect->getFactoryPresets() != nullptr, c.wrapper == Wrapper::kVst2);
    }
}

TEST_F(ProgramTest, ProgramListNamesEveryRecordAndIsNotAutomatable)
{
    TestFxEffect* effect = makeEffect(Wrapper::kVst2);
    EXPECT_EQ(effect->getProgramCount(), 5);
    Parameter* programs = effect->getParameterObject('Prog');
    ASSERT_NE(programs, nullptr);
    // Comparing the whole flag word, not single bits, is what shows that kCanAutomate is unset.
    EXPECT_EQ(programs->getInfo().flags, ParameterInfo::kIsList | ParameterInfo::kIsProgramChange);
    // Five programs have four steps between them, so program n sits at n / 4.
    EXPECT_EQ(programs->getInfo().stepCount, 4);
    EXPECT_EQ(programName(programs, 0), u"01 Default");
    EXPECT_EQ(programName(programs, 4), u"05 Bank Tour");
    UnitInfo unit {};
    ASSERT_EQ(effect->getUnitInfo(0, unit), kResultTrue);
    EXPECT_EQ(unit.programListId, ProgramListID('Prog'));
    EXPECT_EQ(effect->getSnapshotBank(0).getParameter('Prog'), nullptr);
}

TEST_F(ProgramTest, SelectingAProgramLoadsItsRecordOnce)
{
    const PresetList presets(70, {{35, kHotDrive}, {69, kBankTour}});
    TestFxEffect* effect = makeEffect(Wrapper::kVst2, presets.get());
    // 70 programs have 69 steps, so 35 / 69 is program 35, and its record brings Gain 0.75 and
    // bank B (index 1).
    EXPECT_EQ(effect->setParamNormalized('Prog', 35.0 / 69.0), kResultOk);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
    EXPECT_EQ(effect->currentBank(), 1);
    // Comparing the full call list shows that the load is announced by a single restart, with no
    // begin, perform or end edit for the values it changed.
    EXPECT_EQ(handler.getCalls(),
              (std::vector<RecordingComponentHandler::Call> {{Kind::kRestartComponent, 0, 0.0, kParamValuesChanged}}));

    effect->setParamNormalized('Gain', 0.1);
    // Sending the program that is already selected must not load it again, or a host repeating the
    // value would wipe out later edits: Gain stays at 0.1 and the restart count at 1.
    effect->setParamNormalized('Prog', 35.0 / 69.0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.1);
    EXPECT_EQ(handler.count(Kind::kRestartComponent), 1);

    effect->setParamNormalized('Prog', 1.0);
    // 0.6 has no exact single-precision form, so the expected value goes through float; 0.75 above
    // is exact and needs no cast.
    EXPECT_EQ(effect->getParamNormalized('Gain'), static_cast<double>(0.6f));
    EXPECT_EQ(effect->currentBank(), 3);
    EXPECT_EQ(handler.count(Kind::kRestartComponent), 2);
}

TEST_F(ProgramTest, AValueBetweenStepsStoresTheLowerStepAndLoadsByScaling)
{
    const PresetList presets(70, {{34, kBankTour}, {35, kHotDrive}});
    TestFxEffect* effect = makeEffect(Wrapper::kVst2, presets.get());
    // Two different roundings meet here. Stored: 0.5 * 69 = 34.5 is cut to step 34, hence 34 / 69.
    // Loaded: 0.5 * 70 = 35, so record 35 with Gain 0.75 is taken and not record 34 with 0.6.
    effect->setParamNormalized('Prog', 0.5);
    EXPECT_EQ(effect->getParamNormalized('Prog'), 34.0 / 69.0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
}

TEST_F(ProgramTest, ValuesOutsideTheRangeLoadTheFirstOrLastProgram)
{
    const PresetList presets(4, {{0, kHotDrive}, {3, kBankTour}});
    TestFxEffect* effect = makeEffect(Wrapper::kVst2, presets.get());
    // 7.0 counts as the upper end and gives record 3 of four; -3.0 below counts as the lower end
    // and gives record 0.
    effect->setParamNormalized('Prog', 7.0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), static_cast<double>(0.6f));
    effect->setParamNormalized('Prog', -3.0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
}

TEST_F(ProgramTest, AProgramEntryInALoadingStateLoadsNothing)
{
    const PresetList presets(70, {{35, kHotDrive}});
    TestFxEffect* effect = makeEffect(Wrapper::kVst2, presets.get());
    // An entry is eight bytes, id then value, behind a 16-byte header, hence 16 + 8 * 3 = 40. The
    // value of 'Prog' is the whole number 35, unlike the float words of 'Gain' and 'Mode'.
    const Bytes state = concat({word('TnCk'), word(1), word(16 + 8 * 3), word(3), word('Prog'), word(35), word('Gain'),
                                floatWord(0.25f), word('Mode'), floatWord(1.0f), bankChunk({{}, {}, {}, {}})});
    EXPECT_EQ(load(effect, state), kResultOk);
    EXPECT_EQ(effect->getParamNormalized('Prog'), 35.0 / 69.0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.25);
    // Zero restarts show that record 35 was not loaded; the state's own Gain of 0.25 stands
    // instead of that record's 0.75.
    EXPECT_EQ(handler.count(Kind::kRestartComponent), 0);
}

TEST_F(ProgramTest, WithoutAProgramListAProgramValueLoadsNothing)
{
    TestFxEffect* effect = makeEffect(Wrapper::kNone);
    EXPECT_EQ(effect->getProgramCount(), 0);
    // 'Prog' is not a parameter of this effect, so the call reports failure and Gain stays at its
    // default.
    EXPECT_EQ(effect->setParamNormalized('Prog', 0.5), kResultFalse);
    EXPECT_EQ(handler.count(Kind::kRestartComponent), 0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.5);
}

// Every stored program index comes back as itself, and is written back as itself.
TEST_F(ProgramTest, EveryProgramIndexRestoresExactly)
{
    // 3 and 65 programs give 2 and 64 steps, whose fractions a double holds exactly; 70 and 95
    // give 69 and 94 steps, with fractions such as 1 / 69 that it must round. An index must
    // survive both kinds.
    for (int32 count : {3, 65, 70, 95}) {
        const PresetList presets(count);
        TestFxEffect* effect = makeEffect(Wrapper::kVst2, presets.get());
        for (int32 index = 0; index < count; ++index) {
            const Bytes state = concat(
                {word('TnCk'), word(1), word(24), word(1), word('Prog'), word(index), bankChunk({{}, {}, {}, {}})});
            ASSERT_EQ(load(effect, state), kResultOk);
            EXPECT_EQ(effect->getParamNormalized('Prog'), static_cast<double>(index) / (count - 1))
                << count << " programs, index " << index;
            const Bytes saved = stateOf(effect);
            // The value word of 'Prog' starts at byte 28: 16 bytes of header, 8 for the entry
            // ahead of it and 4 for its own id.
            EXPECT_EQ(Bytes(saved.begin() + 28, saved.begin() + 32), word(index))
                << count << " programs, index " << index;
        }
    }
}

} // namespace
} // namespace TarnTest
