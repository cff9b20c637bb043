/*
 * Tests a menu that keeps its choice as a title in the preference store and picks up choices made
 * elsewhere by polling that store. The fixture clears both keys, and sizeMenu builds a menu that
 * has polled once, so a test begins with a selection already made and reported. From there the
 * tests change the menu or the store and compare three things: the current entry, the stored text
 * and the values the listener heard. Where the timer pump is available, the last tests let time
 * pass instead of calling onIdle directly.
 */
#include "tests/editor/controls/RecordingListener.h"

#include "core/platform/IPreference.h"
#include "editor/controls/TarnPreferenceMenu.h"
#include "sdk/vstgui/cvstguitimer.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <gtest/gtest.h>

#include <functional>

using namespace VSTGUI;
using TarnLib::TarnPreferenceMenu;

namespace TarnTest {
namespace {

const char* const kSizes[] = {"Normal (100%)", "Medium (110%)", "Big (125%)"};
// Value names of two products; the stores of earlier runs are cleared by the fixture.
const std::string kSizeKey = "OSKEL CONTROLS TEST ui size";
const std::string kOtherKey = "OSKEL OTHER TEST ui size";

// Reads and writes here bypass the menu, so a test can check what was stored or play the part of
// another writer.
TarnLib::IPreference& store()
{
    return *TarnLib::getDefaultPreference();
}

// A listener that can act on the change it hears, as the editors do.
class ReactingListener : public RecordingListener
{
public:
    // The change is recorded first, then the reaction runs while the menu is still inside its
    // notification. That is what makes a nested selection possible.
    void valueChanged(CControl* control) override
    {
        RecordingListener::valueChanged(control);
        if (reaction)
            reaction();
    }
    std::function<void()> reaction;
};

// A listener that is also a reference-counted VSTGUI object, as the editors are.
class CountedListener : public CBaseObject, public RecordingListener
{};

class PreferenceMenuTest : public ::testing::Test
{
protected:
    // The clearing happens before each test, so values left behind by a run that ended early do no
    // harm.
    void SetUp() override
    {
        // An empty value counts as never stored.
        store().setValue(kSizeKey, "");
        store().setValue(kOtherKey, "");
    }

    // A size menu as an editor fills it: the entries, the first as default, then one poll.
    static SharedPointer<TarnPreferenceMenu> sizeMenu(const std::string& key, IControlListener* listener)
    {
        auto menu = owned(new TarnPreferenceMenu(key, listener));
        // The default is an index and may be set while the menu is still empty; it is looked up
        // among the entries at the poll.
        menu->setDefaultValue(0);
        for (const char* title : kSizes)
            menu->addEntry(title);
        // The poll has to come after the entries, because a poll that finds no entry for the
        // default neither selects nor stores anything. It also notifies the listener, which is why
        // many tests clear the recorded values afterwards.
        menu->onIdle();
        return menu;
    }

    // The indexes of the checked entries.
    static std::vector<int32> checkedEntries(const TarnPreferenceMenu& menu)
    {
        // All checked entries are gathered, not just the first, so a check mark left on the
        // previous choice shows up as a second index.
        std::vector<int32> checked;
        for (int32 i = 0; i < menu.getNbEntries(); ++i) {
            if (menu.isCheckEntry(i))
                checked.push_back(i);
        }
        return checked;
    }

    static void expectCurrent(const TarnPreferenceMenu& menu, int32 index)
    {
        EXPECT_EQ(index, menu.getCurrentIndex());
        EXPECT_EQ(std::vector<int32>({index}), checkedEntries(menu));
    }

    RecordingListener first;
    RecordingListener second;
};

TEST_F(PreferenceMenuTest, TheFirstPollStoresAndSelectsTheDefaultEntry)
{
    const auto menu = sizeMenu(kSizeKey, &first);
    EXPECT_EQ(kSizeKey, menu->getKey());
    EXPECT_EQ(TarnPreferenceMenu::kToggleCheckStyle, menu->getStyle());
    EXPECT_TRUE(menu->isPolling());
    // The fallback text differs from every title, so a match proves that the default was really
    // written to the store.
    EXPECT_EQ(kSizes[0], store().getValue(kSizeKey, "unused"));
    expectCurrent(*menu, 0);
    EXPECT_EQ(std::vector<float>({0.f}), first.values);
    // Later polls find the current entry stored and change nothing.
    menu->onIdle();
    EXPECT_EQ(1u, first.values.size());
}

TEST_F(PreferenceMenuTest, AStoredTitleIsSelectedAtTheFirstPoll)
{
    // The title is stored before the menu exists, so the first poll finds it and selects entry 1
    // in place of the default 0.
    store().setValue(kSizeKey, kSizes[1]);
    const auto menu = sizeMenu(kSizeKey, &first);
    expectCurrent(*menu, 1);
    EXPECT_EQ(std::vector<float>({1.f}), first.values);
    EXPECT_EQ(kSizes[1], store().getValue(kSizeKey, ""));
}

TEST_F(PreferenceMenuTest, EveryChoiceIsStoredByTitleCheckedAloneAndHeardOnce)
{
    const auto menu = sizeMenu(kSizeKey, &first);
    // Index 1 comes twice in a row: choosing the current entry again is still reported once and
    // leaves it checked.
    for (const int32 index : {2, 1, 1, 0, 2}) {
        first.values.clear();
        // Setting the value is enough to check, store and report the choice; no separate
        // valueChanged call is made.
        menu->setValue(static_cast<float>(index)); // the pop-up's choice
        expectCurrent(*menu, index);
        EXPECT_EQ(kSizes[index], store().getValue(kSizeKey, ""));
        EXPECT_EQ(std::vector<float>({static_cast<float>(index)}), first.values);
    }
    first.values.clear();
    EXPECT_TRUE(menu->setCurrent(1));
    expectCurrent(*menu, 1);
    EXPECT_EQ(kSizes[1], store().getValue(kSizeKey, ""));
    EXPECT_EQ(1u, first.values.size());
}

TEST_F(PreferenceMenuTest, TwoEditorsOfOneProductFollowEachOtherAndOthersDoNot)
{
    const auto menuA = sizeMenu(kSizeKey, &first);
    const auto menuB = sizeMenu(kSizeKey, &second);
    RecordingListener otherListener;
    const auto otherProduct = sizeMenu(kOtherKey, &otherListener);
    // Building each menu already reported its default, so those records are dropped before the
    // choices that matter.
    first.values.clear();
    second.values.clear();
    otherListener.values.clear();

    menuA->setValue(2.f);
    // The second menu still shows entry 0, because the menus are linked only through the store and
    // it has not polled since the choice.
    expectCurrent(*menuB, 0);
    menuB->onIdle();
    expectCurrent(*menuB, 2);
    EXPECT_EQ(std::vector<float>({2.f}), second.values);
    EXPECT_EQ(kSizes[2], store().getValue(kSizeKey, ""));
    // The editor that made the choice polls its own title back and does nothing.
    menuA->onIdle();
    EXPECT_EQ(std::vector<float>({2.f}), first.values);
    otherProduct->onIdle();
    expectCurrent(*otherProduct, 0);
    EXPECT_TRUE(otherListener.values.empty());
    EXPECT_EQ(kSizes[0], store().getValue(kOtherKey, ""));

    // And back the other way.
    menuB->setValue(1.f);
    menuA->onIdle();
    expectCurrent(*menuA, 1);
    // The 2 is this menu's own choice and the 1 came from the other menu through the poll.
    EXPECT_EQ(std::vector<float>({2.f, 1.f}), first.values);
}

TEST_F(PreferenceMenuTest, ATitleThatMatchesNoEntryExactlyIsIgnoredAndKept)
{
    const auto menu = sizeMenu(kSizeKey, &first);
    menu->setValue(1.f);
    first.values.clear();
    // The four titles differ from the entries by case, by a trailing space, by a leading space and
    // altogether. Each must leave entry 1 selected, and the poll must not overwrite the foreign
    // text with the current title.
    for (const char* foreign : {"medium (110%)", "Big (125%) ", " Big (125%)", "Huge (150%)"}) {
        store().setValue(kSizeKey, foreign);
        menu->onIdle();
        expectCurrent(*menu, 1);
        EXPECT_TRUE(first.values.empty()) << foreign;
        EXPECT_EQ(foreign, store().getValue(kSizeKey, ""));
    }
}

TEST_F(PreferenceMenuTest, ASelectionFromInsideTheListenerDoesNothing)
{
    ReactingListener listener;
    const auto menu = sizeMenu(kSizeKey, &listener);
    std::vector<bool> nestedResults;
    // The reaction is installed after sizeMenu, whose first poll already notifies the listener, so
    // exactly one nested call is recorded. It returns false while setCurrent(2) is still running,
    // and entry 2 wins over entry 0.
    listener.reaction = [&] { nestedResults.push_back(menu->setCurrent(0)); };
    EXPECT_TRUE(menu->setCurrent(2));
    EXPECT_EQ(std::vector<bool>({false}), nestedResults);
    expectCurrent(*menu, 2);
    EXPECT_EQ(kSizes[2], store().getValue(kSizeKey, ""));
    // The nesting depth is back at zero: the next selection works again.
    listener.reaction = nullptr;
    EXPECT_TRUE(menu->setCurrent(1));
    expectCurrent(*menu, 1);
}

TEST_F(PreferenceMenuTest, WithoutTheNamedEntryNothingIsSelectedOrStored)
{
    // With no entries, the default index 0 names nothing, so the index stays at -1 and the key
    // stays empty.
    TarnPreferenceMenu empty(kSizeKey, &first);
    empty.setDefaultValue(0);
    empty.onIdle();
    EXPECT_EQ(-1, empty.getCurrentIndex());
    EXPECT_EQ("", store().getValue(kSizeKey, ""));

    const auto menu = sizeMenu(kSizeKey, &first);
    first.values.clear();
    // Index 3 is just past the three entries and 7 is far past them. One goes in through
    // setCurrent and the other through setValue, and both leave the selection, the store and the
    // listener alone.
    EXPECT_FALSE(menu->setCurrent(3));
    menu->setValue(7.f);
    expectCurrent(*menu, 0);
    EXPECT_TRUE(first.values.empty());
    EXPECT_EQ(kSizes[0], store().getValue(kSizeKey, ""));
}

TEST_F(PreferenceMenuTest, OnlyThePollTimersNotificationsPoll)
{
    const auto menu = sizeMenu(kSizeKey, &first);
    store().setValue(kSizeKey, kSizes[2]);
    // This timer sends the same message as the menu's own, so only the sender can tell them apart.
    // If either notification below caused a poll, entry 2 would become current.
    auto stranger = makeOwned<CVSTGUITimer>(nullptr, 1000u);
    EXPECT_EQ(kMessageUnknown, menu->notify(stranger.get(), CVSTGUITimer::kMsgTimer));
    EXPECT_EQ(kMessageUnknown, menu->notify(nullptr, CVSTGUITimer::kMsgTimer));
    expectCurrent(*menu, 0);
    menu->stopPolling();
    EXPECT_FALSE(menu->isPolling());
    // Stopping a second time must be accepted without effect.
    menu->stopPolling();
    EXPECT_FALSE(menu->isPolling());
}

TEST_F(PreferenceMenuTest, TheMenuAndItsCopiesHoldTheirListener)
{
    const auto listener = makeOwned<CountedListener>();
    {
        const auto menu = sizeMenu(kSizeKey, listener.get());
        // One reference is the test's own and the other is the menu's. The copy adds a third, and
        // the end of the block destroys both menus and brings the count back to 1.
        EXPECT_EQ(2, listener->getNbReference());
        const auto copy = owned(static_cast<TarnPreferenceMenu*>(menu->newCopy()));
        EXPECT_EQ(3, listener->getNbReference());
        EXPECT_EQ(kSizeKey, copy->getKey());
        EXPECT_EQ(menu->getNbEntries(), copy->getNbEntries());
        EXPECT_EQ(0, copy->getCurrentIndex());
        EXPECT_TRUE(copy->isPolling());
    }
    EXPECT_EQ(1, listener->getNbReference());
    // A listener that is no VSTGUI object is only pointed at.
    const auto plain = sizeMenu(kSizeKey, &first);
    EXPECT_EQ(&first, plain->getListener());
}

#ifndef _WIN32
// The timers run on the module's pump on Linux, so the polls can be driven here.
void advance(uint32 milliseconds)
{
    Steinberg::TimerPump::instance().advance(milliseconds);
}

TEST_F(PreferenceMenuTest, TheTimerPollsOnceASecondUntilPollingStops)
{
    const auto menu = sizeMenu(kSizeKey, &first);
    advance(1000); // align with the timer's period
    store().setValue(kSizeKey, kSizes[2]);
    // 999 ms is one short of the period, so the new title is not yet seen; the next millisecond
    // completes the second and triggers the poll.
    advance(999);
    expectCurrent(*menu, 0);
    advance(1);
    expectCurrent(*menu, 2);

    menu->stopPolling();
    store().setValue(kSizeKey, kSizes[1]);
    // Five periods pass without a poll, so entry 2 stays although the store now names entry 1.
    advance(5000);
    expectCurrent(*menu, 2);
}

TEST_F(PreferenceMenuTest, ACopyPollsOnItsOwnAfterTheOriginalIsGone)
{
    auto menu = sizeMenu(kSizeKey, &first);
    advance(1000);
    const auto copy = owned(static_cast<TarnPreferenceMenu*>(menu->newCopy()));
    // This drops the only reference to the original, so the poll below can come only from the
    // copy's own timer.
    menu = nullptr;
    store().setValue(kSizeKey, kSizes[1]);
    advance(1000);
    expectCurrent(*copy, 1);
}
#endif

} // namespace
} // namespace TarnTest
