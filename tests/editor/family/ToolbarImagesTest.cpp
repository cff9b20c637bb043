/*
 * Loads the toolbar's images by name and checks their sizes, their reference count and the glyphs
 * drawn in them. For the glyphs, pixelsOf renders an image at its own resolution, and the tables
 * below say how it is divided into cells and which cell is blue. inkOf then judges a cell's colour
 * and sameGlyph its shape, so colour and shape are tested apart.
 */
#include "editor/family/OskelToolbarImages.h"

#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/coffscreenimage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace VSTGUI;

namespace TarnTest {
namespace {

// The sizes are in bitmap pixels, not logical units; the test halves them for the logical size.
struct ImageCase
{
    const char* name;
    CCoord pixelWidth;
    CCoord pixelHeight;
};

// Every toolbar image at twice its logical size, states stacked as the controls expect.
const ImageCase kImages[] = {
    {"toolbar_power.png", 48, 96},        {"toolbar_undo.png", 48, 96},  {"toolbar_redo.png", 48, 96},
    {"toolbar_bank.png", 192, 192},       {"toolbar_copy.png", 80, 96},  {"toolbar_paste.png", 80, 96},
    {"toolbar_reset.png", 80, 96},        {"toolbar_logo.png", 240, 96}, {"toolbar_help.png", 48, 48},
    {"toolbar_help_clicked.png", 48, 48},
};

TEST(ToolbarImagesTest, EveryImageHasItsPixelSizeAtScaleTwo)
{
    for (const ImageCase& image : kImages) {
        SCOPED_TRACE(image.name);
        const SharedPointer<CBitmap> bitmap = TarnLib::makeToolbarBitmap(image.name);
        // A fatal check, because the platform bitmap is used right below. It ends the whole test,
        // so images later in the table are not looked at.
        ASSERT_TRUE(bitmap->isLoaded());
        EXPECT_EQ(bitmap->getPlatformBitmap()->getSize(), CPoint(image.pixelWidth, image.pixelHeight));
        EXPECT_DOUBLE_EQ(bitmap->getPlatformBitmap()->getScaleFactor(), 2.0);
        // For example, the bank image of 192 x 192 pixels measures 96 x 96 logical units: the
        // selector's width, and four rows of 24.
        EXPECT_DOUBLE_EQ(bitmap->getWidth(), image.pixelWidth / 2);
        EXPECT_DOUBLE_EQ(bitmap->getHeight(), image.pixelHeight / 2);
        // The shared pointer must hold the one reference. A second count left over from creation
        // would keep the bitmap alive after the pointer is gone.
        EXPECT_EQ(bitmap->getNbReference(), 1);
    }
}

// An unknown name yields a bitmap object without content, not a null pointer, so callers can ask
// for its size and get 0.
TEST(ToolbarImagesTest, UnknownNameGivesAnEmptyBitmap)
{
    const SharedPointer<CBitmap> bitmap = TarnLib::makeToolbarBitmap("toolbar_none.png");
    EXPECT_FALSE(bitmap->isLoaded());
    EXPECT_EQ(bitmap->getWidth(), 0);
    EXPECT_EQ(bitmap->getHeight(), 0);
}

// How an image is cut into state cells: `rows` x `columns` cells of equal size; in each row the
// cell of column `blueColumn[row]` shows its glyph in blue (-1: none), the others in white.
struct StateLayout
{
    const char* name;
    uint32 rows;
    uint32 columns;
    // Needs one entry per row, since the test indexes it by row without a bounds check.
    std::vector<int> blueColumn;
};

// In the two-row images, {-1, 0} means a white upper cell and a blue lower one. In the bank image
// the blue letter moves along the diagonal: row 2 has column 2, the third letter, in blue.
const StateLayout kStateLayouts[] = {
    {"toolbar_power.png", 2, 1, {-1, 0}}, {"toolbar_undo.png", 2, 1, {-1, 0}},
    {"toolbar_redo.png", 2, 1, {-1, 0}},  {"toolbar_copy.png", 2, 1, {-1, 0}},
    {"toolbar_paste.png", 2, 1, {-1, 0}}, {"toolbar_reset.png", 2, 1, {-1, 0}},
    {"toolbar_logo.png", 2, 1, {-1, 0}},  {"toolbar_bank.png", 4, 4, {0, 1, 2, 3}},
    {"toolbar_help.png", 1, 1, {-1}},     {"toolbar_help_clicked.png", 1, 1, {0}},
};

// What inkOf finds in a cell. kNone means no pixel was visible enough to judge; kMixed covers both
// a blend of white and blue and any other colour.
enum class Ink
{
    kNone,
    kWhite,
    kBlue,
    kMixed
};

// A rectangle in pixels whose right and bottom ends are exclusive: left 48 with width 48 covers x
// from 48 to 95.
struct Cell
{
    uint32 left;
    uint32 top;
    uint32 width;
    uint32 height;
};

// The image's own pixels: drawn at zoom 2 into a transparent frame of its logical size.
COffscreenImage pixelsOf(const char* name)
{
    const SharedPointer<CBitmap> bitmap = TarnLib::makeToolbarBitmap(name);
    const CRect size(0, 0, bitmap->getWidth(), bitmap->getHeight());
    auto* frame = new CFrame(size, nullptr);
    frame->open(nullptr, PlatformType::kOffscreen);
    // The transparent background makes each pixel's alpha the glyph's own coverage, on which inkOf
    // and sameGlyph rely. An opaque one would make every pixel count as visible.
    frame->setBackgroundColor(CColor(0, 0, 0, 0));
    auto* view = new CView(size);
    view->setBackground(bitmap);
    frame->addView(view);
    // Zoom 2 cancels the bitmap's scale factor of 2, so one rendered pixel is one bitmap pixel: 24
    // x 48 logical units become 48 x 96 pixels. The picture has to be taken before the frame is
    // closed.
    COffscreenImage image = COffscreenImage::render(frame, 2.0);
    frame->close();
    return image;
}

// The colour of a cell's clearly visible pixels (faint edge pixels carry no reliable colour).
Ink inkOf(const COffscreenImage& image, const Cell& cell)
{
    Ink ink = Ink::kNone;
    for (uint32 y = cell.top; y < cell.top + cell.height; ++y) {
        for (uint32 x = cell.left; x < cell.left + cell.width; ++x) {
            const CColor pixel = image.getPixel(x, y);
            if (pixel.alpha < 160)
                continue;
            // The two tests cannot both hold, since white needs red above 200 and blue needs it
            // below 120. A pixel with red 160 passes neither and makes the cell mixed.
            const bool white = pixel.red > 200 && pixel.green > 200 && pixel.blue > 200;
            const bool blue = pixel.blue > 200 && pixel.red < 120;
            const Ink found = white ? Ink::kWhite : blue ? Ink::kBlue : Ink::kMixed;
            // The first visible pixel sets the cell's ink, and a later one that differs settles
            // the result at once.
            if (ink != Ink::kNone && ink != found)
                return Ink::kMixed;
            ink = found;
        }
    }
    return ink;
}

// Whether two cells show the same glyph: the same coverage pixel by pixel.
bool sameGlyph(const COffscreenImage& first, const Cell& a, const COffscreenImage& second, const Cell& b)
{
    // The size of a is used for both cells, so b has to be at least as large. Alpha alone is
    // compared, which lets a white glyph equal a blue one; a difference of 2 still passes and 3
    // does not.
    for (uint32 y = 0; y < a.height; ++y) {
        for (uint32 x = 0; x < a.width; ++x) {
            const int alphaA = first.getPixel(a.left + x, a.top + y).alpha;
            const int alphaB = second.getPixel(b.left + x, b.top + y).alpha;
            if (std::abs(alphaA - alphaB) > 2)
                return false;
        }
    }
    return true;
}

class ToolbarImageStatesTest : public ::testing::Test
{};

TEST_F(ToolbarImageStatesTest, EveryStateCellShowsTheSameGlyphInItsColour)
{
    for (const StateLayout& layout : kStateLayouts) {
        SCOPED_TRACE(layout.name);
        const COffscreenImage image = pixelsOf(layout.name);
        ASSERT_GT(image.getWidth(), 0u);
        // The bank image gives cells of 192 / 4 = 48 pixels each way; the logo, with one column
        // and two rows, gives cells of 240 x 48.
        const uint32 cellWidth = image.getWidth() / layout.columns;
        const uint32 cellHeight = image.getHeight() / layout.rows;
        for (uint32 row = 0; row < layout.rows; ++row) {
            for (uint32 column = 0; column < layout.columns; ++column) {
                SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
                const Cell cell {column * cellWidth, row * cellHeight, cellWidth, cellHeight};
                // The column is cast to a signed number so that -1 matches no column and leaves
                // the whole row white.
                const bool blue = static_cast<int>(column) == layout.blueColumn[row];
                EXPECT_EQ(inkOf(image, cell), blue ? Ink::kBlue : Ink::kWhite);
                // The reference is the same column in the top row, because the bank's columns hold
                // different letters. In row 0 the cell is compared with itself, so shape is tested
                // from row 1 on.
                const Cell firstRow {column * cellWidth, 0, cellWidth, cellHeight};
                EXPECT_TRUE(sameGlyph(image, cell, image, firstRow));
            }
        }
    }
}

TEST_F(ToolbarImageStatesTest, ClickedHelpIconIsTheSameQuestionMark)
{
    const COffscreenImage icon = pixelsOf("toolbar_help.png");
    const COffscreenImage clicked = pixelsOf("toolbar_help_clicked.png");
    const Cell whole {0, 0, 48, 48};
    EXPECT_TRUE(sameGlyph(icon, whole, clicked, whole));
}

} // namespace
} // namespace TarnTest
