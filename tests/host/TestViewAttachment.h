#pragma once

#include "editor/view/TarnView.h"

namespace TarnTest {

// Attaches editors as a host does, on every platform the tests run on. On Windows the host's
// own path is taken, into a hidden window of the test process; an X11 parent needs a display,
// so there the frame is opened offscreen and the view attached as the SDK's plug view attaches
// it (which registers it with the effect).
class TestViewAttachment
{
public:
    // False when the view's frame did not open.
    static bool attach(TarnLib::TarnView* view);
    static void detach(TarnLib::TarnView* view);
};

} // namespace TarnTest
