#pragma once

#include "sdk/vstgui/vstguifwd.h"

#include <windows.h>

#include <vector>

namespace VSTGUI {

class COptionMenu;

// An option menu shown as a native pop-up menu, with its submenus, separators, titles, disabled
// entries and check marks. The choice (or none) goes to the option menu as from its own pop-up.
class Win32PopupMenu
{
public:
    explicit Win32PopupMenu(COptionMenu* menu) : root(menu) {}

    // Shows the menu at a screen point until the user chooses or cancels; false when the menu
    // cannot be made.
    bool show(HWND owner, int screenX, int screenY);

private:
    HMENU build(COptionMenu* menu);

    COptionMenu* root;
    // Every menu level in build order; a command names its level and entry.
    std::vector<COptionMenu*> levels;
    std::vector<HMENU> handles;
};

} // namespace VSTGUI
