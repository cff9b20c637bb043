#pragma once

#include "sdk/vstgui/crect.h"
#include "sdk/vstgui/cbaseobject.h"
#include "sdk/vstgui/sharedpointer.h"

namespace VSTGUI {

class CFrame;
class COptionMenu;

// Platform settings for opening a frame; the platforms derive their own.
class IPlatformFrameConfig
{
public:
    virtual ~IPlatformFrameConfig() = default;
};

// The native window of an open frame. It draws the frame when the window needs it and passes
// the window's mouse and key events to the frame's platformOn... operations.
class IPlatformFrame : public CBaseObject
{
public:
    // Empty when the platform type is not supported here or the window cannot be made.
    static SharedPointer<IPlatformFrame> create(CFrame* frame, void* parent, PlatformType type,
                                                IPlatformFrameConfig* config);

    // Marks a part of the window (window pixels) for redrawing.
    virtual void invalidRect(const CRect& windowRect) = 0;
    // Resizes the window (window pixels).
    virtual void setSize(const CRect& windowRect) = 0;
    // The native window handle (HWND, X11 window id), null when there is none.
    virtual void* getPlatformRepresentation() const = 0;
    // Shows the option menu as the platform's own pop-up menu with its top-left corner at the
    // point (window pixels) and hands the choice to the menu; false when the platform has none,
    // so that the frame draws the pop-up itself.
    virtual bool popupMenu(COptionMenu* menu, const CPoint& windowPoint) = 0;
};

} // namespace VSTGUI
