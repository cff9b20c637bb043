#include "tests/products/halvorsk/editor/HalvorskEditorFixture.h"
#include "tests/support/TestEnvironment.h"

#include <cairo.h>

#include <string>

using namespace Steinberg;

namespace HalvorskTest {
namespace {

using HalvorskEditorPictureTest = HalvorskEditorFixture;

// One pixel of a PNG file as red, green and blue of 0 to 255 (the pictures are opaque).
struct Rgb
{
    int red, green, blue;
};

Rgb pixelOf(const std::string& path, int x, int y)
{
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    Rgb rgb {-1, -1, -1};
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        const auto word = *reinterpret_cast<const uint32_t*>(row + 4 * x);
        rgb = {int(word >> 16 & 0xff), int(word >> 8 & 0xff), int(word & 0xff)};
    }
    cairo_surface_destroy(surface);
    return rgb;
}

// The power light glows red while Power is on and stays dark when it is off.
TEST_F(HalvorskEditorPictureTest, PowerLightGlowsOnlyWhilePowerIsOn)
{
    TarnLib::HalvorskView* view = openEditor();
    const std::string folder = TarnTest::TestEnvironment::makeFolder("halvorsk-pictures");
    const std::string on = folder + "/on.png";
    const std::string off = folder + "/off.png";
    ASSERT_EQ(view->writePng(1.0, on.c_str()), kResultOk);
    effect->setParamNormalized('Powr', 0.0);
    ASSERT_EQ(view->writePng(1.0, off.c_str()), kResultOk);
    // The middle of the lamp's lens, in editor pixels.
    const int x = 890;
    const int y = 189;
    const Rgb lit = pixelOf(on, x, y);
    const Rgb dark = pixelOf(off, x, y);
    EXPECT_GT(lit.red, 200);
    EXPECT_GT(lit.red, lit.blue + 80);
    EXPECT_LT(dark.red, 120);
}

} // namespace
} // namespace HalvorskTest
