/*
 * Hands a list of image names and pixel sizes to the shared product image check, so an image that
 * is replaced by one of another size needs its row here changed as well.
 */
#include "tests/products/support/ProductImageChecks.h"

#include <gtest/gtest.h>

namespace {

using TarnTest::ExpectedImage;

// Every image of the OSKEL HALVORSK editor, with its size in pixels.
const std::vector<ExpectedImage> kImages = {
    {"background.png", 2200, 1048},  {"vu_needle.png", 258, 14645},  {"needle_cover.png", 46, 20},
    {"meter_screw.png", 78, 234},    {"drive_disc.png", 160, 10100}, {"bullseye.png", 272, 272},
    {"knob_no_dot.png", 216, 20520}, {"knob_small.png", 216, 20520}, {"knob_big.png", 252, 23940},
    {"pointer3.png", 216, 648},      {"pointer_big.png", 300, 600},  {"trim.png", 72, 7272},
    {"power_light.png", 340, 240},   {"about.png", 2200, 1048},      {"menu.png", 48, 48},
    {"menu_clicked.png", 48, 48},
};

TEST(HalvorskImages, EveryEditorImageIsAResourceOfItsPixelSize)
{
    TarnTest::expectProductImages(kImages);
}

} // namespace
