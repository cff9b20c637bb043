/*
 * Manages a menu item's counted reference to its submenu. Construction, copying and destruction
 * all go through setSubmenu, which keeps the count balanced; a copied item shares the submenu with
 * its source.
 */
#include "sdk/vstgui/cmenuitem.h"

#include "sdk/vstgui/coptionmenu.h"

namespace VSTGUI {

CMenuItem::CMenuItem(const UTF8String& title, COptionMenu* submenu) : title(title), flags(kNoFlags)
{
    setSubmenu(submenu);
}

CMenuItem::CMenuItem(const CMenuItem& other)
: CBaseObject(other), title(other.title), flags(other.flags), tag(other.tag)
{
    setSubmenu(other.submenu);
}

CMenuItem::~CMenuItem()
{
    setSubmenu(nullptr);
}

void CMenuItem::setSubmenu(COptionMenu* menu)
{
    // Taking the new reference first keeps the menu alive when the same one is set again.
    if (menu)
        menu->remember();
    if (submenu)
        submenu->forget();
    submenu = menu;
}

} // namespace VSTGUI
