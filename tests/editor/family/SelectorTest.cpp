/*
 * Draws the bank selector into an offscreen frame and judges it by its pixels, without a window or
 * an effect. Each test gets a new frame and selector from the constructor, changes the selector's
 * state and renders the frame again to see the result.
 */
#include "editor/family/OskelHorizontalSwitch.h"
#include "editor/family/OskelToolbarImages.h"

#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/coffscreenimage.h"

#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace TarnTest {
namespace {

// The snapshot selector alone in an offscreen frame of its size, drawn at zoom 1.
class SelectorTest : public ::testing::Test
{
protected:
    SelectorTest()
    {
        bitmap = TarnLib::makeToolbarBitmap("toolbar_bank.png");
        selector = new TarnLib::OskelHorizontalSwitch(CRect(0, 0, 96, 24), nullptr, 'Bank', 4, 24, 4, bitmap);
        frame = new CFrame(CRect(0, 0, 96, 24), nullptr);
        frame->open(nullptr, PlatformType::kOffscreen);
        frame->addView(selector);
    }
    // The frame and the selector added to it are raw pointers without a delete; closing the frame
    // is their clean-up. The bitmap member is released after this body has run, so it outlasts the
    // close.
    ~SelectorTest() override { frame->close(); }

    // Whether the letter cell `cell` (0 = A) holds blue pixels.
    static bool cellIsBlue(const COffscreenImage& image, uint32 cell)
    {
        // At zoom 1 a cell is 24 pixels wide, so cell 3 covers x from 72 to 95. The limit on red
        // keeps white letters out, since white has a high blue value too.
        for (uint32 y = 0; y < image.getHeight(); ++y) {
            for (uint32 x = cell * 24; x < cell * 24 + 24; ++x) {
                const CColor pixel = image.getPixel(x, y);
                if (pixel.blue > 200 && pixel.red < 120)
                    return true;
            }
        }
        return false;
    }

    SharedPointer<CBitmap> bitmap;
    TarnLib::OskelHorizontalSwitch* selector;
    CFrame* frame;
};

TEST_F(SelectorTest, ValueSelectsTheRowOfItsBank)
{
    // The value is normalized: 0 selects the first bank and 1 the last. The opposite cell is
    // checked as well, so that an image with every letter blue would fail.
    selector->setValue(0.f);
    const COffscreenImage atA = COffscreenImage::render(frame);
    EXPECT_TRUE(cellIsBlue(atA, 0));
    EXPECT_FALSE(cellIsBlue(atA, 3));
    selector->setValue(1.f);
    const COffscreenImage atD = COffscreenImage::render(frame);
    EXPECT_FALSE(cellIsBlue(atD, 0));
    EXPECT_TRUE(cellIsBlue(atD, 3));
}

TEST_F(SelectorTest, HighlightDrawsCornerBracketsOnlyWithAColour)
{
    // The brackets are antialiased lines on pixel edges; wine's Direct2D leaves such lines out.
    if (TestEnvironment::runsUnderWine())
        GTEST_SKIP() << "wine's Direct2D draws shapes without antialiasing";
    // The picture without a highlight is taken first, as proof that the probed points are dark
    // before the colour is set.
    const COffscreenImage plain = COffscreenImage::render(frame);
    EXPECT_TRUE(selector->setHighlightColor(CColor(255, 0, 0, 255)));
    const COffscreenImage highlighted = COffscreenImage::render(frame);
    // Brackets 4 pixels long along the edges at each corner, nothing between them.
    const uint32 corners[][2] = {{0, 2}, {2, 0}, {95, 2}, {93, 0}, {0, 21}, {2, 23}, {95, 21}, {93, 23}};
    // Each corner is probed on both of its edges, two pixels away from it, up to x = 95 and y = 23
    // in the 96 x 24 view. Antialiasing spreads a line over neighbouring pixels, so red need only
    // exceed 100, not reach 255.
    for (const auto& point : corners) {
        SCOPED_TRACE(testing::Message() << point[0] << ", " << point[1]);
        EXPECT_LT(plain.getPixel(point[0], point[1]).red, 40);
        EXPECT_GT(highlighted.getPixel(point[0], point[1]).red, 100);
        EXPECT_LT(highlighted.getPixel(point[0], point[1]).green, 40);
    }
    // The middles of the left and top edges stay dark, which a closed outline would not pass.
    EXPECT_LT(highlighted.getPixel(0, 12).red, 40);
    EXPECT_LT(highlighted.getPixel(48, 0).red, 40);
}

TEST_F(SelectorTest, HighlightFollowsTheViewSize)
{
    // The view moves right by 10 and keeps its width of 96, so a rectangle kept from construction
    // would show up here.
    selector->setViewSize(CRect(10, 0, 106, 24));
    EXPECT_EQ(selector->getHighlightRect(), CRect(10, 0, 106, 24));
}

} // namespace
} // namespace TarnTest
