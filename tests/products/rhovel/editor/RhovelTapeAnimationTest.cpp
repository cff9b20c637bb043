#include "tests/editor/controls/RecordingContainer.h"
#include "tests/editor/controls/RecordingDrawDevice.h"
#include "tests/products/rhovel/editor/RhovelEditorFixture.h"
#include "tests/sdk/vstgui/PngTestImage.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include "editor/controls/TarnBitmap.h"

#ifndef _WIN32
#include "sdk/vstgui/coffscreenimage.h"
#endif

#include <cmath>

using namespace Steinberg;
using namespace VSTGUI;
using TarnLib::RhovelEffect;
using TarnLib::RhovelTapeAnimation;
using TarnLib::RhovelView;

namespace TarnTest {
namespace {

// A filmstrip of two columns of 5 pixels, 71 frames of 3 pixels, at scale 1.
SharedPointer<TarnLib::TarnBitmap> smallFilmstrip()
{
    static const std::vector<unsigned char> png =
        VSTGUITest::makePng(10, 213, [](uint32 x, uint32) { return x < 5 ? kWhiteCColor : kBlackCColor; });
    return TarnLib::makeMemoryBitmap(png.data(), static_cast<uint32>(png.size()), 1.0);
}

class TapeAnimationControlTest : public ::testing::Test
{
protected:
    TapeAnimationControlTest()
    {
        frame->addView(panel);
        panel->addView(animation);
    }

    VSTGUITest::TestFrame frame {CRect(0, 0, 100, 100)};
    RecordingContainer* panel {new RecordingContainer(CRect(0, 0, 100, 100))};
    RhovelTapeAnimation* animation {
        new RhovelTapeAnimation(CRect(20, 10, 25, 13), nullptr, -1, smallFilmstrip().get())};
};

// Frame k of 71 starts at 3 k; the column offset moves the source to the right.
TEST_F(TapeAnimationControlTest, DrawsTheFrameOfThePhaseFromTheChosenColumn)
{
    EXPECT_EQ(animation->getNumSubPixmaps(), 71);
    const struct
    {
        float phase;
        double column;
        int32 frameIndex;
    } cases[] = {{0.f, 0, 0}, {0.99f, 0, 69}, {0.5f, 5, 35}, {1.f, 5, 70}, {0.0071f, 0, 0}, {0.0072f, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        animation->setValue(c.phase);
        animation->setBackgroundOffset(CPoint(c.column, 0));
        RecordingContext context;
        animation->draw(context.get());
        ASSERT_EQ(context.device.bitmaps.size(), 1u);
        EXPECT_EQ(context.device.bitmaps[0].dest, CRect(20, 10, 25, 13));
        EXPECT_DOUBLE_EQ(context.device.bitmaps[0].offset.x, c.column);
        EXPECT_DOUBLE_EQ(context.device.bitmaps[0].offset.y, 3.0 * c.frameIndex);
        EXPECT_EQ(animation->shownFrame(), c.frameIndex);
        EXPECT_FALSE(animation->isDirty());
    }
}

TEST_F(TapeAnimationControlTest, OnlyANewColumnIsRedrawn)
{
    const auto move = [this](const CPoint& offset) { animation->setBackgroundOffset(offset); };
    EXPECT_EQ(panel->redrawsOfOffsetMoves(move, CPoint(5, 0)), std::vector<size_t>({0, 1, 0}));
    EXPECT_DOUBLE_EQ(animation->getColumnOffset().x, 5.0);
}

using TapeAnimationTest = RhovelEditorFixture;

constexpr double kLit = 0;
constexpr double kDimmed = 247;

// The cassette of the editor after `ticks` idle ticks: its column and whether its phase moved.
struct Observed
{
    double column;
    bool turning;
};

Observed observe(RhovelView* view, int ticks = 2)
{
    const double before = view->getTapePhase();
    for (int i = 0; i < ticks; ++i)
        view->notify(nullptr, CVSTGUITimer::kMsgTimer);
    return {view->getTapeAnimation()->getColumnOffset().x, view->getTapePhase() != before};
}

TEST_F(TapeAnimationTest, ModesAgainstPowerAndTransport)
{
    const struct
    {
        RhovelView::TapeAnimationMode mode;
        bool power;
        bool playing;
        double column;
        bool turning;
    } cases[] = {
        {RhovelView::kAnimationOff, true, true, kLit, false},
        {RhovelView::kAnimationOff, true, false, kLit, false},
        {RhovelView::kAnimationOff, false, true, kDimmed, false},
        {RhovelView::kAnimationAlwaysOn, true, true, kLit, true},
        {RhovelView::kAnimationAlwaysOn, true, false, kLit, true},
        {RhovelView::kAnimationAlwaysOn, false, true, kDimmed, false},
        {RhovelView::kAnimationSyncWithDaw, true, true, kLit, true},
        {RhovelView::kAnimationSyncWithDaw, true, false, kDimmed, false},
        {RhovelView::kAnimationSyncWithDaw, false, true, kDimmed, false},
    };
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", power " << c.power << ", playing " << c.playing);
        view->getTapeAnimationMenu()->setValue(static_cast<float>(c.mode));
        effect->setParamNormalized('Powr', c.power ? 1.0 : 0.0);
        processBlock(effect, c.playing);
        const Observed seen = observe(view);
        EXPECT_DOUBLE_EQ(seen.column, c.column);
        EXPECT_EQ(seen.turning, c.turning);
    }
}

// One turn per second at "Fast" and per two seconds at "Slow", at 20 ms per tick.
TEST_F(TapeAnimationTest, TapeSpeedSetsTheTurningRate)
{
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    const double start = view->getTapePhase();
    idle(view, 25);
    EXPECT_NEAR(view->getTapePhase() - start, 0.5, 1e-9);
    effect->setParamNormalized('TpSp', 0.0);
    idle(view, 25);
    EXPECT_NEAR(view->getTapePhase() - start, 0.75, 1e-9);
}

// The control shows the phase of the tick before; past 1 the phase wraps to the start.
TEST_F(TapeAnimationTest, PhaseWrapsAtFastAndTheControlLagsOneTick)
{
    RhovelEffect* effect = makeEffect();
    effect->setParamNormalized('TpSp', 0.0);
    RhovelView* view = openEditor(effect);
    // Opening ran one tick; 98 more at "Slow" reach 0.99.
    idle(view, 98);
    ASSERT_NEAR(view->getTapePhase(), 0.99, 1e-9);
    EXPECT_NEAR(view->getTapeAnimation()->getValue(), 0.98, 1e-6);
    effect->setParamNormalized('TpSp', 1.0);
    idle(view);
    EXPECT_NEAR(view->getTapePhase(), 0.01, 1e-9);
    EXPECT_NEAR(view->getTapeAnimation()->getValue(), 0.99, 1e-6);
    EXPECT_EQ(view->getTapeAnimation()->shownFrame(), 69);
    idle(view);
    EXPECT_EQ(view->getTapeAnimation()->shownFrame(), 1);
}

TEST_F(TapeAnimationTest, PowerOffStopsAtTheLastPhaseAndPowerOnTurnsAtTheNextTick)
{
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    idle(view, 10);
    effect->setParamNormalized('Powr', 0.0);
    idle(view);
    const double stopped = view->getTapePhase();
    idle(view, 5);
    EXPECT_EQ(view->getTapePhase(), stopped);
    EXPECT_FLOAT_EQ(view->getTapeAnimation()->getValue(), static_cast<float>(stopped));
    EXPECT_DOUBLE_EQ(view->getTapeAnimation()->getColumnOffset().x, kDimmed);
    effect->setParamNormalized('Powr', 1.0);
    idle(view);
    EXPECT_DOUBLE_EQ(view->getTapeAnimation()->getColumnOffset().x, kLit);
    EXPECT_NEAR(view->getTapePhase(), stopped + 0.02, 1e-9);
}

// In "Sync with DAW" the cassette follows the transport of the last processed block.
TEST_F(TapeAnimationTest, SyncWithDawStartsAfterTheNextProcessedBlock)
{
    storePreference("tape animation", "Sync with DAW");
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    EXPECT_FALSE(observe(view).turning);
    EXPECT_DOUBLE_EQ(view->getTapeAnimation()->getColumnOffset().x, kDimmed);
    processBlock(effect, true);
    EXPECT_TRUE(observe(view, 1).turning);
    EXPECT_DOUBLE_EQ(view->getTapeAnimation()->getColumnOffset().x, kLit);
    // While the host does not process, the last block's transport holds.
    EXPECT_TRUE(observe(view).turning);
    processBlock(effect, false);
    EXPECT_FALSE(observe(view).turning);
}

TEST_F(TapeAnimationTest, PhaseSurvivesClosingAndReopeningTheEditor)
{
    RhovelView* view = openEditor(makeEffect());
    idle(view, 20);
    const double phase = view->getTapePhase();
    closeEditor(view);
    reopenEditor(view);
    // Opening refreshes once: the new control shows the phase, which moves on by one step.
    EXPECT_FLOAT_EQ(view->getTapeAnimation()->getValue(), static_cast<float>(phase));
    EXPECT_NEAR(view->getTapePhase(), phase + 0.02, 1e-9);
}

#ifndef _WIN32
// The mean brightness of the cassette seen through the window of its hood, in the editor as it
// draws itself.
double cassetteBrightness(RhovelView* view)
{
    const COffscreenImage image = COffscreenImage::render(view->getFrame(), 1.0);
    double sum = 0;
    int count = 0;
    for (uint32 y = 421; y < 577; y += 2) {
        for (uint32 x = 271; x < 499; x += 2) {
            const CColor pixel = image.getPixel(x, y);
            sum += pixel.red + pixel.green + pixel.blue;
            ++count;
        }
    }
    return sum / count;
}

// The user sees the lit cassette while it may turn and the dimmed one when "Power" is off.
TEST_F(TapeAnimationTest, PowerOffShowsTheDimmedCassette)
{
    RhovelEffect* effect = makeEffect();
    RhovelView* view = openEditor(effect);
    const double lit = cassetteBrightness(view);
    effect->setParamNormalized('Powr', 0.0);
    idle(view);
    const double dimmed = cassetteBrightness(view);
    EXPECT_LT(dimmed, 0.8 * lit);
    effect->setParamNormalized('Powr', 1.0);
    idle(view);
    EXPECT_NEAR(cassetteBrightness(view), lit, 0.02 * lit);
}
#endif

// With "Off" the value is rewritten only while its single-precision copy differs from the phase.
TEST_F(TapeAnimationTest, StandingCassetteKeepsItsValue)
{
    storePreference("tape animation", "Off");
    RhovelView* view = openEditor(makeEffect());
    RhovelTapeAnimation* animation = view->getTapeAnimation();
    idle(view);
    animation->setDirty(false);
    idle(view);
    EXPECT_EQ(animation->getValue(), 0.f);
    EXPECT_FALSE(animation->isDirty());
}

} // namespace
} // namespace TarnTest
