#pragma once

#include "pluginterfaces/gui/iplugview.h"
#include "sdk/vst3/Timer.h"
#include "sdk/vstgui/platform/iplatformframe.h"

#include <X11/Xlib.h>
#include <cairo.h>

namespace VSTGUI {

// A frame's child window inside the host's X11 window. The host's run loop reports the X
// connection's events and drives a redraw timer; without a run loop a timer of the process's
// timer pump does both. Redraws paint an offscreen buffer and copy it to the window.
class X11PlatformFrame : public IPlatformFrame,
                         public Steinberg::Linux::IEventHandler,
                         public Steinberg::Linux::ITimerHandler,
                         public Steinberg::ITimerCallback
{
public:
    // Opens the window; isOpen tells whether that worked.
    X11PlatformFrame(CFrame* frame, Window parent, Steinberg::Linux::IRunLoop* runLoop);
    ~X11PlatformFrame() override;
    X11PlatformFrame(const X11PlatformFrame&) = delete;
    X11PlatformFrame& operator=(const X11PlatformFrame&) = delete;

    bool isOpen() const { return window != 0; }

    // IPlatformFrame
    void invalidRect(const CRect& windowRect) override;
    void setSize(const CRect& windowRect) override;
    void* getPlatformRepresentation() const override;
    // Option menus are drawn by the frame on X11.
    bool popupMenu(COptionMenu*, const CPoint&) override { return false; }

    // Steinberg::Linux::IEventHandler: the X connection has data.
    void PLUGIN_API onFDIsSet(Steinberg::Linux::FileDescriptor fd) override;
    // Steinberg::Linux::ITimerHandler: the redraw tick of the run loop.
    void PLUGIN_API onTimer() override;
    // Steinberg::ITimerCallback: the redraw tick without a run loop.
    void onTimer(Steinberg::Timer* timer) override;

    Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID iid, void** obj) override;
    // The frame owns this object; the run loop's references do not keep it alive.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    void processEvents();
    void handleEvent(XEvent& event);
    void handleButton(const XButtonEvent& event, bool press);
    void handleKey(XKeyEvent& event, bool press);
    void redraw();
    void createBuffer();
    CPoint framePoint(int x, int y) const;

    CFrame* frame;
    Steinberg::Linux::IRunLoop* runLoop;
    Steinberg::Timer* pumpTimer {nullptr};
    Display* display {nullptr};
    Window window {0};
    cairo_surface_t* windowSurface {nullptr};
    cairo_surface_t* buffer {nullptr};
    CRect dirty;
    Time lastClickTime {0};
    unsigned int lastClickButton {0};
};

} // namespace VSTGUI
