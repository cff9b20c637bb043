/*
 * Checks an editor view through its plug-in interfaces: the reported size directly, the drawn
 * pictures by having the view write PNG files and reading their dimensions back from the file
 * headers.
 */
#include "tests/products/support/EditorPictureChecks.h"

#include "editor/view/IEditorImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <utility>

using namespace Steinberg;

namespace TarnTest {

void expectFixedSize(IPlugView* view, int width, int height)
{
    ViewRect size;
    ASSERT_EQ(view->getSize(&size), kResultOk);
    EXPECT_EQ(size.getWidth(), width);
    EXPECT_EQ(size.getHeight(), height);
    EXPECT_EQ(view->canResize(), kResultFalse);
}

namespace {

// Width and height from the header of a PNG file; zero when it is none.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] {};
    // A PNG starts with an 8-byte signature, then the IHDR chunk's length and type, so 'P' stands
    // at 1 and 'I' at 12. A file shorter than 24 bytes fails the read.
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[12] != 'I')
        return {0, 0};
    auto word = [&](int at) {
        // PNG integers are big-endian: bytes 0, 0, 2, 152 give 2 * 256 + 152 = 664.
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 |
               header[at + 3];
    };
    return {word(16), word(20)};
}

} // namespace

void expectEditorPictures(IPlugView* view, const std::string& folder, const std::vector<EditorPictureSize>& sizes)
{
    FUnknownPtr<TarnLib::IEditorImage> image(view);
    ASSERT_TRUE(image);
    for (const EditorPictureSize& size : sizes) {
        const std::string path = folder + "/editor-" + std::to_string(size.width) + ".png";
        ASSERT_EQ(image->writePng(size.scale, path.c_str()), kResultOk);
        const auto [width, height] = pngSize(path);
        // Rounding a scaled size may go either way, hence one pixel of slack.
        EXPECT_NEAR(width, size.width, 1);
        EXPECT_NEAR(height, size.height, 1);
    }
}

} // namespace TarnTest
