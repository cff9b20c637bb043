/*
 * Lists the editor's images with their pixel widths and heights and passes the table to the shared
 * product image check in one test, so an image that changes size needs its row changed too.
 */
#include "tests/products/support/ProductImageChecks.h"

#include <gtest/gtest.h>

namespace {

using TarnTest::ExpectedImage;

// Every image of the OSKEL RHOVEL editor, with its size in pixels.
const std::vector<ExpectedImage> kImages = {
    {"background.png", 1116, 1282},
    {"big_knob.png", 246, 24846},
    {"small_knob.png", 138, 13938},
    {"medium_knob.png", 180, 18180},
    {"trim.png", 56, 6888},
    {"transport_buttons.png", 210, 332},
    {"speed_buttons.png", 222, 332},
    {"tape_animation.png", 988, 30814},
    {"cassette_hood.png", 616, 424},
    {"about.png", 1116, 1282},
    {"menu.png", 48, 48},
    {"menu_clicked.png", 48, 48},
};

TEST(RhovelImages, EveryEditorImageIsAResourceOfItsPixelSize)
{
    TarnTest::expectProductImages(kImages);
}

} // namespace
