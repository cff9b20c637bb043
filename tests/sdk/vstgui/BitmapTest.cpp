/*
 * Builds PNG images in memory, draws them and reads single pixels back, to check how bitmaps are
 * decoded, scaled, blended and clipped. Images reach the decoder as a registered resource or as a
 * byte vector through makeBitmap. Drawing takes one of two paths: a view put into a TestFrame and
 * rendered by COffscreenImage, or a CDrawContext that paints straight onto an IPlatformImage. The
 * test images use flat colours, stripes or one grey per filmstrip image, so a pixel's colour tells
 * which part of the source was drawn. The resource is registered during static initialisation,
 * before a test looks it up by name.
 */
#include "sdk/vstgui/canimknob.h"
#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/coffscreenimage.h"
#include "sdk/vstgui/cparamdisplay.h"
#include "sdk/vstgui/pngresourcetable.h"
#include "tests/sdk/vstgui/PngTestImage.h"
#include "tests/sdk/vstgui/TestFrame.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace VSTGUI;
using VSTGUITest::makeBitmap;
using VSTGUITest::makePng;
using VSTGUITest::TestFrame;

namespace {

// The vector is built on the first call, so the static initialisers below can use it safely in the
// middle of start-up. It is const and lives until the program ends, which keeps the data pointer
// stored in kResources valid.
const std::vector<unsigned char>& resourcePng()
{
    static const std::vector<unsigned char> png = makePng(96, 192, [](uint32, uint32) { return kRedCColor; });
    return png;
}

// The entry holds a bare pointer and a size rather than the bytes. It must stay above kRegistrar,
// because objects in one file are initialised from top to bottom and the registrar reads this
// array.
const PngResource kResources[] = {{"BACKGROUND.PNG", resourcePng().data(), static_cast<uint32>(resourcePng().size())}};
const PngResourceRegistrar kRegistrar(kResources, 1);

TEST(CBitmapTest, ResourcesAreFoundWithoutRegardToCase)
{
    for (const char* name : {"background.png", "BACKGROUND.PNG", "Background.Png"}) {
        CBitmap bitmap(name);
        EXPECT_TRUE(bitmap.isLoaded()) << name;
        EXPECT_DOUBLE_EQ(96., bitmap.getWidth());
        EXPECT_DOUBLE_EQ(192., bitmap.getHeight());
    }
    CBitmap missing("knob_large.png");
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_DOUBLE_EQ(0., missing.getWidth());
    EXPECT_DOUBLE_EQ(0., missing.getHeight());
    // The extension is part of the key: a name that matches only up to the dot finds nothing.
    EXPECT_EQ(nullptr, PngResourceTable::instance().find("background"));
}

TEST(CBitmapTest, TheScaleFactorDividesThePixelSize)
{
    // At scale 2 the 96 x 192 pixels count as 48 x 96 logical units. The platform bitmap keeps
    // reporting raw pixels, while CBitmap reports the divided size.
    const auto bitmap = makeBitmap(resourcePng(), 2.);
    ASSERT_TRUE(bitmap->isLoaded());
    EXPECT_EQ(CPoint(96, 192), bitmap->getPlatformBitmap()->getSize());
    EXPECT_EQ(CPoint(48, 96), bitmap->getSize());
}

TEST(CBitmapTest, BytesThatAreNoPngGiveNoImage)
{
    const std::vector<unsigned char> junk = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                             14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    EXPECT_FALSE(IPlatformBitmap::createFromMemory(junk.data(), static_cast<uint32>(junk.size())));
    // Ten bytes hold the eight-byte PNG signature and the start of the first chunk, so a valid
    // signature alone must not be enough.
    EXPECT_FALSE(IPlatformBitmap::createFromMemory(resourcePng().data(), 10));
    EXPECT_FALSE(IPlatformBitmap::createFromMemory(nullptr, 100));
}

// Damaged images are refused whole, never drawn in part: the bitmap stays empty and a view with
// it as background draws nothing.
TEST(CBitmapTest, TruncatedOrCorruptPngIsRefusedAndNothingIsDrawn)
{
    const std::vector<unsigned char>& png = resourcePng();
    std::vector<unsigned char> flipped = png;
    // A byte of the pixel data (its chunk's checksum no longer matches).
    flipped[png.size() / 2] ^= 0x5A;
    // The cuts follow the PNG layout. Signature and header chunk take 8 + 25 = 33 bytes, so 40
    // bytes end inside the next chunk. The end chunk is 12 bytes of length, type and checksum, so
    // leaving it off keeps the pixel data whole and still has to be refused.
    const struct
    {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[] = {{"cut in the pixel data", std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2)},
                 {"cut after the header chunk", std::vector<unsigned char>(png.begin(), png.begin() + 40)},
                 {"cut before the end chunk", std::vector<unsigned char>(png.begin(), png.end() - 12)},
                 {"pixel byte changed", flipped}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto bitmap = makeBitmap(c.bytes);
        EXPECT_FALSE(bitmap->isLoaded());
        TestFrame frame(CRect(0, 0, 8, 8));
        // With a transparent background, an alpha of 0 in the middle of the view proves that the
        // background bitmap added nothing.
        frame->setBackgroundColor(kTransparentCColor);
        auto* view = new CView(CRect(0, 0, 8, 8));
        view->setBackground(bitmap);
        frame->addView(view);
        EXPECT_EQ(0, COffscreenImage::render(frame.get()).getPixel(4, 4).alpha);
    }
}

// A filmstrip of `frames` images of 4 x 4 pixels, image n filled with the grey value 10 n.
std::vector<unsigned char> filmstrip(uint32 frames)
{
    // The integer division gives the four rows of an image the same number: rows 0 to 3 give grey
    // 0, rows 4 to 7 give 10. The grey has to fit a uint8, so a strip can have at most 26 images
    // before the values wrap.
    return makePng(4, 4 * frames, [](uint32, uint32 y) {
        const auto grey = static_cast<uint8>(10 * (y / 4));
        return CColor(grey, grey, grey, 255);
    });
}

// Eleven images put value v at position 10 v, and the fraction is dropped: 0.399 gives 3.99 and
// shows image 3 (grey 30), while 0.401 gives 4.01 and shows image 4 (grey 40). The inverse flag
// counts from the other end, so value 0 shows image 10 (grey 100).
TEST(CAnimKnobTest, DrawsTheImageOfTheValue)
{
    TestFrame frame(CRect(0, 0, 4, 4));
    const auto strip = makeBitmap(filmstrip(11));
    auto* knob = new CAnimKnob(CRect(0, 0, 4, 4), nullptr, 1, strip);
    frame->addView(knob);
    // No count is passed in; it comes from the strip's height, 44 / 4 = 11. The greys expected
    // below depend on it, so the test stops here if it is wrong.
    ASSERT_EQ(11, knob->getNumSubPixmaps());
    const struct
    {
        float value;
        bool inverse;
        uint8 grey;
    } cases[] = {{0.f, false, 0},     {1.f, false, 100}, {0.5f, false, 50}, {0.399f, false, 30},
                 {0.401f, false, 40}, {0.f, true, 100},  {1.f, true, 0}};
    for (const auto& c : cases) {
        knob->setInverseBitmap(c.inverse);
        knob->setValue(c.value);
        const COffscreenImage image = COffscreenImage::render(frame.get());
        // Two opposite corners are read, so a strip drawn a row too high or too low would show the
        // neighbouring image's grey in one of them.
        EXPECT_EQ(CColor(c.grey, c.grey, c.grey, 255), image.getPixel(0, 0)) << c.value;
        EXPECT_EQ(CColor(c.grey, c.grey, c.grey, 255), image.getPixel(3, 3)) << c.value;
    }
}

TEST(CMovieBitmapTest, ShowsTheNearestImageFromItsOffset)
{
    TestFrame frame(CRect(0, 0, 4, 4));
    auto* movie = new CMovieBitmap(CRect(0, 0, 4, 4), nullptr, -1, makeBitmap(filmstrip(11)));
    frame->addView(movie);
    movie->setValue(0.34f); // 3.4 images: the fourth
    EXPECT_EQ(CColor(30, 30, 30, 255), COffscreenImage::render(frame.get()).getPixel(1, 1));
    movie->setValue(0.36f);
    EXPECT_EQ(CColor(40, 40, 40, 255), COffscreenImage::render(frame.get()).getPixel(1, 1));
    // The offset is added to the position chosen by the value. Eight rows are two images, so grey
    // 40 becomes 60.
    movie->setBackgroundOffset(CPoint(0, 8));
    EXPECT_EQ(CColor(60, 60, 60, 255), COffscreenImage::render(frame.get()).getPixel(1, 1));
}

TEST(CDrawContextTest, BitmapsAtScaleTwoFillTheirLogicalSizeAtEveryZoom)
{
    // Left half red, right half blue, 8 x 4 pixels at scale 2: 4 x 2 logical.
    const auto bitmap =
        makeBitmap(makePng(8, 4, [](uint32 x, uint32) { return x < 4 ? kRedCColor : kBlueCColor; }), 2.);
    TestFrame frame(CRect(0, 0, 4, 2));
    auto* view = new CView(CRect(0, 0, 4, 2));
    view->setBackground(bitmap);
    frame->addView(view);
    // Low quality keeps the edge between red and blue hard, which lets the checks below compare
    // exact colours.
    frame->setBitmapInterpolationQuality(BitmapInterpolationQuality::kLow);
    // The colours meet at logical x = 2, which is device column 2 * zoom. At zoom 3 column 5 must
    // still be red and column 6 already blue. The blue probe also sits in the bottom row, so the
    // full height is covered too.
    for (double zoom : {1., 2., 3.}) {
        const COffscreenImage image = COffscreenImage::render(frame.get(), zoom);
        ASSERT_EQ(static_cast<uint32>(4 * zoom), image.getWidth());
        EXPECT_EQ(kRedCColor, image.getPixel(0, 0)) << zoom;
        EXPECT_EQ(kRedCColor, image.getPixel(static_cast<uint32>(2 * zoom) - 1, 0)) << zoom;
        EXPECT_EQ(kBlueCColor, image.getPixel(static_cast<uint32>(2 * zoom), static_cast<uint32>(2 * zoom) - 1))
            << zoom;
    }
}

TEST(CDrawContextTest, TheFramesInterpolationQualityDecidesHowBitmapsAreScaled)
{
    const auto bitmap = makeBitmap(makePng(2, 1, [](uint32 x, uint32) { return x == 0 ? kRedCColor : kBlueCColor; }));
    TestFrame frame(CRect(0, 0, 2, 1));
    auto* view = new CView(CRect(0, 0, 2, 1));
    view->setBackground(bitmap);
    frame->addView(view);
    frame->setBitmapInterpolationQuality(BitmapInterpolationQuality::kLow);
    // At zoom 8 the two source pixels become 16 columns and the colours meet between columns 7 and
    // 8. Column 7 is therefore pure red when the nearest pixel is taken, and a mix of red and blue
    // when the scaling is smooth.
    EXPECT_EQ(kRedCColor, COffscreenImage::render(frame.get(), 8.).getPixel(7, 4));
    frame->setBitmapInterpolationQuality(BitmapInterpolationQuality::kHigh);
    const CColor blended = COffscreenImage::render(frame.get(), 8.).getPixel(7, 4);
    EXPECT_LT(blended.red, 255);
    EXPECT_GT(blended.blue, 0);
}

TEST(CDrawContextTest, SmoothScalingDownAveragesFineDetailAtEveryZoom)
{
    // One-pixel black and white stripes over a flat colour, at scale 2 as the product artwork.
    const CColor flat(200, 100, 50, 255);
    // Source rows 0 to 3 hold the stripes and rows 4 to 7 the flat colour. Scale 2 turns the 40 x
    // 8 pixels into 20 x 4 logical units, so device row 1 falls in the stripes and the last row in
    // the flat part at each zoom tried.
    const auto bitmap = makeBitmap(
        makePng(40, 8, [&](uint32 x, uint32 y) { return y >= 4  ? flat
                                                        : x % 2 ? kWhiteCColor
                                                                : kBlackCColor; }), 2.);
    TestFrame frame(CRect(0, 0, 20, 4));
    auto* view = new CView(CRect(0, 0, 20, 4));
    view->setBackground(bitmap);
    frame->addView(view);
    for (double zoom : {1., 1.1, 1.25}) {
        frame->setBitmapInterpolationQuality(BitmapInterpolationQuality::kHigh);
        const COffscreenImage smooth = COffscreenImage::render(frame.get(), zoom);
        // The product is rounded because 20 * 1.1 need not be exactly 22 in floating point. The
        // widths are 20, 22 and 25, so a device pixel spans 40 / 25 = 1.6 source pixels at the
        // largest zoom.
        ASSERT_EQ(static_cast<uint32>(std::lround(20 * zoom)), smooth.getWidth());
        // Every device pixel covers 1.6 to 2 stripes: an average stays within 96..160 (3/8 to
        // 5/8 white); sampling instead of averaging shows stripes near black or white.
        for (uint32 x = 1; x + 1 < smooth.getWidth(); ++x) {
            // The tolerance of 36 accepts 92 to 164, a little more than the computed range, which
            // leaves room for rounding.
            EXPECT_NEAR(128, smooth.getPixel(x, 1).red, 36) << zoom << " x " << x;
            // Black and white mix to a neutral grey, so red and blue must agree whatever the
            // weights are.
            EXPECT_EQ(smooth.getPixel(x, 1).red, smooth.getPixel(x, 1).blue) << zoom << " x " << x;
        }
        // Averaging pixels of one colour has to return that colour. A difference of more than 1
        // would mean the filter weights do not add up to one or that the stripes leak into the
        // flat rows.
        const CColor kept = smooth.getPixel(smooth.getWidth() / 2, smooth.getHeight() - 1);
        EXPECT_NEAR(flat.red, kept.red, 1) << zoom;
        EXPECT_NEAR(flat.green, kept.green, 1) << zoom;
        EXPECT_NEAR(flat.blue, kept.blue, 1) << zoom;

        frame->setBitmapInterpolationQuality(BitmapInterpolationQuality::kLow);
        const COffscreenImage nearest = COffscreenImage::render(frame.get(), zoom);
        for (uint32 x = 0; x < nearest.getWidth(); ++x) {
            // Low quality copies one source pixel for each device pixel, so a stripe row can show
            // black or white but no value in between.
            const uint8 red = nearest.getPixel(x, 1).red;
            EXPECT_TRUE(red == 0 || red == 255) << zoom << " x " << x << ": " << int(red);
        }
    }
}

TEST(CDrawContextTest, AlphaBlendsBitmapsAndColours)
{
    const auto white = makeBitmap(makePng(2, 2, [](uint32, uint32) { return kWhiteCColor; }));
    auto image = IPlatformImage::create(2, 2);
    // The 2 x 2 image is painted black first and then shared out: the left column takes the
    // half-transparent white bitmap, the top right pixel a fill whose colour has alpha 128, and
    // the bottom right pixel an opaque fill under global alpha. Each should give about half of
    // 255.
    CDrawContext context(image->getDrawDevice(), CRect(0, 0, 2, 2));
    context.setFillColor(kBlackCColor);
    context.drawRect(CRect(0, 0, 2, 2), kDrawFilled);
    context.drawBitmap(white, CRect(0, 0, 1, 2), CPoint(), 0.5f);
    context.setFillColor(CColor(255, 0, 0, 128));
    context.drawRect(CRect(1, 0, 2, 1), kDrawFilled);
    // The global alpha is set last because it stays in force: set earlier, it would also weaken
    // the red fill, whose own alpha already halves it.
    context.setGlobalAlpha(0.5f);
    context.setFillColor(kBlueCColor);
    context.drawRect(CRect(1, 1, 2, 2), kDrawFilled);
    EXPECT_NEAR(128, image->getPixel(0, 0).red, 1);
    EXPECT_NEAR(128, image->getPixel(0, 1).green, 1);
    EXPECT_NEAR(128, image->getPixel(1, 0).red, 1);
    EXPECT_EQ(0, image->getPixel(1, 0).green);
    EXPECT_NEAR(128, image->getPixel(1, 1).blue, 1);
    // Blending onto an opaque pixel leaves it opaque, even though the colour was drawn at half
    // strength.
    EXPECT_EQ(255, image->getPixel(1, 1).alpha);
}

TEST(CDrawContextTest, RoundRectangleFillsLeaveTheCornersOut)
{
    TestFrame frame(CRect(0, 0, 40, 20));
    frame->setBackgroundColor(kBlackCColor);
    auto* display = new CParamDisplay(CRect(0, 0, 40, 20), nullptr, kRoundRectStyle | kNoFrame | kNoTextStyle);
    display->setBackColor(kGreenCColor);
    display->setRoundRectRadius(8.);
    frame->addView(display);
    const COffscreenImage image = COffscreenImage::render(frame.get());
    // With radius 8 the top left arc is centred on (8, 8). The middle of pixel (0, 0) is about
    // 10.6 away and stays background, that of pixel (3, 3) about 6.4 away and is filled. Pixels
    // (39, 19) and (36, 16) mirror this at the opposite corner, and (20, 0) and (0, 10) show that
    // the straight edges are filled to the rim.
    EXPECT_EQ(kBlackCColor, image.getPixel(0, 0));
    EXPECT_EQ(kBlackCColor, image.getPixel(39, 19));
    EXPECT_EQ(kGreenCColor, image.getPixel(20, 0));
    EXPECT_EQ(kGreenCColor, image.getPixel(0, 10));
    EXPECT_EQ(kGreenCColor, image.getPixel(3, 3));
    EXPECT_EQ(kGreenCColor, image.getPixel(36, 16));

    // The new style drops kRoundRectStyle and kNoFrame together, so the fill gets square corners
    // and a frame line one pixel wide around it.
    display->setStyle(kNoTextStyle);
    const COffscreenImage square = COffscreenImage::render(frame.get());
    EXPECT_EQ(kBlackCColor, square.getPixel(0, 0)); // the frame line
    EXPECT_EQ(kGreenCColor, square.getPixel(1, 1));
}

TEST(CDrawContextTest, AliasedLinesCoverWholePixelsAndClippingHolds)
{
    auto image = IPlatformImage::create(10, 10);
    CDrawContext context(image->getDrawDevice(), CRect(0, 0, 10, 10));
    context.setDrawMode(kAliasing);
    context.setLineWidth(1.);
    context.setFrameColor(kRedCColor);
    // With aliasing the line of width 1 at x = 2 fills column 2 completely and leaves columns 1
    // and 3 untouched, instead of spreading half its strength over two columns.
    context.drawLine(CPoint(2, 2), CPoint(2, 8));
    // The clip is set after the line and limits the rectangle that follows. Its right edge is
    // exclusive, so of the columns 4 to 9 only column 4 is painted.
    context.setClipRect(CRect(0, 0, 5, 10));
    context.setFillColor(kBlueCColor);
    context.drawRect(CRect(4, 0, 10, 1), kDrawFilled);
    EXPECT_EQ(kRedCColor, image->getPixel(2, 5));
    EXPECT_EQ(0, image->getPixel(1, 5).alpha);
    EXPECT_EQ(0, image->getPixel(3, 5).alpha);
    EXPECT_EQ(kBlueCColor, image->getPixel(4, 0));
    EXPECT_EQ(0, image->getPixel(5, 0).alpha);
    CRect clip;
    EXPECT_EQ(CRect(0, 0, 5, 10), context.getClipRect(clip));
}

TEST(COffscreenImageTest, WritesAPngThatDecodesToTheSameSize)
{
    TestFrame frame(CRect(0, 0, 30, 20));
    frame->setBackgroundColor(kYellowCColor);
    const std::string path = ::testing::TempDir() + "vstgui_offscreen.png";
    ASSERT_TRUE(COffscreenImage::render(frame.get(), 2.).writePng(path.c_str()));
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(nullptr, file);
    // 64 KiB is the upper limit for the file read back. A larger PNG would arrive cut off and fail
    // to decode, so raise this if the rendered image grows. The resize below trims the vector to
    // the bytes really read.
    std::vector<unsigned char> bytes(1 << 16);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    const auto bitmap = IPlatformBitmap::createFromMemory(bytes.data(), static_cast<uint32>(bytes.size()));
    ASSERT_TRUE(bitmap);
    // The 30 x 20 frame rendered at zoom 2 gives 60 x 40 pixels.
    EXPECT_EQ(CPoint(60, 40), bitmap->getSize());
}

} // namespace
