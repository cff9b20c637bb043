#pragma once

#include <X11/Xlib.h>

namespace VSTGUITest {

// The only child window of `parent`; 0 when it has none or several.
Window onlyChildWindow(Display* display, Window parent);

} // namespace VSTGUITest
