/*
 * Checks the basic toolkit types that the views build on: rectangles, transforms, colours,
 * reference counting and, outside Windows, timers. Lifetimes are observed through a small object
 * that counts its own destruction. The timer tests do not wait in real time but advance the shared
 * TimerPump by a number of milliseconds, so their tick counts are exact.
 */
#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/cgraphicstransform.h"
#include "sdk/vstgui/cvstguitimer.h"
#include "sdk/vstgui/sharedpointer.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace {

// Left and top belong to the rectangle, right and bottom do not, so adjacent rectangles never both
// claim a point on their common edge.
TEST(CRectTest, InsideExcludesRightAndBottomEdges)
{
    const CRect rect(10, 20, 30, 40);
    EXPECT_TRUE(rect.pointInside(CPoint(10, 20)));
    EXPECT_TRUE(rect.pointInside(CPoint(29.9, 39.9)));
    EXPECT_FALSE(rect.pointInside(CPoint(30, 25)));
    EXPECT_FALSE(rect.pointInside(CPoint(15, 40)));
    EXPECT_TRUE(CPoint(15, 25).isInside(rect));
}

TEST(CRectTest, BoundUniteOffsetAndInset)
{
    // Each operation gets a copy, CRect(a), because these methods change the rectangle they are
    // called on; a itself must stay 0, 0, 10, 10 up to the getCenter check.
    CRect a(0, 0, 10, 10);
    EXPECT_EQ(CRect(5, 5, 10, 10), CRect(a).bound(CRect(5, 5, 20, 20)));
    EXPECT_TRUE(CRect(a).bound(CRect(20, 20, 30, 30)).isEmpty());
    EXPECT_EQ(CRect(0, 0, 20, 30), CRect(a).unite(CRect(15, 25, 20, 30)));
    EXPECT_EQ(CRect(3, 4, 13, 14), CRect(a).offset(3, 4));
    EXPECT_EQ(CRect(2, 1, 8, 9), CRect(a).inset(2, 1));
    EXPECT_EQ(CRect(-10, -10, 20, 20), CRect(a).extend(10, 10));
    EXPECT_EQ(CRect(7, 8, 17, 18), CRect(a).moveTo(CPoint(7, 8)));
    EXPECT_EQ(CPoint(5, 5), a.getCenter());
    // The second point is a size and not a corner: 1 + 4 gives 5 and 2 + 6 gives 8.
    EXPECT_EQ(CRect(1, 2, 5, 8), CRect(CPoint(1, 2), CPoint(4, 6)));
    // Edges go to the nearest whole number, with halves going up: 0.5 becomes 1, 2.5 becomes 3 and
    // 4.4 becomes 4.
    EXPECT_EQ(CRect(1, 2, 3, 4), CRect(0.5, 1.6, 2.5, 4.4).makeIntegral());
}

TEST(CGraphicsTransformTest, ScaleTranslateAndInverse)
{
    CGraphicsTransform t;
    // Chained calls apply in the order written: 1 * 2 + 10 = 12 and 1 * 3 + 20 = 23. Translating
    // first would give (22, 63).
    t.scale(2, 3).translate(10, 20);
    CPoint p(1, 1);
    t.transform(p);
    EXPECT_EQ(CPoint(12, 23), p);
    t.inverse().transform(p);
    EXPECT_DOUBLE_EQ(1., p.x);
    EXPECT_DOUBLE_EQ(1., p.y);
    CGraphicsTransform offset;
    offset.translate(5, 5);
    // offset(1, 1) below moves q itself before the transform changes it. The right-hand factor
    // acts first, so 1 * 2 + 5 = 7; the other order would give 12.
    CPoint q(0, 0);
    (offset * CGraphicsTransform().scale(2, 2)).transform(q.offset(1, 1));
    EXPECT_EQ(CPoint(7, 7), q);
}

TEST(CColorTest, ComparesAllFourBytes)
{
    // The transparent constant has white colour bytes, so the next line differs from it in alpha
    // alone.
    EXPECT_EQ(CColor(255, 255, 255, 0), kTransparentCColor);
    EXPECT_NE(CColor(255, 255, 255, 1), kTransparentCColor);
    EXPECT_EQ(MakeCColor(1, 2, 3), CColor(1, 2, 3, 255));
}

class Counted : public CBaseObject
{
public:
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    // Not owned; the counter must outlive the object, whose destructor still writes to it.
    int* deaths;
};

TEST(CBaseObjectTest, LastForgetDeletes)
{
    int deaths = 0;
    auto* object = new Counted(&deaths);
    // A new object starts with one reference, its creator's. The count then runs 1, 2, 1, 0, and
    // the object is deleted only at the last step.
    EXPECT_EQ(1, object->getNbReference());
    object->remember();
    object->forget();
    EXPECT_EQ(0, deaths);
    object->forget();
    EXPECT_EQ(1, deaths);
}

TEST(CBaseObjectTest, UnknownMessagesAreUnknown)
{
    CBaseObject object;
    EXPECT_EQ(kMessageUnknown, object.notify(nullptr, "anything"));
}

TEST(SharedPointerTest, MakeOwnedHoldsTheOnlyReferenceAndCopiesShare)
{
    int deaths = 0;
    {
        // makeOwned takes over the creator's reference instead of adding one, so the count is 1
        // and not 2.
        auto first = makeOwned<Counted>(&deaths);
        EXPECT_EQ(1, first->getNbReference());
        SharedPointer<Counted> second = first;
        EXPECT_EQ(2, first->getNbReference());
        SharedPointer<CBaseObject> base = first;
        EXPECT_EQ(3, first->getNbReference());
        // Moving hands the reference over: second becomes empty and the count stays at 3, now held
        // by first, base and moved.
        SharedPointer<Counted> moved = std::move(second);
        EXPECT_FALSE(second);
        EXPECT_EQ(3, first->getNbReference());
        EXPECT_EQ(first.get(), base.cast<Counted>().get());
    }
    EXPECT_EQ(1, deaths);
}

TEST(SharedPointerTest, AssigningARawPointerRemembersIt)
{
    int deaths = 0;
    auto* raw = new Counted(&deaths);
    SharedPointer<Counted> pointer;
    // Unlike makeOwned, assigning a raw pointer adds a reference, so the creator still has to give
    // up its own with forget().
    pointer = raw;
    EXPECT_EQ(2, raw->getNbReference());
    raw->forget();
    pointer = nullptr;
    EXPECT_EQ(1, deaths);
}

#ifndef _WIN32
class TimerTarget : public CBaseObject
{
public:
    CMessageResult notify(CBaseObject* sender, IdStringPtr message) override
    {
        if (message != CVSTGUITimer::kMsgTimer)
            return kMessageUnknown;
        ++ticks;
        lastSender = sender;
        return kMessageNotified;
    }
    int ticks {0};
    // Kept only to compare addresses; it holds no reference to the timer.
    CBaseObject* lastSender {nullptr};
};

TEST(CVSTGUITimerTest, NotifiesItsObjectOnThePumpUntilStopped)
{
    TimerTarget target;
    auto timer = makeOwned<CVSTGUITimer>(&target, 100, true);
    EXPECT_TRUE(timer->isRunning());
    Steinberg::TimerPump::instance().advance(99);
    EXPECT_EQ(0, target.ticks);
    Steinberg::TimerPump::instance().advance(1);
    EXPECT_EQ(1, target.ticks);
    EXPECT_EQ(timer.get(), target.lastSender);
    // The clock goes from 100 to 350 ms, passing 200 and 300, which makes two more ticks.
    Steinberg::TimerPump::instance().advance(250);
    EXPECT_EQ(3, target.ticks);
    EXPECT_TRUE(timer->stop());
    Steinberg::TimerPump::instance().advance(1000);
    EXPECT_EQ(3, target.ticks);
    // Stopping a timer that no longer runs reports false.
    EXPECT_FALSE(timer->stop());
}

TEST(CVSTGUITimerTest, NewFireTimeRestartsARunningTimer)
{
    int ticks = 0;
    auto timer = makeOwned<CVSTGUITimer>([&ticks](CVSTGUITimer*) { ++ticks; }, 1000, true);
    Steinberg::TimerPump::instance().advance(500);
    // The 500 ms already waited are dropped and the new period counts from here: ticks at 20, 40,
    // 60, 80 and 100 ms make five.
    timer->setFireTime(20);
    Steinberg::TimerPump::instance().advance(100);
    EXPECT_EQ(5, ticks);
    EXPECT_EQ(20u, timer->getFireTime());
}

TEST(CVSTGUITimerTest, ATimerMayBeReleasedInsideItsTick)
{
    // Declared before the timer is made so that the callback can capture it by reference and
    // release the timer from within.
    SharedPointer<CVSTGUITimer> timer;
    int ticks = 0;
    timer = makeOwned<CVSTGUITimer>(
        [&](CVSTGUITimer*) {
            ++ticks;
            timer = nullptr;
        },
        10, true);
    // There is time for five ticks of 10 ms, but the first one releases the timer and no other may
    // follow.
    Steinberg::TimerPump::instance().advance(50);
    EXPECT_EQ(1, ticks);
}
#endif

} // namespace
