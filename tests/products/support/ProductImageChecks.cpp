/*
 * Compares a list of expected images with the PNG resource table and with the bitmaps loaded from
 * it, treating names as independent of case.
 */
#include "tests/products/support/ProductImageChecks.h"

#include "editor/controls/TarnBitmap.h"
#include "sdk/vstgui/pngresourcetable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

namespace TarnTest {

namespace {

std::string upperCase(std::string name)
{
    // toupper needs a value in the unsigned char range, so a negative char is converted first.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

} // namespace

void expectProductImages(const std::vector<ExpectedImage>& images)
{
    std::vector<std::string> listed = VSTGUI::PngResourceTable::instance().names();
    for (std::string& name : listed)
        name = upperCase(name);
    for (const ExpectedImage& image : images) {
        // Both sides are in upper case, so two resources differing only in case count as 2 and
        // fail.
        EXPECT_EQ(1, std::count(listed.begin(), listed.end(), upperCase(image.name))) << image.name;
        for (const std::string& name : {std::string(image.name), upperCase(image.name)}) {
            const auto bitmap = TarnLib::makeScaledBitmap(name.c_str(), 2);
            ASSERT_TRUE(bitmap && bitmap->isLoaded()) << name;
            const VSTGUI::CPoint pixels = bitmap->getPlatformBitmap()->getSize();
            EXPECT_EQ(VSTGUI::CPoint(image.pixelWidth, image.pixelHeight), pixels) << name;
            // At scale 2 a bitmap 101 pixels wide must report 50.5, so the division stays in
            // floating point.
            EXPECT_DOUBLE_EQ(image.pixelWidth / 2.0, bitmap->getWidth()) << name;
            EXPECT_DOUBLE_EQ(image.pixelHeight / 2.0, bitmap->getHeight()) << name;
        }
    }
}

} // namespace TarnTest
