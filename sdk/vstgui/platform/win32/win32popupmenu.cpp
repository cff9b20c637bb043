/*
 * Builds a native menu tree from an option menu, runs it and reports the result to the root menu.
 * While build walks the tree it numbers each level in levels, and commandOf packs that number with
 * the entry's index into the command. show unpacks the returned command to find the menu and entry
 * again.
 */
#include "sdk/vstgui/platform/win32/win32popupmenu.h"

#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/platform/win32/directwritetext.h"

namespace VSTGUI {
namespace {

// Commands start at 1 (0 is "nothing chosen"): level in the high word, entry in the low word.
UINT_PTR commandOf(size_t level, int32 entry)
{
    // Level 2, entry 3 gives 0x20003 + 1 = 0x20004. The entry has to stay below 65536 or it would
    // spill into the level.
    return (static_cast<UINT_PTR>(level) << 16 | static_cast<UINT_PTR>(entry)) + 1;
}

} // namespace

HMENU Win32PopupMenu::build(COptionMenu* menu)
{
    // Taken before the push, so it is this menu's own index in levels. Submenus built further down
    // append theirs and do not change it.
    const size_t level = levels.size();
    levels.push_back(menu);
    HMENU handle = CreatePopupMenu();
    if (!handle)
        return nullptr;
    handles.push_back(handle);
    const bool checkCurrent = (menu->getStyle() & COptionMenu::kCheckStyle) != 0;
    for (int32 i = 0; i < menu->getNbEntries(); ++i) {
        const CMenuItem& item = *menu->getEntry(i);
        if (item.isSeparator()) {
            // A separator gets no command but still uses up its index, so i keeps matching the
            // option menu's entries.
            AppendMenuW(handle, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        UINT flags = MF_STRING;
        if (!item.isEnabled() || item.isTitle())
            flags |= MF_GRAYED;
        if (item.isChecked() || (checkCurrent && menu->getCurrentIndex(true) == i))
            flags |= MF_CHECKED;
        const std::wstring title = DirectWriteText::wideOf(item.getTitle().c_str());
        // A disabled entry's submenu is not built, leaving a grayed plain entry.
        HMENU submenu = item.getSubmenu() && item.isEnabled() ? build(item.getSubmenu()) : nullptr;
        if (submenu)
            AppendMenuW(handle, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(submenu), title.c_str());
        else
            AppendMenuW(handle, flags, commandOf(level, i), title.c_str());
    }
    return handle;
}

bool Win32PopupMenu::show(HWND owner, int screenX, int screenY)
{
    HMENU menu = build(root);
    if (!menu)
        return false;
    // TPM_RETURNCMD makes the call return the chosen command instead of posting it to the owner; 0
    // means the user cancelled.
    const auto command = static_cast<UINT_PTR>(
        TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_LEFTBUTTON, screenX,
                       screenY, 0, owner, nullptr));
    // Destroying the top menu destroys the submenus attached to it.
    DestroyMenu(menu);
    // With no choice the level becomes levels.size(), which fails the test below and reports
    // nullptr and -1.
    const size_t level = command ? (command - 1) >> 16 : levels.size();
    if (level < levels.size())
        root->popupClosed(levels[level], static_cast<int32>((command - 1) & 0xFFFF));
    else
        root->popupClosed(nullptr, -1);
    return true;
}

} // namespace VSTGUI
