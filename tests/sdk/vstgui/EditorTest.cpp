/*
 * Runs an editor through its life as a plug-in view: created on a controller, attached to a parent
 * window, used and removed. TestEditor opens its frame offscreen, so no real window is needed, and
 * counts how often it is opened and closed. Edits started in the frame pass through the editor and
 * the controller to RecordingHandler, which notes their order. The fixture holds these objects
 * together and takes them apart in the reverse order.
 */
#include "sdk/vst3/VSTGUIEditor.h"

#ifndef _WIN32
#include "sdk/vst3/TimerPump.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The handler lives inside the fixture and is not reference counted: addRef and release return a
// constant, so a release never deletes it.
class RecordingHandler : public IComponentHandler
{
public:
    tresult PLUGIN_API beginEdit(ParamID id) override { return record("begin", id); }
    tresult PLUGIN_API performEdit(ParamID id, ParamValue) override { return record("perform", id); }
    tresult PLUGIN_API endEdit(ParamID id) override { return record("end", id); }
    tresult PLUGIN_API restartComponent(int32) override { return kResultOk; }
    tresult PLUGIN_API queryInterface(const TUID iid, void** obj) override
    {
        // The macro returns from the function when the id matches. The lines after it are reached
        // for unknown ids, where the result pointer has to be cleared.
        QUERY_INTERFACE(iid, obj, FUnknown::iid, IComponentHandler)
        QUERY_INTERFACE(iid, obj, IComponentHandler::iid, IComponentHandler)
        *obj = nullptr;
        return kNoInterface;
    }
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

    tresult record(const char* what, ParamID id)
    {
        events.push_back(std::string(what) + " " + std::to_string(id));
        return kResultOk;
    }
    std::vector<std::string> events;
};

class TestEditor : public VSTGUIEditor
{
public:
    explicit TestEditor(void* controller) : VSTGUIEditor(controller) {}

    bool PLUGIN_API open(void* parent, const VSTGUI::PlatformType&) override
    {
        ++opens;
        // The frame is opened offscreen whatever platform type is asked for, so the parent pointer
        // is not used as a real window in these tests.
        frame = new VSTGUI::CFrame(VSTGUI::CRect(0, 0, 120, 80), this);
        return frame->open(parent, VSTGUI::PlatformType::kOffscreen);
    }
    void PLUGIN_API close() override
    {
        ++closes;
        if (frame)
            frame->close();
        // Clearing the pointer makes getFrame return null after removal and keeps a second close
        // from touching the old frame.
        frame = nullptr;
    }

    int opens {0};
    int closes {0};
};

#ifdef _WIN32
const char* const kNative = kPlatformTypeHWND;
const char* const kForeign = kPlatformTypeX11EmbedWindowID;
#else
const char* const kNative = kPlatformTypeX11EmbedWindowID;
const char* const kForeign = kPlatformTypeHWND;
#endif

struct EditorFixture : ::testing::Test
{
    // The handler is connected before the editor exists, so edits can be recorded from the start.
    EditorFixture()
    {
        controller->setComponentHandler(&handler);
        editor = new TestEditor(controller);
    }
    ~EditorFixture() override
    {
        // The editor goes first because it works with the controller. The handler is then
        // disconnected before the controller is released, since it is destroyed as a member right
        // after this body.
        editor->release();
        controller->setComponentHandler(nullptr);
        controller->release();
    }

    RecordingHandler handler;
    EditController* controller {new EditController()};
    TestEditor* editor;
};

TEST_F(EditorFixture, AnswersOnlyTheNativePlatformType)
{
    EXPECT_EQ(kResultTrue, editor->isPlatformTypeSupported(kNative));
    EXPECT_EQ(kResultFalse, editor->isPlatformTypeSupported(kForeign));
    // An unsupported type must be refused before open is called, hence the count of 0.
    EXPECT_EQ(kResultFalse, editor->attached(nullptr, kForeign));
    EXPECT_EQ(0, editor->opens);
}

TEST_F(EditorFixture, AttachingOpensAndRemovingClosesTheFrame)
{
    // The address serves only as a non-null parent.
    int parent = 0;
    ASSERT_EQ(kResultOk, editor->attached(&parent, kNative));
    EXPECT_EQ(1, editor->opens);
    ASSERT_NE(nullptr, editor->getFrame());
    ViewRect size;
    // The size comes from the frame that TestEditor opens, 120 x 80.
    editor->getSize(&size);
    EXPECT_EQ(120, size.getWidth());
    EXPECT_EQ(80, size.getHeight());
    EXPECT_EQ(kResultOk, editor->removed());
    EXPECT_EQ(1, editor->closes);
    EXPECT_EQ(nullptr, editor->getFrame());
}

TEST_F(EditorFixture, EditGesturesOfTheFrameReachTheController)
{
    int parent = 0;
    editor->attached(&parent, kNative);
    editor->getFrame()->beginEdit(1234);
    editor->getFrame()->endEdit(1234);
    EXPECT_EQ(std::vector<std::string>({"begin 1234", "end 1234"}), handler.events);
    editor->removed();
}

TEST_F(EditorFixture, KnobModeFollowsTheHostKnobMode)
{
    // The knob mode is shared by the whole process, so it is saved here and put back at the end to
    // leave other tests unaffected.
    const KnobMode saved = EditController::getHostKnobMode();
    for (const auto& [host, expected] : {std::pair<KnobMode, int32>(kLinearMode, VSTGUI::kLinearMode),
                                         {kRelativCircularMode, VSTGUI::kRelativCircularMode},
                                         {kCircularMode, VSTGUI::kCircularMode}}) {
        controller->setKnobMode(host);
        EXPECT_EQ(expected, editor->getKnobMode());
    }
    controller->setKnobMode(saved);
}

TEST_F(EditorFixture, TheSizeIsFixedAndContentScaleIsLeftToSubclasses)
{
    EXPECT_EQ(kResultFalse, editor->canResize());
    // The host asks for 490 x 490. The call succeeds but rewrites the rectangle to the editor's
    // own size, which is how a fixed size is reported.
    ViewRect wanted(10, 10, 500, 500);
    editor->setRect(ViewRect(0, 0, 120, 80));
    EXPECT_EQ(kResultTrue, editor->checkSizeConstraint(&wanted));
    EXPECT_EQ(120, wanted.getWidth());
    EXPECT_EQ(80, wanted.getHeight());
    EXPECT_EQ(kResultFalse, editor->setContentScaleFactor(2.f));
}

TEST_F(EditorFixture, TimerMessagesRunTheFrameIdle)
{
    int parent = 0;
    editor->attached(&parent, kNative);
    auto* view = new VSTGUI::CView(VSTGUI::CRect(0, 0, 10, 10));
    editor->getFrame()->addView(view);
    view->setDirty();
    // An unknown message has to leave the view dirty; otherwise the check after the timer message
    // would prove nothing.
    EXPECT_EQ(VSTGUI::kMessageUnknown, editor->notify(nullptr, "other"));
    EXPECT_TRUE(view->isDirty());
    EXPECT_EQ(VSTGUI::kMessageNotified, editor->notify(nullptr, VSTGUI::CVSTGUITimer::kMsgTimer));
    EXPECT_FALSE(view->isDirty());
#ifndef _WIN32
    // Here the timer is driven by hand: with an idle period of 33 ms, advancing the pump by 33 ms
    // is just enough for one tick, which has to reach the same idle work as the direct message.
    editor->setIdleRate(33);
    view->setDirty();
    Steinberg::TimerPump::instance().advance(33);
    EXPECT_FALSE(view->isDirty());
#endif
    editor->removed();
}

} // namespace
