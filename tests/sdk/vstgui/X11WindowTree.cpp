/*
 * Finds a window's single child by asking the X server for its list.
 */
#include "tests/sdk/vstgui/X11WindowTree.h"

namespace VSTGUITest {

Window onlyChildWindow(Display* display, Window parent)
{
    Window root = 0, parentOut = 0, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, parent, &root, &parentOut, &children, &count);
    const Window child = count == 1 ? children[0] : 0;
    // Xlib allocated the list, so it is freed here.
    if (children)
        XFree(children);
    return child;
}

} // namespace VSTGUITest
