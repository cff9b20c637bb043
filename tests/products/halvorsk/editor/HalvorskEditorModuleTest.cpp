#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/support/TestEnvironment.h"

#include "editor/view/IEditorImage.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <utility>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// Width and height from the header of a PNG file; zero when it is none.
std::pair<uint32_t, uint32_t> pngSize(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header) || header[1] != 'P' || header[12] != 'I')
        return {0, 0};
    auto word = [&](int at) {
        return uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 | uint32_t(header[at + 2]) << 8 | header[at + 3];
    };
    return {word(16), word(20)};
}

// The built module's VST3 entry gives the editor at 1100 x 572, which draws itself at the three
// sizes of the size menu (on Linux; Windows draws nothing yet).
TEST(HalvorskEditorModule, EditorOfTheModuleHasItsSizeAndDrawsAtTheThreeSizes)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestHostContext context;
    TestEffect effect(module.getFactory());
    ASSERT_TRUE(effect.isValid());
    ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
    IPtr<IPlugView> view = owned(effect.getController()->createView(ViewType::kEditor));
    ASSERT_TRUE(view);
    ViewRect size;
    ASSERT_EQ(view->getSize(&size), kResultOk);
    EXPECT_EQ(size.getWidth(), 1100);
    EXPECT_EQ(size.getHeight(), 572);
    EXPECT_EQ(view->canResize(), kResultFalse);
#ifdef _WIN32
    GTEST_SKIP() << "the Windows drawing backend draws no editor picture yet";
#endif
    FUnknownPtr<TarnLib::IEditorImage> image(view);
    ASSERT_TRUE(image);
    const std::string folder = TestEnvironment::makeFolder("halvorsk-editor");
    const struct
    {
        double scale;
        uint32_t width;
        uint32_t height;
    } sizes[] = {{1.0, 1100, 572}, {1.1, 1210, 629}, {1.25, 1375, 715}};
    for (const auto& s : sizes) {
        const std::string path = folder + "/editor-" + std::to_string(s.width) + ".png";
        ASSERT_EQ(image->writePng(s.scale, path.c_str()), kResultOk);
        const auto [width, height] = pngSize(path);
        EXPECT_NEAR(width, s.width, 1);
        EXPECT_NEAR(height, s.height, 1);
    }
}

} // namespace
