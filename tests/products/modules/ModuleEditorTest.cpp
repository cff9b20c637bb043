#include "tests/host/RecordingPlugFrame.h"
#include "tests/host/TestEffect.h"
#include "tests/host/TestHostContext.h"
#include "tests/host/TestModule.h"
#include "tests/host/TestRunLoop.h"
#include "tests/host/TestVst2Effect.h"
#include "tests/host/TestVst2Host.h"
#include "tests/products/modules/ProductModuleTest.h"
#include "tests/products/support/ProductModule.h"

#include "pluginterfaces/gui/iplugview.h"

#include <gtest/gtest.h>
// Xlib's macros (None, Bool, ...) must come after GoogleTest.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

// After gtest: Xlib defines names that gtest uses.
#include "tests/sdk/vstgui/X11WindowTree.h"

#include <cstdint>
#include <cstdlib>

using namespace Steinberg;
using namespace TarnTest;

namespace {

// Bounded number of run-loop turns a test waits for the X server and the editor.
constexpr int kMaxTurns = 500;

// A host window on the display of the test's X server (xvfb-run), as a host makes one for an
// editor, and the host's own look at the windows that the module puts into it.
class HostWindow
{
public:
    HostWindow()
    {
        display = XOpenDisplay(nullptr);
        if (!display)
            return;
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1400, 400, 0, 0, 0);
        XMapWindow(display, window);
        XSync(display, False);
    }
    ~HostWindow()
    {
        if (!display)
            return;
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    bool isOpen() const { return display != nullptr; }
    void* parent() const { return reinterpret_cast<void*>(static_cast<std::uintptr_t>(window)); }
    void sync() { XSync(display, False); }

    // The editor's window: the only child of the host window, 0 when there is none or several.
    Window child()
    {
        sync();
        return VSTGUITest::onlyChildWindow(display, window);
    }

    // Width and height of a window, (0, 0) for none.
    std::pair<int, int> sizeOf(Window target)
    {
        XWindowAttributes attributes {};
        if (!target || !XGetWindowAttributes(display, target, &attributes))
            return {0, 0};
        return {attributes.width, attributes.height};
    }

    // Whether anything but black shows in a mapped window.
    bool showsAnything(Window target)
    {
        XWindowAttributes attributes {};
        if (!target || !XGetWindowAttributes(display, target, &attributes) || attributes.map_state != IsViewable)
            return false;
        XImage* image = XGetImage(display, target, 0, 0, static_cast<unsigned int>(attributes.width),
                                  static_cast<unsigned int>(attributes.height), AllPlanes, ZPixmap);
        if (!image)
            return false;
        bool drawn = false;
        for (int y = 0; y < attributes.height && !drawn; y += 2) {
            for (int x = 0; x < attributes.width && !drawn; x += 2)
                drawn = (XGetPixel(image, x, y) & 0xFFFFFF) != 0;
        }
        XDestroyImage(image);
        return drawn;
    }

private:
    Display* display {nullptr};
    Window window {0};
};

class ModuleEditorTest : public ProductModuleTest
{
protected:
    void SetUp() override
    {
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display (the test runs under xvfb-run)";
        ASSERT_TRUE(host.isOpen()) << "cannot open the X display";
        ProductModuleTest::SetUp();
    }

    HostWindow host;
};

// Through the VST3 entry: the host asks the effect for its editor, attaches it to its window with
// its run loop, sees the editor's window draw at the editor's size, and removes it again.
TEST_P(ModuleEditorTest, OpensAndClosesThroughTheVst3Entry)
{
    const ProductModule& product = GetParam();
    TestHostContext context;
    TestRunLoop runLoop;
    RecordingPlugFrame plugFrame;
    plugFrame.setRunLoop(&runLoop);
    {
        TestEffect effect(module.getFactory());
        ASSERT_TRUE(effect.isValid());
        ASSERT_EQ(effect.initialize(context.getUnknown()), kResultOk);
        IPtr<IPlugView> view = owned(effect.getController()->createView(Vst::ViewType::kEditor));
        ASSERT_TRUE(view);
        ViewRect size;
        ASSERT_EQ(view->getSize(&size), kResultOk);
        EXPECT_EQ(size.getWidth(), product.editorWidth);
        EXPECT_EQ(size.getHeight(), product.editorHeight);
        ASSERT_EQ(view->isPlatformTypeSupported(kPlatformTypeX11EmbedWindowID), kResultTrue);
        ASSERT_EQ(view->setFrame(&plugFrame), kResultOk);
        ASSERT_EQ(view->attached(host.parent(), kPlatformTypeX11EmbedWindowID), kResultOk);

        const Window editor = host.child();
        ASSERT_NE(editor, 0u) << "the editor put no window into the host's";
        EXPECT_EQ(host.sizeOf(editor), std::make_pair(product.editorWidth, product.editorHeight));
        int turns = 0;
        for (; turns < kMaxTurns && !host.showsAnything(editor); ++turns) {
            runLoop.dispatchEvents();
            runLoop.advance(16);
        }
        EXPECT_LT(turns, kMaxTurns) << "the editor's window never drew";

        EXPECT_EQ(view->removed(), kResultOk);
        EXPECT_EQ(host.child(), 0u);
        EXPECT_EQ(runLoop.eventHandlerCount(), 0);
        view->setFrame(nullptr);
        view = nullptr;
        EXPECT_EQ(effect.terminate(), kResultOk);
    }
    EXPECT_EQ(plugFrame.referenceCount(), 1u);
    EXPECT_EQ(context.referenceCount(), 1u);
}

// Through the VST2 entry: the record says there is an editor, effEditGetRect gives its size,
// effEditOpen puts its window of that size into the host's window, effEditClose takes it away.
TEST_P(ModuleEditorTest, OpensAndClosesThroughTheVst2Entry)
{
    const ProductModule& product = GetParam();
    TestVst2Host::instance().reset();
    const TestVst2Host::EntryProc entry = TestVst2Host::findEntry(module.getHandle());
    ASSERT_NE(entry, nullptr);
    TestVst2Effect effect(entry(&TestVst2Host::callback));
    ASSERT_NE(effect.get(), nullptr);
    effect.dispatch(effOpen);
    EXPECT_TRUE(effect.get()->flags & effFlagsHasEditor);

    ERect* rect = nullptr;
    ASSERT_EQ(effect.dispatch(effEditGetRect, 0, 0, &rect), 1);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->right - rect->left, product.editorWidth);
    EXPECT_EQ(rect->bottom - rect->top, product.editorHeight);

    ASSERT_EQ(effect.dispatch(effEditOpen, 0, 0, host.parent()), 1);
    const Window editor = host.child();
    ASSERT_NE(editor, 0u) << "the editor put no window into the host's";
    EXPECT_EQ(host.sizeOf(editor), std::make_pair(product.editorWidth, product.editorHeight));
    EXPECT_EQ(effect.dispatch(effEditIdle), 1);
    EXPECT_EQ(effect.dispatch(effEditClose), 1);
    EXPECT_EQ(host.child(), 0u);
    // A second opening makes a new editor window.
    ASSERT_EQ(effect.dispatch(effEditOpen, 0, 0, host.parent()), 1);
    EXPECT_NE(host.child(), 0u);
    effect.close();
    EXPECT_EQ(host.child(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Products, ModuleEditorTest, testing::ValuesIn(productModules()));

} // namespace
