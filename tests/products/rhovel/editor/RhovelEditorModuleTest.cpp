#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"
#include "tests/products/support/EditorPictureChecks.h"
#include "tests/support/TestEnvironment.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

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
    expectFixedSize(view, 558, 689);
}

#ifndef _WIN32
// Offscreen pictures of the editor at user scales 1 and 1.25 (the Windows drawing of this build
// draws nothing).
TEST_F(RhovelEditorModule, EditorDrawsItselfAtItsSizes)
{
    ASSERT_TRUE(view);
    expectEditorPictures(view, TestEnvironment::makeFolder("rhovel-editor"), {{1.0, 558, 689}, {1.25, 697, 861}});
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
