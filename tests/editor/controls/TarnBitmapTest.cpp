/*
 * Checks how bitmaps are made from a named resource or from PNG bytes in memory, and what comes
 * out when either fails. A 96 x 192 picture is registered during static initialisation, so
 * makeScaledBitmap can find it once the tests run. The tests feed names, scales and byte ranges to
 * the two factories and pass each result to expectImage or expectEmpty, which also draw it on a
 * recording device to count the bitmaps that reach the backend.
 */
#include "tests/editor/controls/RecordingDrawDevice.h"
#include "tests/sdk/vstgui/PngTestImage.h"

#include "editor/controls/TarnBitmap.h"
#include "sdk/vstgui/pngresourcetable.h"

#include <gtest/gtest.h>

using namespace VSTGUI;
using TarnLib::TarnBitmap;

namespace TarnTest {
namespace {

const std::vector<unsigned char>& backgroundPng()
{
    // Built on first use, so kResources can already take its address during static initialisation;
    // the bytes then stay in place for the table that points to them.
    static const std::vector<unsigned char> png =
        VSTGUITest::makePng(96, 192, [](uint32, uint32) { return kGreenCColor; });
    return png;
}

// The module's resources are stored under upper-case names.
const PngResource kResources[] = {
    {"BACKGROUND.PNG", backgroundPng().data(), static_cast<uint32>(backgroundPng().size())}};
const PngResourceRegistrar kRegistrar(kResources, 1);

// Size, scale factor and the one reference of a bitmap that holds an image.
void expectImage(const SharedPointer<TarnBitmap>& bitmap, const CPoint& size, double scale)
{
    // A failed ASSERT leaves only this helper, which keeps the lines below from dereferencing
    // null; the calling test goes on.
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(1, bitmap->getNbReference());
    ASSERT_TRUE(bitmap->isLoaded());
    EXPECT_EQ(size, bitmap->getSize());
    EXPECT_DOUBLE_EQ(scale, bitmap->getPlatformBitmap()->getScaleFactor());
    RecordingContext context;
    bitmap->draw(context.get(), CRect(0, 0, size.x, size.y));
    EXPECT_EQ(1u, context.device.bitmaps.size());
}

// An empty bitmap: no image, size 0, draws nothing, no failure.
void expectEmpty(const SharedPointer<TarnBitmap>& bitmap)
{
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(1, bitmap->getNbReference());
    EXPECT_FALSE(bitmap->isLoaded());
    EXPECT_DOUBLE_EQ(0., bitmap->getWidth());
    EXPECT_DOUBLE_EQ(0., bitmap->getHeight());
    RecordingContext context;
    bitmap->draw(context.get(), CRect(0, 0, 10, 10));
    EXPECT_TRUE(context.device.bitmaps.empty());
}

TEST(TarnBitmapTest, AResourceIsFoundByAnyLetterCaseAndScaled)
{
    struct Case
    {
        const char* name;
        double scale;
        CPoint size;
    };
    // The logical size is the pixel size divided by the scale: 96 x 192 gives 48 x 96 at 2 and 24
    // x 48 at 4.
    const Case cases[] = {
        {"background.png", 2., CPoint(48, 96)},
        {"BACKGROUND.PNG", 2., CPoint(48, 96)},
        {"Background.Png", 1., CPoint(96, 192)},
        {"background.png", 4., CPoint(24, 48)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectImage(TarnLib::makeScaledBitmap(c.name, c.scale), c.size, c.scale);
    }
    SCOPED_TRACE("integer scale");
    expectImage(TarnLib::makeScaledBitmap("background.png", 2), CPoint(48, 96), 2.);
}

TEST(TarnBitmapTest, AMissingResourceGivesAnEmptyBitmap)
{
    for (const char* name : {"knob_large.png", "background", "", static_cast<const char*>(nullptr)}) {
        SCOPED_TRACE(name ? name : "(null)");
        expectEmpty(TarnLib::makeScaledBitmap(name, 2.));
    }
}

TEST(TarnBitmapTest, PngBytesAreDecodedAtTheScaleAndNotKept)
{
    std::vector<unsigned char> bytes = VSTGUITest::makePng(48, 96, [](uint32, uint32) { return kRedCColor; });
    const auto bitmap = TarnLib::makeMemoryBitmap(bytes.data(), static_cast<uint32>(bytes.size()), 2.0);
    // The source is zeroed and freed before the bitmap is examined, so a bitmap that decoded late
    // would find no PNG to read.
    bytes.assign(bytes.size(), 0);
    bytes.clear();
    bytes.shrink_to_fit();
    expectImage(bitmap, CPoint(24, 48), 2.);
    EXPECT_EQ(CPoint(48, 96), bitmap->getPlatformBitmap()->getSize());
}

TEST(TarnBitmapTest, BytesThatAreNoPngGiveAnEmptyBitmap)
{
    const std::vector<unsigned char>& png = backgroundPng();
    const std::vector<unsigned char> junk(64, 0x5A);
    struct Case
    {
        const char* name;
        const void* data;
        uint32 size;
    };
    // A PNG has an 8-byte signature, and its width ends at byte 20, so the third case stops just
    // before the height. The null case claims 1000 bytes, so a check of the size alone would not
    // catch it.
    const Case cases[] = {
        {"no PNG", junk.data(), static_cast<uint32>(junk.size())},
        {"only the signature", png.data(), 8},
        {"header cut short", png.data(), 20},
        {"no bytes", png.data(), 0},
        {"null data", nullptr, 1000},
        {"image data cut short", png.data(), static_cast<uint32>(png.size() / 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectEmpty(TarnLib::makeMemoryBitmap(c.data, c.size, 2.0));
    }
}

} // namespace
} // namespace TarnTest
