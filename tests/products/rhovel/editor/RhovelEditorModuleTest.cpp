#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"
#include "tests/support/TestEnvironment.h"

#include "editor/view/IEditorImage.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

// The built module loaded through its entry points, an initialised effect and its editor view.
class RhovelEditorModule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
        ASSERT_TRUE(effect.isValid());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        view = owned(effect.getController()->createView(ViewType::kEditor));
    }
    void TearDown() override { view = nullptr; }

    TestModule module {MODULE_PATH};
    TestHostContext context;
    TestEffect effect {module.getFactory()};
    IPtr<IPlugView> view;
};

// The built module's editor is 558 x 689 at user scale 1 and cannot be resized by the user.
TEST_F(RhovelEditorModule, EditorOfTheModuleHasItsSize)
{
    ASSERT_TRUE(view);
    ViewRect size;
    ASSERT_EQ(view->getSize(&size), kResultOk);
    EXPECT_EQ(size.getWidth(), 558);
    EXPECT_EQ(size.getHeight(), 689);
    EXPECT_EQ(view->canResize(), kResultFalse);
}

#ifndef _WIN32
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

// Offscreen pictures of the editor at user scales 1 and 1.25 (the Windows drawing of this build
// draws nothing).
TEST_F(RhovelEditorModule, EditorDrawsItselfAtItsSizes)
{
    ASSERT_TRUE(view);
    FUnknownPtr<TarnLib::IEditorImage> image(view);
    ASSERT_TRUE(image);
    const std::string folder = TestEnvironment::makeFolder("rhovel-editor");
    const struct
    {
        double scale;
        uint32_t width;
        uint32_t height;
    } sizes[] = {{1.0, 558, 689}, {1.25, 697, 861}};
    for (const auto& s : sizes) {
        const std::string path = folder + "/editor-" + std::to_string(s.width) + ".png";
        ASSERT_EQ(image->writePng(s.scale, path.c_str()), kResultOk);
        const auto [width, height] = pngSize(path);
        EXPECT_NEAR(width, s.width, 1);
        EXPECT_NEAR(height, s.height, 1);
    }
}
#endif

// Loaded as VST2, the module offers the same editor: the host reads 558 x 689 from its rectangle.
TEST(RhovelEditorModuleVst2, Vst2EntryOffersTheEditorAtItsSize)
{
    TestModule module(MODULE_PATH);
    ASSERT_TRUE(module.isLoaded()) << module.errorMessage();
    TestVst2Host::instance().reset();
    auto entry = TestVst2Host::findEntry(module.getHandle());
    ASSERT_NE(entry, nullptr);
    TestVst2Effect effect(entry(&TestVst2Host::callback));
    ASSERT_NE(effect.get(), nullptr);
    effect.dispatch(effOpen);
    EXPECT_NE(effect.get()->flags & effFlagsHasEditor, 0);
    ERect* rect = nullptr;
    ASSERT_EQ(effect.dispatch(effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, 558);
    EXPECT_EQ(rect->bottom - rect->top, 689);
    EXPECT_EQ(effect.dispatch(effEditClose), 1);
    effect.close();
}

} // namespace
