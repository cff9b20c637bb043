#include "editor/family/OskelToolbarImages.h"

#include <gtest/gtest.h>

using namespace VSTGUI;

namespace TarnTest {
namespace {

struct ImageCase
{
    const char* name;
    CCoord pixelWidth;
    CCoord pixelHeight;
};

// Every toolbar image at twice its logical size, states stacked as the controls expect.
const ImageCase kImages[] = {
    {"toolbar_power.png", 48, 96}, {"toolbar_undo.png", 48, 96},   {"toolbar_redo.png", 48, 96},
    {"toolbar_bank.png", 192, 192}, {"toolbar_copy.png", 80, 96},   {"toolbar_paste.png", 80, 96},
    {"toolbar_reset.png", 80, 96}, {"toolbar_logo.png", 240, 96},  {"toolbar_help.png", 48, 48},
    {"toolbar_help_clicked.png", 48, 48},
};

TEST(ToolbarImagesTest, EveryImageHasItsPixelSizeAtScaleTwo)
{
    for (const ImageCase& image : kImages) {
        SCOPED_TRACE(image.name);
        const SharedPointer<CBitmap> bitmap = TarnLib::makeToolbarBitmap(image.name);
        ASSERT_TRUE(bitmap->isLoaded());
        EXPECT_EQ(bitmap->getPlatformBitmap()->getSize(), CPoint(image.pixelWidth, image.pixelHeight));
        EXPECT_DOUBLE_EQ(bitmap->getPlatformBitmap()->getScaleFactor(), 2.0);
        EXPECT_DOUBLE_EQ(bitmap->getWidth(), image.pixelWidth / 2);
        EXPECT_DOUBLE_EQ(bitmap->getHeight(), image.pixelHeight / 2);
        EXPECT_EQ(bitmap->getNbReference(), 1);
    }
}

TEST(ToolbarImagesTest, UnknownNameGivesAnEmptyBitmap)
{
    const SharedPointer<CBitmap> bitmap = TarnLib::makeToolbarBitmap("toolbar_none.png");
    EXPECT_FALSE(bitmap->isLoaded());
    EXPECT_EQ(bitmap->getWidth(), 0);
    EXPECT_EQ(bitmap->getHeight(), 0);
}

} // namespace
} // namespace TarnTest
