#pragma once

#include "sdk/vstgui/platform/iplatformframe.h"
#include "sdk/vstgui/platform/win32/direct2ddrawdevice.h"

#include <windows.h>

#include <memory>

namespace VSTGUI {

// A frame's child window inside the host's HWND. WM_PAINT draws the invalid region through a
// Direct2D HWND render target (made on first paint, resized with the window, made again when
// Direct2D asks for it); the window's mouse, wheel and key messages reach the frame. When no
// render target can be made the window stays as it is and nothing fails.
class Win32PlatformFrame : public IPlatformFrame
{
public:
    // Opens the window; isOpen tells whether that worked.
    Win32PlatformFrame(CFrame* frame, HWND parent);
    ~Win32PlatformFrame() override;
    Win32PlatformFrame(const Win32PlatformFrame&) = delete;
    Win32PlatformFrame& operator=(const Win32PlatformFrame&) = delete;

    bool isOpen() const { return window != nullptr; }

    // IPlatformFrame
    void invalidRect(const CRect& windowRect) override;
    void setSize(const CRect& windowRect) override;
    void* getPlatformRepresentation() const override { return window; }
    bool popupMenu(COptionMenu* menu, const CPoint& windowPoint) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    bool ensureRenderTarget();
    void mouseButton(UINT message, WPARAM wParam, LPARAM lParam);
    void mouseWheel(UINT message, WPARAM wParam, LPARAM lParam);
    void key(UINT message, WPARAM wParam);
    void dotsPerInchChanged(UINT dotsPerInch);
    CPoint framePoint(LPARAM lParam) const;

    CFrame* frame;
    HWND window {nullptr};
    ComPtr<ID2D1HwndRenderTarget> renderTarget;
    std::unique_ptr<Direct2DDrawDevice> device;
};

} // namespace VSTGUI
