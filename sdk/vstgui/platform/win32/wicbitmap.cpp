#include "sdk/vstgui/platform/win32/wicbitmap.h"

namespace VSTGUI {
namespace {

ComPtr<IWICBitmap> decodePng(IWICImagingFactory* factory, const void* data, uint32 size)
{
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmap> bitmap;
    if (FAILED(factory->CreateStream(&stream))
        || FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), size))
        || FAILED(factory->CreateDecoderFromStream(stream.Get(), &GUID_ContainerFormatPng, WICDecodeMetadataCacheOnLoad,
                                                   &decoder))
        || FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter))
        || FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
                                        0., WICBitmapPaletteTypeCustom))
        || FAILED(factory->CreateBitmapFromSource(converter.Get(), WICBitmapCacheOnLoad, &bitmap)))
        return {};
    return bitmap;
}

} // namespace

CPoint WicBitmap::getSize() const
{
    UINT width = 0, height = 0;
    bitmap->GetSize(&width, &height);
    return {static_cast<CCoord>(width), static_cast<CCoord>(height)};
}

SharedPointer<IPlatformBitmap> IPlatformBitmap::createFromMemory(const void* data, uint32 size)
{
    IWICImagingFactory* factory = Direct2DFactories::imaging();
    if (!data || size == 0 || !factory)
        return {};
    ComPtr<IWICBitmap> bitmap = decodePng(factory, data, size);
    if (!bitmap)
        return {};
    return owned<IPlatformBitmap>(new WicBitmap(std::move(bitmap)));
}

} // namespace VSTGUI
