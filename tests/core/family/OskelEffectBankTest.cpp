/*
 * Tests the four snapshot banks: a parameter change is stored in the selected bank, and selecting
 * a bank copies its values back into the live parameters. The tests watch this from three sides:
 * the bank copies, the ids the effect maps in order (mappedIds), and the refreshes counted by open
 * editor views. They clear mappedIds just before the step under test, so that the list holds only
 * what that step caused.
 */
#include "tests/core/family/FamilyFixture.h"

#include "public.sdk/source/vst/vstparameters.h"

#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::OskelEffect;

namespace TarnTest {
namespace {

using BankTest = FamilyFixture;

// Keeps the order in which the host sees the parameters, which the first test compares.
std::vector<ParamID> parameterIds(TestFxEffect* effect)
{
    std::vector<ParamID> ids;
    for (int32 i = 0; i < effect->getParameterCount(); ++i) {
        ParameterInfo info {};
        effect->getParameterInfo(i, info);
        ids.push_back(info.id);
    }
    return ids;
}

TEST_F(BankTest, BankFollowsTheMasterBypassAndPrecedesTheProduct)
{
    TestFxEffect* effect = makeEffect();
    EXPECT_EQ(parameterIds(effect), (std::vector<ParamID> {'MByp', 'Bank', 'Gain', 'Mode', 'MtGR'}));
    Parameter* bank = effect->getParameterObject('Bank');
    EXPECT_EQ(bank->getInfo().flags, ParameterInfo::kCanAutomate | ParameterInfo::kIsList);
    // Three steps make four banks; the top value 1.0 is the last of them, "D".
    EXPECT_EQ(bank->getInfo().stepCount, 3);
    String128 text {};
    bank->toString(1.0, text);
    EXPECT_EQ(std::u16string(reinterpret_cast<char16_t*>(text)), u"D");
    EXPECT_EQ(effect->currentBank(), 0);
    // Only the snapshot parameters have bank copies.
    EXPECT_EQ(effect->getSnapshotBank(0).getParameterCount(), 2);
    // 'MtGR' is an ordinary parameter of the effect but has no copy; the two that do are 'Gain'
    // and 'Mode'.
    EXPECT_EQ(effect->getSnapshotBank(3).getParameter('MtGR'), nullptr);
}

// Sets the gain to 0.3 in bank 1, then goes back to bank 0, which still has the default 0.5. That
// value must arrive in the parameter object and in the product's own gain, where 0.5 means a
// factor of 1.0.
TEST_F(BankTest, ChangesAreMirroredIntoTheSelectedBankOnly)
{
    TestFxEffect* effect = makeEffect();
    selectBank(effect, 1);
    ASSERT_EQ(effect->currentBank(), 1);
    EXPECT_EQ(effect->setParamNormalized('Gain', 0.3), kResultOk);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.3);
    for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank)
        EXPECT_EQ(bankValue(effect, bank, 'Gain'), bank == 1 ? 0.3 : 0.5) << bank;

    CountingFamilyView* view = openView(effect);
    effect->mappedIds.clear();
    selectBank(effect, 0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.5);
    EXPECT_EQ(effect->getParameterObject('Gain')->getNormalized(), 0.5);
    EXPECT_DOUBLE_EQ(effect->gain, 1.0);
    EXPECT_EQ(bankValue(effect, 1, 'Gain'), 0.3);
    EXPECT_EQ(view->refreshes, 1);
    // The copied parameters are mapped before 'Bank' itself.
    EXPECT_EQ(effect->mappedIds, (std::vector<ParamID> {'Gain', 'Mode', 'Bank'}));
}

// Selecting bank 0 while it is already selected is not skipped: its values are mapped again and
// the editor refreshes, though the gain stays at 0.75.
TEST_F(BankTest, SelectingTheSelectedBankCopiesItAgain)
{
    TestFxEffect* effect = makeEffect();
    CountingFamilyView* view = openView(effect);
    effect->setParamNormalized('Gain', 0.75);
    effect->mappedIds.clear();
    selectBank(effect, 0);
    EXPECT_EQ(effect->mappedIds, (std::vector<ParamID> {'Gain', 'Mode', 'Bank'}));
    EXPECT_EQ(view->refreshes, 1);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
}

TEST_F(BankTest, OnlyFamilyEditorsWithAnOpenFrameAreRefreshed)
{
    TestFxEffect* effect = makeEffect();
    CountingFamilyView* open = openView(effect);
    CountingFamilyView* closed = openView(effect);
    closed->close(); // still attached to its parent window, but without a frame
    selectBank(effect, 2);
    EXPECT_EQ(open->refreshes, 1);
    EXPECT_EQ(closed->refreshes, 0);
}

// Activating the effect maps the current parameters again without counting as a bank selection:
// 'Bank' is missing from the list and no editor refreshes. Banks 0 and 2 hold different gains, so
// a copy in the wrong direction or into the wrong bank would show.
TEST_F(BankTest, ResyncKeepsEveryBankAndNeverSwitches)
{
    TestFxEffect* effect = makeEffect();
    effect->setParamNormalized('Gain', 0.2);
    selectBank(effect, 2);
    effect->setParamNormalized('Gain', 0.9);
    selectBank(effect, 0);
    CountingFamilyView* view = openView(effect);
    effect->mappedIds.clear();
    effect->setActive(true);
    EXPECT_EQ(effect->mappedIds, (std::vector<ParamID> {'Gain', 'Mode'}));
    EXPECT_EQ(view->refreshes, 0);
    EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.2);
    EXPECT_EQ(bankValue(effect, 2, 'Gain'), 0.9);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.2);
}

TEST_F(BankTest, SteppedCopiesAreReportedQuantised)
{
    TestFxEffect* effect = makeEffect();
    // The bank chunk stores copies unquantised; the effect reports them on their steps.
    const Bytes state = concat({parameterChunk({{'Bank', 0.0f}}),
                                bankChunk({{{'Mode', 0.7f}}, {{'Mode', 0.0f}}, {{'Mode', 0.0f}}, {{'Mode', 0.0f}}})});
    ASSERT_EQ(load(effect, state), kResultOk);
    // The chunk stores single precision, so the copy equals 0.7f widened to double, which is not
    // the double 0.7.
    EXPECT_EQ(bankValue(effect, 0, 'Mode'), static_cast<double>(0.7f));
    // The effect reports the same copy as 0.5, a value on one of the parameter's steps.
    EXPECT_EQ(effect->getParamNormalized('Mode'), 0.5);
    // Parameters without copies report their live values.
    effect->setParamNormalized('MByp', 1.0);
    EXPECT_EQ(effect->getParamNormalized('MByp'), 1.0);
    EXPECT_EQ(effect->getParamNormalized('Bank'), 0.0);
}

// An unknown id must be rejected, and must not create a copy as a side effect.
TEST_F(BankTest, UnknownIdentifiersChangeNoBank)
{
    TestFxEffect* effect = makeEffect();
    EXPECT_EQ(effect->setParamNormalized('Nope', 0.4), kResultFalse);
    EXPECT_EQ(effect->getSnapshotBank(0).getParameter('Nope'), nullptr);
}

// Read-only, bypass and program-change parameters stay out of the banks and out of the shared
// clipboard; a plain automatable one enters both. All of them are still added to the effect
// itself.
TEST_F(BankTest, OnlySnapshotParametersGetCopies)
{
    TestFxEffect* effect = makeEffect();
    const struct
    {
        ParamID id;
        int32 flags;
        bool copied;
    } cases[] = {
        {'Mtr2', ParameterInfo::kIsReadOnly, false},
        {'Byp2', ParameterInfo::kIsBypass, false},
        {'Prg2', ParameterInfo::kIsProgramChange, false},
        {'Knb2', ParameterInfo::kCanAutomate, true},
    };
    for (const auto& c : cases) {
        effect->addParameter(new Parameter(STR16("Extra"), c.id, nullptr, 0.25, 0, c.flags));
        EXPECT_NE(effect->getParameterObject(c.id), nullptr);
        for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank)
            EXPECT_EQ(effect->getSnapshotBank(bank).getParameter(c.id) != nullptr, c.copied) << bank;
        EXPECT_EQ(TarnLib::kParameterClipboard.getParameter(c.id) != nullptr, c.copied);
    }
    // A null parameter is ignored, leaving three copies: 'Gain', 'Mode' and the added 'Knb2'.
    effect->addParameter(nullptr);
    EXPECT_EQ(effect->getSnapshotBank(0).getParameterCount(), 3);
}

// Selects another bank, changes its gain and pushes undo states first, so that anything surviving
// terminate would be noticed. terminate empties the banks; initialize fills them with defaults
// again and selects bank 0.
TEST_F(BankTest, TerminateAndInitializeStartWithFreshBanks)
{
    TestFxEffect* effect = makeEffect();
    selectBank(effect, 3);
    effect->setParamNormalized('Gain', 0.1);
    effect->pushUndoState(false);
    effect->pushUndoState(true);
    ASSERT_EQ(effect->terminate(), kResultOk);
    EXPECT_EQ(effect->getUndoCount(), 0);
    EXPECT_EQ(effect->getSnapshotBank(3).getParameterCount(), 0);
    ASSERT_EQ(effect->initialize(nullptr), kResultOk);
    EXPECT_EQ(effect->getUndoCount(), 0);
    EXPECT_EQ(effect->getUndoIndex(), 0);
    EXPECT_EQ(effect->currentBank(), 0);
    for (int32 bank = 0; bank < OskelEffect::kBankCount; ++bank)
        EXPECT_EQ(bankValue(effect, bank, 'Gain'), 0.5);
}

} // namespace
} // namespace TarnTest
