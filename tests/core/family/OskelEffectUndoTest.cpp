/*
 * Checks the undo history, reset and the copying of a bank, and what the host is told about them.
 * The history is a list of saved states with an index: a gesture pushes a state before and after
 * its edit, and undo and redo move the index, load the state found there and report the changed
 * parameters as begin, perform and end calls. The handler collects calls until it is cleared, so a
 * test clears it before the step it measures if earlier steps have reported something.
 */
#include "tests/core/family/FamilyFixture.h"

using namespace Steinberg;
using namespace Steinberg::Vst;
using TarnLib::OskelEffect;

namespace TarnTest {
namespace {

using Kind = RecordingComponentHandler::Kind;
using Call = RecordingComponentHandler::Call;

class UndoTest : public FamilyFixture
{
protected:
    // One edit gesture of a parameter control: a state before and a state after the edit.
    static void gesture(TestFxEffect* effect, ParamID id, ParamValue value)
    {
        // The state before the edit adds an entry when the history is empty. In a run of gestures
        // it adds none, because the entry at the index already stands for it: three gestures give
        // four entries, not six.
        effect->pushUndoState(false);
        effect->setParamNormalized(id, value);
        effect->pushUndoState(true);
    }
    // The parameters the handler was told of, in order, once per begin/perform/end triple.
    std::vector<std::pair<ParamID, ParamValue>> reportedEdits() const
    {
        std::vector<std::pair<ParamID, ParamValue>> edits;
        const std::vector<Call>& calls = handler.getCalls();
        // The bound i + 2 keeps an incomplete triple from being read, and the remainder check
        // after the loop reports it. EXPECT is used because the ASSERT macros work in void
        // functions and this one returns a value.
        for (size_t i = 0; i + 2 < calls.size(); i += 3) {
            EXPECT_EQ(calls[i], (Call {Kind::kBeginEdit, calls[i].id, 0.0, 0}));
            EXPECT_EQ(calls[i + 1].kind, Kind::kPerformEdit);
            EXPECT_EQ(calls[i + 2], (Call {Kind::kEndEdit, calls[i].id, 0.0, 0}));
            edits.emplace_back(calls[i + 1].id, calls[i + 1].value);
        }
        EXPECT_EQ(calls.size() % 3, 0u);
        return edits;
    }
};

TEST_F(UndoTest, OneGestureIsUndoneAndRedone)
{
    TestFxEffect* effect = makeEffect();
    CountingFamilyView* view = openView(effect);
    effect->setParamNormalized('Gain', 0.2);
    gesture(effect, 'Gain', 0.6);
    EXPECT_EQ(effect->getUndoCount(), 2);
    EXPECT_EQ(effect->getUndoIndex(), 1);

    effect->undo();
    EXPECT_EQ(effect->getUndoIndex(), 0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), static_cast<double>(0.2f));
    // Parameters that already hold the restored value are not reported, so 'Gain' stands alone
    // here.
    EXPECT_EQ(reportedEdits(), (std::vector<std::pair<ParamID, ParamValue>> {{'Gain', 0.2f}}));
    // Once for the bank entry of the restored state, once for re-applying the selected bank.
    EXPECT_EQ(view->refreshes, 2);

    handler.clear();
    effect->redo();
    EXPECT_EQ(effect->getUndoIndex(), 1);
    EXPECT_EQ(effect->getParamNormalized('Gain'), static_cast<double>(0.6f));
    EXPECT_EQ(reportedEdits(), (std::vector<std::pair<ParamID, ParamValue>> {{'Gain', 0.6f}}));
    EXPECT_EQ(effect->getUndoCount(), 2);
}

TEST_F(UndoTest, BothEndsRestoreTheirEntryAgain)
{
    TestFxEffect* effect = makeEffect();
    gesture(effect, 'Gain', 0.75);
    effect->redo();
    EXPECT_EQ(effect->getUndoIndex(), 1);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.75);
    effect->undo();
    // This value is set without a gesture, so no entry holds it. Undo at index 0 cannot go further
    // back but loads entry 0 again, which brings back 0.5.
    effect->setParamNormalized('Gain', 0.25);
    effect->undo();
    EXPECT_EQ(effect->getUndoIndex(), 0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.5);
}

TEST_F(UndoTest, AnEmptyHistoryChangesNothing)
{
    TestFxEffect* effect = makeEffect();
    effect->setParamNormalized('Gain', 0.25);
    effect->redo();
    // With nothing stored the index must stay at 0 and not run below it, or the gesture further
    // down would not end at index 1.
    effect->undo();
    EXPECT_EQ(effect->getUndoCount(), 0);
    EXPECT_EQ(effect->getUndoIndex(), 0);
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.25);
    EXPECT_TRUE(handler.getCalls().empty());
    gesture(effect, 'Gain', 0.75);
    EXPECT_EQ(effect->getUndoCount(), 2);
    EXPECT_EQ(effect->getUndoIndex(), 1);
}

TEST_F(UndoTest, HistoryKeepsTheLast32States)
{
    TestFxEffect* effect = makeEffect();
    // 40 gestures produce 41 states, 0.5 and then 1 to 40 sixty-fourths. With room for 32, the
    // oldest nine are dropped and 9 / 64 becomes index 0. Sixty-fourths are exact in single
    // precision, so the values can be compared without a cast.
    for (int gestureNumber = 1; gestureNumber <= 40; ++gestureNumber)
        gesture(effect, 'Gain', gestureNumber / 64.0);
    EXPECT_EQ(effect->getUndoCount(), OskelEffect::kMaxUndoStates);
    EXPECT_EQ(effect->getUndoIndex(), 31);
    for (int undos = 1; undos <= 31; ++undos) {
        effect->undo();
        EXPECT_EQ(effect->getParamNormalized('Gain'), (40 - undos) / 64.0) << undos;
    }
    EXPECT_EQ(effect->getUndoIndex(), 0);
    // The oldest kept state is the one saved at the end of the ninth gesture.
    effect->undo();
    EXPECT_EQ(effect->getParamNormalized('Gain'), 9 / 64.0);
}

TEST_F(UndoTest, AGestureAfterUndoCutsTheRedoTail)
{
    TestFxEffect* effect = makeEffect();
    for (double value : {0.125, 0.25, 0.375})
        gesture(effect, 'Gain', value);
    // Indices 0 to 3 now hold Gain 0.5, 0.125, 0.25 and 0.375, so two undos stop at 0.125.
    effect->undo();
    effect->undo();
    ASSERT_EQ(effect->getUndoIndex(), 1);
    gesture(effect, 'Mode', 1.0);
    // The gesture drops the entries at indices 2 and 3 and puts its own result at index 2, so the
    // count falls from four to three. The redo below finds nothing newer and loads that entry
    // again.
    EXPECT_EQ(effect->getUndoCount(), 3);
    EXPECT_EQ(effect->getUndoIndex(), 2);
    effect->redo();
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.125);
    EXPECT_EQ(effect->getParamNormalized('Mode'), 1.0);
}

TEST_F(UndoTest, ValuesSinglePrecisionCannotHoldAreReportedEveryTime)
{
    TestFxEffect* effect = makeEffect();
    // Bank B (one third) cannot be held in single precision; 0.1 set by the host neither.
    selectBank(effect, 1);
    effect->setParamNormalized('Gain', 0.1);
    gesture(effect, 'Mode', 0.5);
    handler.clear();
    effect->undo();
    EXPECT_EQ(reportedEdits(),
              (std::vector<std::pair<ParamID, ParamValue>> {{'Bank', 1.0 / 3.0}, {'Gain', 0.1f}, {'Mode', 0.0}}));
    handler.clear();
    // The first undo left Gain at 0.1f, which equals the stored value, so it drops out. 'Bank' is
    // stepped back to the double 1.0 / 3.0, which again differs from the stored float, and so it
    // is reported once more.
    effect->undo();
    EXPECT_EQ(reportedEdits(), (std::vector<std::pair<ParamID, ParamValue>> {{'Bank', 1.0 / 3.0}}));
}

TEST_F(UndoTest, MeterValuesAreRestoredLikeAnyOther)
{
    TestFxEffect* effect = makeEffect();
    effect->setParamNormalized('MtGR', 0.25);
    gesture(effect, 'Gain', 0.75);
    effect->setParamNormalized('MtGR', 0.5);
    handler.clear();
    effect->undo();
    EXPECT_EQ(effect->getParamNormalized('MtGR'), 0.25);
    // The edits come in the order of the parameters, and 'Mode' is missing because its value did
    // not change.
    EXPECT_EQ(reportedEdits(), (std::vector<std::pair<ParamID, ParamValue>> {{'Gain', 0.5}, {'MtGR', 0.25}}));
}

TEST_F(UndoTest, ResetSetsTheSelectedBankToItsDefaults)
{
    TestFxEffect* effect = makeEffect();
    CountingFamilyView* view = openView(effect);
    effect->setParamNormalized('Gain', 0.125);
    selectBank(effect, 2);
    effect->setParamNormalized('Gain', 0.75);
    effect->setParamNormalized('Mode', 1.0);
    // Bypass is not part of a bank, so it tells a reset of the selected bank from a reset of the
    // whole effect.
    effect->setParamNormalized('MByp', 1.0);
    handler.clear();
    view->refreshes = 0;
    effect->reset();
    EXPECT_EQ(effect->getParamNormalized('Gain'), 0.5);
    EXPECT_EQ(effect->getParamNormalized('Mode'), 0.0);
    EXPECT_EQ(bankValue(effect, 2, 'Gain'), 0.5);
    EXPECT_EQ(bankValue(effect, 0, 'Gain'), 0.125);
    EXPECT_TRUE(effect->isBypassed());
    EXPECT_EQ(reportedEdits(), (std::vector<std::pair<ParamID, ParamValue>> {{'Gain', 0.5}, {'Mode', 0.0}}));
    // Reset reports its changes but stores no undo state; a caller that wants it to be undoable
    // has to push the states itself, as gesture() does.
    EXPECT_EQ(effect->getUndoCount(), 0);
    EXPECT_EQ(view->refreshes, 1);
}

TEST_F(UndoTest, PasteInAnotherInstanceIsOneUndoStep)
{
    TestFxEffect* first = makeEffect();
    first->setParamNormalized('Gain', 0.875);
    first->setParamNormalized('Mode', 1.0);
    first->copySnapshot();
    EXPECT_EQ(first->getUndoCount(), 0);

    TestFxEffect* second = makeEffect();
    CountingFamilyView* view = openView(second);
    // The values were copied from bank A and go into bank C: a copy carries the values of a bank
    // and not which bank they came from.
    selectBank(second, 2);
    second->setParamNormalized('Gain', 0.25);
    handler.clear();
    view->refreshes = 0;
    second->pasteSnapshot();
    EXPECT_EQ(second->getParamNormalized('Gain'), 0.875);
    EXPECT_EQ(second->getParamNormalized('Mode'), 1.0);
    EXPECT_EQ(bankValue(second, 2, 'Gain'), 0.875);
    for (int32 bank : {0, 1, 3})
        EXPECT_EQ(bankValue(second, bank, 'Gain'), 0.5) << bank;
    EXPECT_EQ(reportedEdits(), (std::vector<std::pair<ParamID, ParamValue>> {{'Gain', 0.875}, {'Mode', 1.0}}));
    // Paste pushes the states before and after itself, so it needs no gesture around it; the undo
    // below brings back 0.25 in bank C.
    EXPECT_EQ(second->getUndoCount(), 2);
    EXPECT_EQ(view->refreshes, 1);

    second->undo();
    EXPECT_EQ(second->getParamNormalized('Gain'), 0.25);
    EXPECT_EQ(second->getParamNormalized('Mode'), 0.0);
    EXPECT_EQ(second->currentBank(), 2);
}

TEST_F(UndoTest, TheCopyBufferOutlivesTheCopyingInstance)
{
    TestFxEffect* first = makeEffect();
    // The buffer is shared between instances and may still hold an earlier copy. 0.0625 differs
    // from the default 0.5 and from the 0.875 of the test above, so a stale or missing copy shows.
    first->setParamNormalized('Gain', 0.0625);
    first->copySnapshot();
    // The copying instance is shut down before the second one is made, so the values cannot come
    // from a live effect.
    first->terminate();
    TestFxEffect* second = makeEffect();
    second->pasteSnapshot();
    EXPECT_EQ(second->getParamNormalized('Gain'), 0.0625);
}

} // namespace
} // namespace TarnTest
