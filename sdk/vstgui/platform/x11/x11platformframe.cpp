/*
 * Runs a child window on an X connection of its own and draws the frame into it through Cairo.
 * Events are read in processEvents, called when the host's run loop sees data on the connection
 * and also at each timer tick; without a run loop a Steinberg timer does both jobs. Invalid areas
 * only grow the dirty rectangle, kept in window coordinates. The next tick has redraw paint that
 * area into an image buffer and copy it to the window. Handlers may close the frame, so the
 * callbacks hold references and check that the frame still uses this object before going on.
 */
#include "sdk/vstgui/platform/x11/x11platformframe.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/platform/cairo/cairodrawdevice.h"
#include "sdk/vstgui/platform/offscreenplatformframe.h"
#include "sdk/vstgui/platform/x11/x11frameconfig.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cairo-xlib.h>

#include <cmath>
#include <cstdint>

namespace VSTGUI {
namespace {

// About 60 ticks a second. Without a run loop this is also the longest regular wait before an
// event is read.
constexpr Steinberg::uint32 kRedrawMilliseconds = 16;
// Two presses of one button within this time make a double click.
constexpr Time kDoubleClickMilliseconds = 400;

// The X state describes the buttons and keys just before the event. During a drag it thus names
// the held buttons, but a press does not yet show its own button.
int32 buttonStateOf(unsigned int state)
{
    int32 buttons = 0;
    if (state & Button1Mask)
        buttons |= kLButton;
    if (state & Button2Mask)
        buttons |= kMButton;
    if (state & Button3Mask)
        buttons |= kRButton;
    if (state & ShiftMask)
        buttons |= kShift;
    if (state & ControlMask)
        buttons |= kControl;
    if (state & Mod1Mask)
        buttons |= kAlt;
    return buttons;
}

int32 buttonOf(unsigned int button)
{
    switch (button) {
    case Button1: return kLButton;
    case Button2: return kMButton;
    case Button3: return kRButton;
    default: return 0;
    }
}

// Keys found here are sent as virtual keys without a character, the space among them. 0 lets
// handleKey try characterOf instead.
uint8 virtualKeyOf(KeySym keysym)
{
    switch (keysym) {
    case XK_BackSpace: return VKEY_BACK;
    case XK_Tab: return VKEY_TAB;
    case XK_Return: return VKEY_RETURN;
    case XK_KP_Enter: return VKEY_ENTER;
    case XK_Escape: return VKEY_ESCAPE;
    case XK_space: return VKEY_SPACE;
    case XK_End: return VKEY_END;
    case XK_Home: return VKEY_HOME;
    case XK_Left: return VKEY_LEFT;
    case XK_Up: return VKEY_UP;
    case XK_Right: return VKEY_RIGHT;
    case XK_Down: return VKEY_DOWN;
    case XK_Page_Up: return VKEY_PAGEUP;
    case XK_Page_Down: return VKEY_PAGEDOWN;
    case XK_Insert: return VKEY_INSERT;
    case XK_Delete: return VKEY_DELETE;
    default: return 0;
    }
}

// Latin-1 keysyms are their code points; Unicode keysyms carry theirs below 0x01000000.
int32 characterOf(KeySym keysym)
{
    if (keysym >= 0x20 && keysym < 0x100)
        return static_cast<int32>(keysym);
    // Keysym 0x010020AC gives 0x20AC, the euro sign. Function and modifier keysyms such as 0xFFE1
    // for the left Shift match neither test and give 0.
    if ((keysym & 0xFF000000) == 0x01000000)
        return static_cast<int32>(keysym & 0x00FFFFFF);
    return 0;
}

} // namespace

// Leaves display and window unset when no connection can be opened. Otherwise the window, its
// Cairo surface and the buffer are made in that order, as each needs the one before.
X11PlatformFrame::X11PlatformFrame(CFrame* frame, Window parent, Steinberg::Linux::IRunLoop* runLoop)
: frame(frame), runLoop(runLoop)
{
    display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const CRect size = frame->getViewSize();
    // X rejects a window with a width or height of 0, so an empty frame gets one pixel.
    const auto width = static_cast<unsigned int>(std::max(1., std::round(size.getWidth())));
    const auto height = static_cast<unsigned int>(std::max(1., std::round(size.getHeight())));
    window = XCreateSimpleWindow(display, parent, 0, 0, width, height, 0, 0, 0);
    // Chosen before the window is mapped, so that the first Expose is not missed.
    XSelectInput(display, window,
                 ExposureMask | ButtonPressMask | ButtonReleaseMask | PointerMotionMask | KeyPressMask |
                     KeyReleaseMask | StructureNotifyMask);
    windowSurface = cairo_xlib_surface_create(display, window, DefaultVisual(display, DefaultScreen(display)),
                                              static_cast<int>(width), static_cast<int>(height));
    createBuffer();
    XMapWindow(display, window);
    // Xlib collects requests on the client side; this sends them now, not at the next read of
    // events.
    XFlush(display);
    if (runLoop) {
        runLoop->addRef();
        // The connection's descriptor becomes readable when the server sends something, and the
        // loop then calls onFDIsSet.
        runLoop->registerEventHandler(this, ConnectionNumber(display));
        runLoop->registerTimer(this, kRedrawMilliseconds);
    } else {
        pumpTimer = Steinberg::Timer::create(this, kRedrawMilliseconds);
    }
}

X11PlatformFrame::~X11PlatformFrame()
{
    // Callbacks are stopped first so that none reaches a half-destroyed object. The Cairo surfaces
    // go before the window and the connection they use.
    if (runLoop) {
        runLoop->unregisterEventHandler(this);
        runLoop->unregisterTimer(this);
        runLoop->release();
    }
    if (pumpTimer) {
        pumpTimer->stop();
        pumpTimer->release();
    }
    if (buffer)
        cairo_surface_destroy(buffer);
    if (windowSurface)
        cairo_surface_destroy(windowSurface);
    if (window)
        XDestroyWindow(display, window);
    if (display)
        XCloseDisplay(display);
}

// Takes its size from windowSurface, which therefore has to exist and have its new size already.
// The new image starts blank and nothing is copied from the old one, so all of it is marked dirty.
void X11PlatformFrame::createBuffer()
{
    if (buffer)
        cairo_surface_destroy(buffer);
    buffer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_xlib_surface_get_width(windowSurface),
                                        cairo_xlib_surface_get_height(windowSurface));
    dirty = CRect(0, 0, cairo_xlib_surface_get_width(windowSurface), cairo_xlib_surface_get_height(windowSurface));
}

CPoint X11PlatformFrame::framePoint(int x, int y) const
{
    return CPoint(x, y).offset(frame->getViewSize().getTopLeft());
}

// Keeps one bounding rectangle: two small areas in opposite corners make the next redraw cover
// everything between them. Edges are rounded outwards, so 10.4 to 20.2 becomes 10 to 21 and partly
// covered pixels are included.
void X11PlatformFrame::invalidRect(const CRect& windowRect)
{
    CRect local = windowRect;
    local.offsetInverse(frame->getViewSize().getTopLeft());
    local.left = std::floor(local.left);
    local.top = std::floor(local.top);
    local.right = std::ceil(local.right);
    local.bottom = std::ceil(local.bottom);
    dirty.unite(local);
}

void X11PlatformFrame::setSize(const CRect& windowRect)
{
    const auto width = static_cast<int>(std::max(1., std::round(windowRect.getWidth())));
    const auto height = static_cast<int>(std::max(1., std::round(windowRect.getHeight())));
    XResizeWindow(display, window, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
    // Cairo does not follow the size of an X window by itself. It has to be told before
    // createBuffer reads the size back.
    cairo_xlib_surface_set_size(windowSurface, width, height);
    createBuffer();
    XFlush(display);
}

void* X11PlatformFrame::getPlatformRepresentation() const
{
    // The window's numeric X identifier carried in a pointer, not an address. create unpacks the
    // parent the same way.
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(window));
}

// An event may close the frame, which drops this window; both stay alive until the handler ends.
void PLUGIN_API X11PlatformFrame::onFDIsSet(Steinberg::Linux::FileDescriptor)
{
    remember();
    frame->remember();
    processEvents();
    frame->forget();
    forget();
}

void PLUGIN_API X11PlatformFrame::onTimer()
{
    remember();
    frame->remember();
    // Xlib may have read events into its own queue already, where the descriptor no longer signals
    // them. Reading here as well keeps them from waiting for new traffic.
    processEvents();
    // One of those events may have closed the frame, and then there is nothing left to draw for.
    if (frame->getPlatformFrame() == this)
        redraw();
    frame->forget();
    forget();
}

void X11PlatformFrame::onTimer(Steinberg::Timer*)
{
    onTimer();
}

Steinberg::tresult PLUGIN_API X11PlatformFrame::queryInterface(const Steinberg::TUID iid, void** obj)
{
    using namespace Steinberg;
    if (FUnknownPrivate::iidEqual(iid, Linux::IEventHandler::iid)) {
        *obj = static_cast<Linux::IEventHandler*>(this);
        return kResultOk;
    }
    if (FUnknownPrivate::iidEqual(iid, Linux::ITimerHandler::iid)) {
        *obj = static_cast<Linux::ITimerHandler*>(this);
        return kResultOk;
    }
    // Both handler interfaces derive from FUnknown, so a direct cast would be ambiguous. Going
    // through the same base each time gives one object one FUnknown pointer.
    if (FUnknownPrivate::iidEqual(iid, FUnknown::iid)) {
        *obj = static_cast<Linux::IEventHandler*>(this);
        return kResultOk;
    }
    *obj = nullptr;
    return kNoInterface;
}

void X11PlatformFrame::processEvents()
{
    // Tested again before each event because the one before may have closed the frame. The
    // references held by the callers keep this object and the connection usable for that test.
    while (frame->getPlatformFrame() == this && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.xany.window == window)
            handleEvent(event);
    }
}

void X11PlatformFrame::handleEvent(XEvent& event)
{
    switch (event.type) {
    case Expose:
        // Expose gives window coordinates while invalidRect expects frame coordinates, so the
        // corner is added here and taken off there.
        invalidRect(CRect(event.xexpose.x, event.xexpose.y, event.xexpose.x + event.xexpose.width,
                          event.xexpose.y + event.xexpose.height)
                        .offset(frame->getViewSize().getTopLeft()));
        break;
    case ButtonPress:
    case ButtonRelease: handleButton(event.xbutton, event.type == ButtonPress); break;
    case MotionNotify: {
        CPoint where = framePoint(event.xmotion.x, event.xmotion.y);
        frame->platformOnMouseMoved(where, buttonStateOf(event.xmotion.state));
        break;
    }
    case KeyPress:
    case KeyRelease: handleKey(event.xkey, event.type == KeyPress); break;
    default: break;
    }
}

void X11PlatformFrame::handleButton(const XButtonEvent& event, bool press)
{
    CPoint where = framePoint(event.x, event.y);
    // Held buttons are masked out, so the frame is told only of the button that changed.
    const int32 modifiers = buttonStateOf(event.state) & (kShift | kControl | kAlt);
    if (event.button >= Button4 && event.button <= 7) {
        // Wheel steps arrive as presses of buttons 4 to 7.
        if (press) {
            const bool vertical = event.button == Button4 || event.button == Button5;
            // Buttons 4 and 6 step by +1, 5 and 7 by -1. The release that follows each step is
            // ignored.
            const float distance = (event.button == Button4 || event.button == 6) ? 1.f : -1.f;
            frame->platformOnMouseWheel(where, vertical ? kMouseWheelAxisY : kMouseWheelAxisX, distance, modifiers);
        }
        return;
    }
    int32 buttons = buttonOf(event.button) | modifiers;
    if (!press) {
        frame->platformOnMouseUp(where, buttons);
        return;
    }
    // X has no double-click event, so it is found from the server's timestamps. Clearing the
    // button afterwards makes a third press count as a first one: presses at 0, 300, 500 and 700
    // ms come out as single, double, single, double.
    if (event.button == lastClickButton && event.time - lastClickTime <= kDoubleClickMilliseconds) {
        buttons |= kDoubleClick;
        lastClickButton = 0;
    } else {
        lastClickButton = event.button;
    }
    lastClickTime = event.time;
    // Key events go to the window with the input focus, so a click has to claim it before the
    // frame's text edits can receive typing.
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    frame->platformOnMouseDown(where, buttons);
}

void X11PlatformFrame::handleKey(XKeyEvent& event, bool press)
{
    char text[8];
    KeySym keysym = NoSymbol;
    // Called for the keysym with Shift and Lock applied, so Shift and the a key give A; the text
    // it writes is not used.
    XLookupString(&event, text, sizeof(text), &keysym, nullptr);
    VstKeyCode code;
    code.virt = virtualKeyOf(keysym);
    code.character = code.virt ? 0 : characterOf(keysym);
    if (event.state & ShiftMask)
        code.modifier |= MODIFIER_SHIFT;
    if (event.state & ControlMask)
        code.modifier |= MODIFIER_CONTROL;
    if (event.state & Mod1Mask)
        code.modifier |= MODIFIER_ALTERNATE;
    // Drops keys that are neither named nor characters, such as a modifier pressed alone.
    if (!code.virt && !code.character)
        return;
    if (press)
        frame->platformOnKeyDown(code);
    else
        frame->platformOnKeyUp(code);
}

// Paints and copies only the dirty area. The rest of the buffer and the window keep their earlier
// pixels.
void X11PlatformFrame::redraw()
{
    if (!window || dirty.isEmpty())
        return;
    const CRect area = dirty;
    // Cleared before drawing, so that areas invalidated while the frame draws stay marked for the
    // next tick.
    dirty = CRect();
    {
        // The block ends the context and the device before the buffer is flushed and read as a
        // source.
        CairoDrawDevice device(buffer);
        const CRect windowRect = frame->getViewSize();
        CGraphicsTransform base;
        base.translate(-windowRect.left, -windowRect.top);
        CDrawContext context(
            device, CRect(0, 0, cairo_image_surface_get_width(buffer), cairo_image_surface_get_height(buffer)), base);
        context.setClipRect(CRect(area).offset(windowRect.getTopLeft()));
        CRect update = area;
        frame->platformDrawRect(&context, update.offset(windowRect.getTopLeft()));
    }
    cairo_surface_flush(buffer);
    cairo_t* cr = cairo_create(windowSurface);
    // Replaces the window's pixels outright; the default operator would blend a translucent buffer
    // over the old contents.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, buffer, 0, 0);
    cairo_rectangle(cr, area.left, area.top, area.getWidth(), area.getHeight());
    cairo_fill(cr);
    cairo_destroy(cr);
    // Passes Cairo's pending work to Xlib, and XFlush then sends it to the server; the order
    // matters.
    cairo_surface_flush(windowSurface);
    XFlush(display);
}

SharedPointer<IPlatformFrame> IPlatformFrame::create(CFrame* frame, void* parent, PlatformType type,
                                                     IPlatformFrameConfig* config)
{
    if (type == PlatformType::kOffscreen)
        return owned<IPlatformFrame>(new OffscreenPlatformFrame(frame));
    if (type != PlatformType::kX11EmbedWindowID || !parent || !frame)
        return {};
    // A missing or different config gives null here, and the frame then runs on its own timer.
    auto* x11Config = dynamic_cast<X11FrameConfig*>(config);
    auto platformFrame =
        VSTGUI::owned(new X11PlatformFrame(frame, static_cast<Window>(reinterpret_cast<std::uintptr_t>(parent)),
                                           x11Config ? x11Config->runLoop : nullptr));
    if (!platformFrame->isOpen())
        return {};
    return platformFrame;
}

} // namespace VSTGUI
