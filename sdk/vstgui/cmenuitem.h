/*
 * Describes one menu entry, with its states packed as independent bits in a single flags field and
 * its submenu held by a manually counted reference. The state setters go through setFlag, so
 * changing one state leaves the others alone.
 */
#pragma once

#include "sdk/vstgui/cbaseobject.h"
#include "sdk/vstgui/sharedpointer.h"

namespace VSTGUI {

// A forward declaration is enough here, and coptionmenu.h itself includes this header.
class COptionMenu;

// One entry of an option menu: a title, flags, and optionally a submenu.
class CMenuItem : public CBaseObject
{
public:
    enum Flags
    {
        kNoFlags = 0,
        kDisabled = 1 << 0,
        kTitle = 1 << 1,
        kChecked = 1 << 2,
        kSeparator = 1 << 3
    };

    explicit CMenuItem(const UTF8String& title, int32 flags = kNoFlags) : title(title), flags(flags) {}
    CMenuItem(const UTF8String& title, COptionMenu* submenu);
    CMenuItem(const CMenuItem& other);
    // A default assignment would copy the submenu pointer without adjusting its reference count.
    CMenuItem& operator=(const CMenuItem&) = delete;
    ~CMenuItem() override;

    const UTF8String& getTitle() const { return title; }
    void setTitle(const UTF8String& newTitle) { title = newTitle; }
    COptionMenu* getSubmenu() const { return submenu; }
    void setSubmenu(COptionMenu* menu);
    int32 getTag() const { return tag; }
    void setTag(int32 newTag) { tag = newTag; }

    bool isChecked() const { return (flags & kChecked) != 0; }
    void setChecked(bool state) { setFlag(kChecked, state); }
    bool isEnabled() const { return (flags & kDisabled) == 0; }
    // The stored bit is the negative one, so an item with kNoFlags is enabled.
    void setEnabled(bool state) { setFlag(kDisabled, !state); }
    bool isTitle() const { return (flags & kTitle) != 0; }
    void setIsTitle(bool state) { setFlag(kTitle, state); }
    bool isSeparator() const { return (flags & kSeparator) != 0; }
    void setIsSeparator(bool state) { setFlag(kSeparator, state); }

private:
    // Clearing kChecked (4) in flags 5 gives 5 & ~4 = 1, so kDisabled survives.
    void setFlag(int32 flag, bool state) { flags = state ? (flags | flag) : (flags & ~flag); }

    UTF8String title;
    int32 flags;
    int32 tag {-1};
    // Counted by hand: change it only through setSubmenu, or the references no longer balance.
    COptionMenu* submenu {nullptr};
};

} // namespace VSTGUI
