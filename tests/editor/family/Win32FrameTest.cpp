#include "tests/editor/family/EditorFixture.h"

#include "editor/controls/TarnAnimKnob.h"
#include "sdk/vstgui/ctextedit.h"

#include <windows.h>

#include <string>

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnTest {
namespace {

// The test product's editor in its Win32 child window, driven by mouse messages as Windows
// sends them to the window.
class Win32FrameTest : public OpenEditorFixture
{
protected:
    void SetUp() override
    {
        OpenEditorFixture::SetUp();
        window = static_cast<HWND>(view->getFrame()->getPlatformFrame()->getPlatformRepresentation());
        ASSERT_NE(window, nullptr);
        knob = findControl<TarnLib::TarnAnimKnob>(view->getFrame(), 'Gain');
        ASSERT_NE(knob, nullptr);
    }

    // The window pixel of a point of the knob, from its centre.
    POINT knobPoint(CCoord dx, CCoord dy) const
    {
        CPoint point = knob->getViewSize().getCenter();
        point.offset(dx, dy);
        knob->localToFrame(point);
        view->getFrame()->toParent(point);
        return {static_cast<LONG>(point.x), static_cast<LONG>(point.y)};
    }

    void send(UINT message, WPARAM keys, POINT point)
    {
        SendMessageW(window, message, keys, MAKELPARAM(point.x, point.y));
    }

    // Clicks into the text edit, deletes its text, types the new one and presses return.
    void typeInto(CTextEdit* entry, const std::wstring& text)
    {
        CPoint point = entry->getViewSize().getCenter();
        entry->localToFrame(point);
        view->getFrame()->toParent(point);
        const POINT click {static_cast<LONG>(point.x), static_cast<LONG>(point.y)};
        send(WM_LBUTTONDOWN, MK_LBUTTON, click);
        send(WM_LBUTTONUP, 0, click);
        ASSERT_TRUE(entry->isEditingText());
        for (size_t i = entry->getEditedText().size(); i > 0; --i)
            SendMessageW(window, WM_KEYDOWN, VK_BACK, 0);
        for (wchar_t character : text)
            SendMessageW(window, WM_CHAR, character, 0);
        SendMessageW(window, WM_KEYDOWN, VK_RETURN, 0);
    }

    HWND window {nullptr};
    TarnLib::TarnAnimKnob* knob {nullptr};
};

TEST_F(Win32FrameTest, TheEditorWindowIsAChildOfTheHostWindowOfTheFrameSize)
{
    EXPECT_NE(GetParent(window), nullptr);
    EXPECT_TRUE(GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD);
    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, static_cast<LONG>(view->getFrame()->getWidth()));
    EXPECT_EQ(client.bottom, static_cast<LONG>(view->getFrame()->getHeight()));
    // A paint of the whole window is drawn and leaves nothing to update.
    ShowWindow(GetParent(window), SW_SHOWNA);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
}

TEST_F(Win32FrameTest, DraggingTheKnobChangesItsParameterInOneUndoStepAndADoubleClickResetsIt)
{
    const double before = effect->getParamNormalized('Gain');
    send(WM_LBUTTONDOWN, MK_LBUTTON, knobPoint(0, 0));
    EXPECT_EQ(GetCapture(), window);
    for (LONG dy = 5; dy <= 40; dy += 5)
        send(WM_MOUSEMOVE, MK_LBUTTON, knobPoint(dy, -dy));
    send(WM_LBUTTONUP, 0, knobPoint(40, -40));
    EXPECT_EQ(GetCapture(), nullptr);
    const double dragged = effect->getParamNormalized('Gain');
    EXPECT_GT(std::abs(dragged - before), 0.05);
    EXPECT_FLOAT_EQ(knob->getValueNormalized(), static_cast<float>(dragged));
    // One edit gesture: the states before and after it.
    EXPECT_EQ(effect->getUndoCount(), 2);
    EXPECT_EQ(effect->getUndoIndex(), 1);
    EXPECT_EQ(handler.count(RecordingComponentHandler::Kind::kBeginEdit), 1);
    EXPECT_EQ(handler.count(RecordingComponentHandler::Kind::kEndEdit), 1);

    // Windows reports the second press of a double click as its own message.
    send(WM_LBUTTONDOWN, MK_LBUTTON, knobPoint(0, 0));
    send(WM_LBUTTONUP, 0, knobPoint(0, 0));
    send(WM_LBUTTONDBLCLK, MK_LBUTTON, knobPoint(0, 0));
    send(WM_LBUTTONUP, 0, knobPoint(0, 0));
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(knob->getValueNormalized(), 0.5f);
}

TEST_F(Win32FrameTest, TheWheelTurnsTheKnobUnderThePointer)
{
    const double before = effect->getParamNormalized('Gain');
    POINT screen = knobPoint(0, 0);
    ClientToScreen(window, &screen);
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    EXPECT_GT(effect->getParamNormalized('Gain'), before);
}

// A click gives the window the keyboard focus and the text edit the frame's; named keys come as
// key messages, typed characters as WM_CHAR. Text that is no number leaves the parameter as it was.
TEST_F(Win32FrameTest, TypedTextReachesTheClickedTextEdit)
{
    auto* entry = findControl<CTextEdit>(view->getFrame(), 'Gain');
    ASSERT_NE(entry, nullptr);
    typeInto(entry, L"6 dB");
    EXPECT_EQ(GetFocus(), window);
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.625, 1e-6);
    typeInto(entry, L"loud");
    EXPECT_NEAR(effect->getParamNormalized('Gain'), 0.625, 1e-6);
}

TEST_F(Win32FrameTest, AnotherMonitorsDotsPerInchScaleTheEditor)
{
    const CCoord width = view->getFrame()->getWidth();
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), 0);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.5);
    RECT client {};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right, static_cast<LONG>(1.5 * width));
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(96, 96), 0);
    EXPECT_DOUBLE_EQ(view->getFrame()->getZoom(), 1.);
}

} // namespace
} // namespace TarnTest
