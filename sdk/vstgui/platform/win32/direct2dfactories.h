#pragma once

#include <d2d1.h>
#include <dwrite.h>
#include <wincodec.h>
#include <wrl/client.h>

namespace VSTGUI {

template <typename T>
using ComPtr = Microsoft::WRL::ComPtr<T>;

// The Direct2D, DirectWrite and WIC factories, made on first use and kept until the process
// ends (never released while the module unloads, when COM may already be gone). WIC is a COM
// class: the calling thread has COM initialised (the module's start-up does that on the host's
// thread). Each is null when the system cannot make it.
class Direct2DFactories
{
public:
    static ID2D1Factory* direct2D();
    static IDWriteFactory* directWrite();
    static IWICImagingFactory* imaging();
};

} // namespace VSTGUI
