#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/platform/offscreenplatformframe.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace {

// A view that fills itself with its colour and counts how often it is drawn.
class CountingView : public CView
{
public:
    CountingView(const CRect& size, const CColor& color) : CView(size), color(color) {}
    void draw(CDrawContext* context) override
    {
        ++draws;
        context->setFillColor(color);
        context->drawRect(getViewSize(), kDrawFilled);
        setDirty(false);
    }
    CColor color;
    int draws {0};
};

// The offscreen frame draws, like a window on its redraw tick, only what was asked for since
// the last redraw: everything at first, then the invalid views alone.
TEST(OffscreenFrameTest, RedrawsOnlyTheInvalidPart)
{
    VSTGUITest::TestFrame frame(CRect(0, 0, 200, 100));
    auto* left = new CountingView(CRect(0, 0, 100, 100), kRedCColor);
    auto* right = new CountingView(CRect(100, 0, 200, 100), kBlueCColor);
    frame->addView(left);
    frame->addView(right);
    auto* platform = dynamic_cast<OffscreenPlatformFrame*>(frame->getPlatformFrame());
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->redrawInvalid(), CRect(0, 0, 200, 100));
    EXPECT_EQ(left->draws, 1);
    EXPECT_EQ(right->draws, 1);
    EXPECT_EQ(platform->redrawInvalid(), CRect());
    EXPECT_EQ(left->draws, 1);

    right->color = kGreenCColor;
    right->invalid();
    EXPECT_EQ(platform->getInvalidRect(), CRect(100, 0, 200, 100));
    EXPECT_EQ(platform->redrawInvalid(), CRect(100, 0, 200, 100));
    EXPECT_EQ(left->draws, 1);
    EXPECT_EQ(right->draws, 2);
    ASSERT_NE(platform->getImage(), nullptr);
#ifndef _WIN32
    // The left half keeps what was drawn before (the Windows backend does not draw yet).
    EXPECT_EQ(platform->getImage()->getPixel(50, 50), kRedCColor);
    EXPECT_EQ(platform->getImage()->getPixel(150, 50), kGreenCColor);
#endif

    // At a zoom the invalid part is the view's zoomed rectangle, in whole pixels.
    frame->setZoom(1.5);
    platform->redrawInvalid();
    left->invalid();
    EXPECT_EQ(platform->redrawInvalid(), CRect(0, 0, 150, 150));
}

} // namespace
