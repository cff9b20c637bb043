/*
 * Holds the editor's images against a table of file names and pixel sizes, which the one test
 * passes to a check in the product test support.
 */
#include "tests/products/support/ProductImageChecks.h"

#include <gtest/gtest.h>

namespace {

using TarnTest::ExpectedImage;

// Every image of the OSKEL VANTOR editor, with its size in pixels.
const std::vector<ExpectedImage> kImages = {
    {"background.png", 2200, 444},    {"power.png", 100, 540},         {"listen_lamp.png", 184, 220},
    {"knob_large.png", 226, 22826},   {"knob_medium.png", 156, 12948}, {"knob_small.png", 90, 7290},
    {"detector_label.png", 114, 106}, {"vu_screw.png", 46, 138},       {"vu_needle.png", 206, 7878},
    {"ext_button.png", 48, 96},       {"about.png", 2200, 444},        {"menu.png", 48, 48},
    {"menu_clicked.png", 48, 48},
};

// An image that is renamed, resized or dropped needs the same change in the table.
TEST(VantorImages, EveryEditorImageIsAResourceOfItsPixelSize)
{
    TarnTest::expectProductImages(kImages);
}

} // namespace
