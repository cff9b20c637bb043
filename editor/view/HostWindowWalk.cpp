/*
 * Carries a new content size outward from the editor's window, adding to a wrapping parent the
 * frame measured between it and its child.
 */
#include "editor/view/HostWindowWalk.h"

#include <algorithm>

namespace TarnLib {

using Steinberg::int32;

void HostWindowWalk::resize(void* window, int32 width, int32 height)
{
    const int32 border2 = 2 * windows.fixedFrameBorder();
    // Without a border width to recognise a dialog frame by, just the window itself is resized.
    if (border2 == 0) {
        if (window)
            windows.setSize(window, width, height);
        return;
    }
    int32 dx = 0;
    int32 dy = 0;
    while (window) {
        void* parent = windows.parentOf(window);
        if (!parent || windows.isMdiClient(parent)) {
            windows.setSize(window, width + dx, height + dy);
            return;
        }
        // Both sizes are read before the child is resized, because resizing it could change the
        // difference. A child 600 wide in a parent of 606 gives dx 6, so a request for 700 makes
        // the parent 706; with a border of 3 the walk ends there.
        const INativeWindows::Size child = windows.sizeOf(window);
        const INativeWindows::Size outer = windows.sizeOf(parent);
        windows.setSize(window, width + dx, height + dy);
        const int32 grownX = (outer.width - child.width) + dx;
        const int32 grownY = (outer.height - child.height) + dy;
        if (grownX > kMaxFrameGrowth || grownY > kMaxFrameGrowth)
            return;
        dx = std::max(grownX, 0);
        dy = std::max(grownY, 0);
        window = parent;
        if (dx == border2) {
            windows.setSize(window, width + dx, height + dy);
            return;
        }
    }
}

} // namespace TarnLib
