/*
 * Keeps each factory in a raw pointer inside its own function, so no destructor releases it at
 * unload. The Direct2D and DirectWrite factories are tried once, the WIC one until it succeeds.
 */
#include "sdk/vstgui/platform/win32/direct2dfactories.h"

namespace VSTGUI {

ID2D1Factory* Direct2DFactories::direct2D()
{
    // The initialiser runs once, so a failure here stays null for the rest of the process. Being
    // single-threaded, the factory and what it makes must not be used by two threads at the same
    // time.
    static ID2D1Factory* factory = [] {
        ID2D1Factory* made = nullptr;
        D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, __uuidof(ID2D1Factory), nullptr,
                          reinterpret_cast<void**>(&made));
        return made;
    }();
    return factory;
}

IDWriteFactory* Direct2DFactories::directWrite()
{
    static IDWriteFactory* factory = [] {
        IDWriteFactory* made = nullptr;
        DWriteCreateFactory(DWRITE_FACTORY_TYPE_SHARED, __uuidof(IDWriteFactory), reinterpret_cast<IUnknown**>(&made));
        return made;
    }();
    return factory;
}

// A call before COM is initialised fails and is tried again on the next call.
IWICImagingFactory* Direct2DFactories::imaging()
{
    static IWICImagingFactory* factory = nullptr;
    if (!factory)
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory));
    return factory;
}

} // namespace VSTGUI
