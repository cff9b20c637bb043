/*
 * Turns Win32 messages into calls on a CFrame and turns the frame's requests back into Win32
 * calls. windowProc finds the object behind a window, holds it and its frame alive, and hands the
 * message to handleMessage, which sends it on to the paint, mouse, wheel, key and scale methods.
 * Mouse positions gain the frame's top left corner on the way in, and invalid rectangles, popup
 * points and drawing lose it on the way out. Drawing happens in WM_PAINT alone: invalidRect and
 * setSize mark areas invalid and Windows sends the paint later. All instances share openWindows,
 * which decides when the window class is registered and removed.
 */
#include "sdk/vstgui/platform/win32/win32platformframe.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/platform/offscreenplatformframe.h"
#include "sdk/vstgui/platform/win32/win32popupmenu.h"

#include <windowsx.h>

#include <cmath>

namespace VSTGUI {
namespace {

const wchar_t kWindowClass[] = L"OskelVSTGUIFrame";
// Frames whose windows exist: the class is registered while there are any, since a module's
// classes outlive its unloading otherwise.
int openWindows = 0;

// Looks up the module by the address of this very function, so the result is the binary that holds
// this code even when that is a DLL in a host process. GetModuleHandle(nullptr) would name the
// host's executable instead. The reference count stays unchanged, so nothing has to be freed.
HINSTANCE moduleInstance()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&moduleInstance), &module);
    return module;
}

// Shift and Control come from the message's key flags. Those flags have no bit for Alt, so it is
// read from the keyboard state, where a negative value means the key is down.
int32 modifiersOf(WPARAM keys)
{
    int32 buttons = 0;
    if (keys & MK_SHIFT)
        buttons |= kShift;
    if (keys & MK_CONTROL)
        buttons |= kControl;
    if (GetKeyState(VK_MENU) < 0)
        buttons |= kAlt;
    return buttons;
}

int32 buttonsOf(WPARAM keys)
{
    int32 buttons = modifiersOf(keys);
    if (keys & MK_LBUTTON)
        buttons |= kLButton;
    if (keys & MK_MBUTTON)
        buttons |= kMButton;
    if (keys & MK_RBUTTON)
        buttons |= kRButton;
    return buttons;
}

// The default stands for the right button, so callers must pass button messages only;
// handleMessage sees to that.
int32 buttonOf(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP: return kLButton;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_MBUTTONUP: return kMButton;
    default: return kRButton;
    }
}

// Keys outside this table give 0 and key() drops them. Printable ones, the space included, arrive
// as WM_CHAR.
uint8 virtualKeyOf(WPARAM key)
{
    switch (key) {
    case VK_BACK: return VKEY_BACK;
    case VK_TAB: return VKEY_TAB;
    case VK_RETURN: return VKEY_RETURN;
    case VK_ESCAPE: return VKEY_ESCAPE;
    case VK_END: return VKEY_END;
    case VK_HOME: return VKEY_HOME;
    case VK_LEFT: return VKEY_LEFT;
    case VK_UP: return VKEY_UP;
    case VK_RIGHT: return VKEY_RIGHT;
    case VK_DOWN: return VKEY_DOWN;
    case VK_PRIOR: return VKEY_PAGEUP;
    case VK_NEXT: return VKEY_PAGEDOWN;
    case VK_INSERT: return VKEY_INSERT;
    case VK_DELETE: return VKEY_DELETE;
    default: return 0;
    }
}

uint8 keyModifiers()
{
    uint8 modifier = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        modifier |= MODIFIER_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        modifier |= MODIFIER_CONTROL;
    if (GetKeyState(VK_MENU) < 0)
        modifier |= MODIFIER_ALTERNATE;
    return modifier;
}

// GetDpiForWindow exists from Windows 10 on; 0 where it does not.
UINT windowDotsPerInch(HWND window)
{
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    // Looked up once and kept, as the function cannot be linked directly on systems that lack it.
    static const auto getDpiForWindow = reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    return getDpiForWindow ? getDpiForWindow(window) : 0;
}

} // namespace

// Registers the class for the first window, then opens a child of the parent at its top left
// corner. On failure window stays null, which isOpen reports. While CreateWindowExW runs, window
// is still null too, so windowProc gives the messages sent during creation to DefWindowProcW.
Win32PlatformFrame::Win32PlatformFrame(CFrame* frame, HWND parent) : frame(frame)
{
    const HINSTANCE instance = moduleInstance();
    if (openWindows == 0) {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof(windowClass);
        // Without this style Windows sends a second plain button-down in place of the DBLCLK
        // messages that mouseButton turns into kDoubleClick.
        windowClass.style = CS_DBLCLKS;
        windowClass.lpfnWndProc = windowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
        windowClass.lpszClassName = kWindowClass;
        // A class left registered by this module (a frame that was never closed) serves as well.
        if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            return;
    }
    // Counted before the window is made, so the destructor's decrement matches even when
    // CreateWindowExW fails.
    ++openWindows;
    const CRect size = frame->getViewSize();
    window = CreateWindowExW(0, kWindowClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0, 0,
                             static_cast<int>(std::lround(size.getWidth())),
                             static_cast<int>(std::lround(size.getHeight())), parent, nullptr, instance, this);
}

// The drawing objects go first, while the window they draw to still exists.
Win32PlatformFrame::~Win32PlatformFrame()
{
    device.reset();
    renderTarget.Reset();
    if (window) {
        // DestroyWindow sends messages before it returns. With the pointer cleared they go to
        // DefWindowProcW and cannot reach, or hold a reference to, an object that is being
        // destroyed.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        DestroyWindow(window);
    }
    // The count is still 0 when registering the class failed, so it is tested before it is
    // lowered. Windows refuses to unregister a class that has windows, hence this comes after
    // DestroyWindow.
    if (openWindows > 0 && --openWindows == 0)
        UnregisterClassW(kWindowClass, moduleInstance());
}

LRESULT CALLBACK Win32PlatformFrame::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the last argument of CreateWindowExW, here the frame object. It is
    // stored with the window so that later messages can find it.
    if (message == WM_NCCREATE) {
        auto* created = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created->lpCreateParams));
    }
    auto* self = reinterpret_cast<Win32PlatformFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self || !self->window)
        return DefWindowProcW(window, message, wParam, lParam);
    // A message may close the frame, which drops this window; both stay alive until it is handled.
    CFrame* frame = self->frame;
    // These references are released in reverse order below. The last forget may delete self, so
    // the result is kept in a local and no member is read afterwards.
    self->remember();
    frame->remember();
    const LRESULT result = self->handleMessage(message, wParam, lParam);
    frame->forget();
    self->forget();
    return result;
}

LRESULT Win32PlatformFrame::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // Claims the background is erased, so Windows does not fill it before each paint, which would
    // flicker.
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_RBUTTONUP: mouseButton(message, wParam, lParam); return 0;
    case WM_MOUSEMOVE: {
        CPoint where = framePoint(lParam);
        frame->platformOnMouseMoved(where, buttonsOf(wParam));
        return 0;
    }
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL: mouseWheel(message, wParam, lParam); return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR: key(message, wParam); return 0;
    // Inside a dialog, Tab, Enter, Escape and the arrow keys would otherwise be used for dialog
    // navigation and never arrive here.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_DPICHANGED: dotsPerInchChanged(LOWORD(wParam)); return 0;
    // This message, sent to child windows, carries no resolution, unlike WM_DPICHANGED, so the
    // window is asked.
    case WM_DPICHANGED_AFTERPARENT: dotsPerInchChanged(windowDotsPerInch(window)); return 0;
    case WM_SIZE:
        // The target keeps its own pixel size and would otherwise be stretched to the new client
        // area. Before the first paint there is none, and ensureRenderTarget reads the size then.
        if (renderTarget)
            renderTarget->Resize(D2D1::SizeU(LOWORD(lParam), HIWORD(lParam)));
        return 0;
    default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

// The per-monitor content scale: the window's dots per inch against Windows' 96.
void Win32PlatformFrame::dotsPerInchChanged(UINT dotsPerInch)
{
    // A resolution of 0 means it is unknown and leaves the scale alone. 144 dots per inch give 144
    // / 96 = 1.5.
    if (dotsPerInch > 0 && frame->getEditor())
        frame->getEditor()->onContentScaleChanged(dotsPerInch / 96.);
}

// The macros keep the sign, which matters while the mouse is captured: 5 pixels left of the window
// is -5, where LOWORD would give 65531. With the frame's corner at (100, 50), window point (10,
// 20) becomes (110, 70).
CPoint Win32PlatformFrame::framePoint(LPARAM lParam) const
{
    return CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)).offset(frame->getViewSize().getTopLeft());
}

// Reports the button that changed plus the modifiers, not the other buttons held. Capture starts
// at a press, so a drag that leaves the window still delivers its moves and its release.
void Win32PlatformFrame::mouseButton(UINT message, WPARAM wParam, LPARAM lParam)
{
    CPoint where = framePoint(lParam);
    int32 buttons = buttonOf(message) | modifiersOf(wParam);
    if (message == WM_LBUTTONUP || message == WM_MBUTTONUP || message == WM_RBUTTONUP) {
        // The flags of a release no longer contain the released button. Capture therefore lasts
        // until the last of several held buttons is up.
        if (!(wParam & (MK_LBUTTON | MK_MBUTTON | MK_RBUTTON)))
            ReleaseCapture();
        frame->platformOnMouseUp(where, buttons);
        return;
    }
    if (message == WM_LBUTTONDBLCLK || message == WM_MBUTTONDBLCLK || message == WM_RBUTTONDBLCLK)
        buttons |= kDoubleClick;
    // The frame's text edits take keys through this window's focus.
    SetFocus(window);
    SetCapture(window);
    frame->platformOnMouseDown(where, buttons);
}

// Wheel messages carry screen coordinates; one notch is one step of distance.
void Win32PlatformFrame::mouseWheel(UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT point {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    ScreenToClient(window, &point);
    const CPoint where = CPoint(point.x, point.y).offset(frame->getViewSize().getTopLeft());
    // WHEEL_DELTA is 120, so a fine wheel's delta of 60 gives 0.5 and two notches backwards, -240,
    // give -2. The cast comes first to keep the fraction.
    const float distance = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA;
    frame->platformOnMouseWheel(where, message == WM_MOUSEWHEEL ? kMouseWheelAxisY : kMouseWheelAxisX, distance,
                                modifiersOf(GET_KEYSTATE_WPARAM(wParam)));
}

// Named keys come as key-down and key-up messages, typed characters as WM_CHAR.
void Win32PlatformFrame::key(UINT message, WPARAM wParam)
{
    VstKeyCode code;
    code.modifier = keyModifiers();
    if (message == WM_CHAR) {
        // Backspace, Tab, Enter and Escape also produce control characters here. They were already
        // delivered by WM_KEYDOWN and would count twice.
        if (wParam < 0x20 || wParam == 0x7F)
            return;
        code.character = static_cast<int32>(wParam);
        frame->platformOnKeyDown(code);
        return;
    }
    code.virt = virtualKeyOf(wParam);
    if (!code.virt)
        return;
    if (message == WM_KEYDOWN)
        frame->platformOnKeyDown(code);
    else
        frame->platformOnKeyUp(code);
}

// Does nothing when a target exists, so paint can call it each time. On failure device stays empty
// and paint skips drawing; the next WM_PAINT tries again.
bool Win32PlatformFrame::ensureRenderTarget()
{
    if (renderTarget)
        return true;
    ID2D1Factory* factory = Direct2DFactories::direct2D();
    RECT client {};
    GetClientRect(window, &client);
    // At 96 dots per inch one Direct2D unit is one pixel, so the frame's coordinates need no
    // scaling here. Alpha is ignored because the window is opaque.
    const D2D1_RENDER_TARGET_PROPERTIES properties =
        D2D1::RenderTargetProperties(D2D1_RENDER_TARGET_TYPE_DEFAULT,
                                     D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_IGNORE), 96.f, 96.f);
    const D2D1_HWND_RENDER_TARGET_PROPERTIES windowProperties = D2D1::HwndRenderTargetProperties(
        window, D2D1::SizeU(static_cast<UINT32>(client.right), static_cast<UINT32>(client.bottom)));
    if (!factory || FAILED(factory->CreateHwndRenderTarget(properties, windowProperties, &renderTarget)))
        return false;
    device = std::make_unique<Direct2DDrawDevice>(renderTarget);
    return true;
}

void Win32PlatformFrame::paint()
{
    PAINTSTRUCT paintStruct;
    // BeginPaint marks the invalid region as valid. It and EndPaint run even when nothing can be
    // drawn, as Windows would otherwise keep sending WM_PAINT.
    BeginPaint(window, &paintStruct);
    const CRect area(paintStruct.rcPaint.left, paintStruct.rcPaint.top, paintStruct.rcPaint.right,
                     paintStruct.rcPaint.bottom);
    if (!area.isEmpty() && ensureRenderTarget()) {
        const CRect windowRect = frame->getViewSize();
        const D2D1_SIZE_U pixels = renderTarget->GetPixelSize();
        CGraphicsTransform base;
        // Moves frame coordinates to window pixels: with the frame's corner at (100, 50), frame
        // point (110, 60) lands on pixel (10, 10).
        base.translate(-windowRect.left, -windowRect.top);
        // The inner block ends the context's life before endDraw, so whatever it still does on
        // destruction falls inside the drawing pass.
        device->beginDraw();
        {
            CDrawContext context(*device, CRect(0, 0, pixels.width, pixels.height), base);
            CRect update = area;
            update.offset(windowRect.getTopLeft());
            context.setClipRect(update);
            frame->platformDrawRect(&context, update);
        }
        // A lost device gives a new render target on the next paint.
        if (!device->endDraw()) {
            device.reset();
            renderTarget.Reset();
            // BeginPaint has already validated the old region, so this new one outlasts EndPaint
            // and brings another WM_PAINT.
            InvalidateRect(window, nullptr, FALSE);
        }
    }
    EndPaint(window, &paintStruct);
}

void Win32PlatformFrame::invalidRect(const CRect& windowRect)
{
    CRect local = windowRect;
    local.offsetInverse(frame->getViewSize().getTopLeft());
    // Rounds outwards so that partly covered pixels are repainted: 10.4 to 20.2 becomes 10 to 21.
    const RECT rect {static_cast<LONG>(std::floor(local.left)), static_cast<LONG>(std::floor(local.top)),
                     static_cast<LONG>(std::ceil(local.right)), static_cast<LONG>(std::ceil(local.bottom))};
    InvalidateRect(window, &rect, FALSE);
}

// Uses only the size of the rectangle; SWP_NOMOVE makes Windows ignore the position 0, 0. The
// render target follows through the WM_SIZE this causes.
void Win32PlatformFrame::setSize(const CRect& windowRect)
{
    SetWindowPos(window, nullptr, 0, 0, static_cast<int>(std::lround(windowRect.getWidth())),
                 static_cast<int>(std::lround(windowRect.getHeight())), SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    InvalidateRect(window, nullptr, FALSE);
}

// Returns after the menu has closed, since show waits for the user.
bool Win32PlatformFrame::popupMenu(COptionMenu* menu, const CPoint& windowPoint)
{
    CPoint local = windowPoint;
    local.offsetInverse(frame->getViewSize().getTopLeft());
    POINT screen {static_cast<LONG>(std::lround(local.x)), static_cast<LONG>(std::lround(local.y))};
    ClientToScreen(window, &screen);
    return Win32PopupMenu(menu).show(window, screen.x, screen.y);
}

SharedPointer<IPlatformFrame> IPlatformFrame::create(CFrame* frame, void* parent, PlatformType type,
                                                     IPlatformFrameConfig*)
{
    // Tested first because an offscreen frame needs no parent window.
    if (type == PlatformType::kOffscreen)
        return owned<IPlatformFrame>(new OffscreenPlatformFrame(frame));
    if (type != PlatformType::kHWND || !parent || !frame)
        return {};
    auto platformFrame = VSTGUI::owned(new Win32PlatformFrame(frame, static_cast<HWND>(parent)));
    // Leaving here drops the only reference, so the destructor cleans up what the constructor had
    // done.
    if (!platformFrame->isOpen())
        return {};
    return platformFrame;
}

} // namespace VSTGUI
