#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/products/support/EditorPictureChecks.h"
#include "tests/support/TestEnvironment.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace TarnTest;

namespace {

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
    expectFixedSize(view, 1100, 572);
#ifdef _WIN32
    GTEST_SKIP() << "the Windows drawing backend draws no editor picture yet";
#endif
    expectEditorPictures(view, TestEnvironment::makeFolder("halvorsk-editor"),
                         {{1.0, 1100, 572}, {1.1, 1210, 629}, {1.25, 1375, 715}});
}

} // namespace
