/*
 * Keeps a frame open offscreen for as long as the object lives and passes simulated mouse, wheel
 * and key input to the frame's platform event handlers.
 */
#include "tests/sdk/vstgui/TestFrame.h"

namespace VSTGUITest {

using namespace VSTGUI;

// The editor is declared before the frame pointer, so it is built before its address is taken here
// and outlives the close in the destructor.
TestFrame::TestFrame(const CRect& size) : frame(new CFrame(size, &editor))
{
    frame->open(nullptr, PlatformType::kOffscreen);
}

TestFrame::~TestFrame()
{
    frame->close();
}

CMouseEventResult TestFrame::down(double x, double y, int32 buttons)
{
    CPoint where(x, y);
    return frame->platformOnMouseDown(where, buttons);
}

CMouseEventResult TestFrame::move(double x, double y, int32 buttons)
{
    CPoint where(x, y);
    return frame->platformOnMouseMoved(where, buttons);
}

CMouseEventResult TestFrame::up(double x, double y, int32 buttons)
{
    CPoint where(x, y);
    return frame->platformOnMouseUp(where, buttons);
}

void TestFrame::click(double x, double y, int32 buttons)
{
    down(x, y, buttons);
    up(x, y, buttons);
}

bool TestFrame::wheel(double x, double y, float distance, int32 buttons)
{
    return frame->platformOnMouseWheel(CPoint(x, y), kMouseWheelAxisY, distance, buttons);
}

bool TestFrame::key(int32 character, uint8 virt, uint8 modifier)
{
    VstKeyCode code;
    code.character = character;
    code.virt = virt;
    code.modifier = modifier;
    return frame->platformOnKeyDown(code);
}

// Sends one key per byte, so it suits ASCII only; the cast keeps bytes above 127 from turning
// negative. Other characters go through key() as a single code.
void TestFrame::type(const char* text)
{
    for (; *text; ++text)
        key(static_cast<unsigned char>(*text));
}

} // namespace VSTGUITest
