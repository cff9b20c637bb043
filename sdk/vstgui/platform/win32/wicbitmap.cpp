/*
 * Decodes PNG data into a WIC bitmap and makes resampled copies of parts of it for drawing.
 * createFromMemory runs the decoding chain at once and gives null if a step fails, so a WicBitmap
 * made here has its pixels. resampledRegion asks the bitmap's store for a part at a given size; on
 * a miss it locks source and target, resamples between them and leaves the result in the store.
 */
#include "sdk/vstgui/platform/win32/wicbitmap.h"

#include "sdk/vstgui/platform/arearesampler.h"

namespace VSTGUI {
namespace {

ComPtr<IWICBitmap> decodePng(IWICImagingFactory* factory, const void* data, uint32 size)
{
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    ComPtr<IWICBitmap> bitmap;
    // The stream reads the caller's memory without copying it, so data must stay valid during this
    // call. The last step reads the converted pixels into a bitmap of their own, after which data
    // may go.
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), &GUID_ContainerFormatPng, WICDecodeMetadataCacheOnLoad,
                                                &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(factory->CreateBitmapFromSource(converter.Get(), WICBitmapCacheOnLoad, &bitmap)))
        return {};
    return bitmap;
}

// The pixels of area in bitmap, locked for reading or writing while the lock is held.
struct LockedPixels
{
    ComPtr<IWICBitmapLock> lock;
    AreaResampler::Pixels pixels;
};

LockedPixels lockPixels(IWICBitmap* bitmap, const WICRect& area, DWORD access)
{
    // A failed step returns a default value instead, whose null lock tells the caller; a lock
    // already taken is released with this one.
    LockedPixels locked {{}, {nullptr, 0, area.Width, area.Height}};
    UINT stride = 0, size = 0;
    BYTE* data = nullptr;
    if (FAILED(bitmap->Lock(&area, access, &locked.lock)) || FAILED(locked.lock->GetStride(&stride)) ||
        FAILED(locked.lock->GetDataPointer(&size, &data)))
        return {};
    locked.pixels.data = data;
    // The distance between rows in bytes, which may be more than four times the width, so rows are
    // to be stepped by it.
    locked.pixels.stride = static_cast<int>(stride);
    return locked;
}

} // namespace

IWICBitmap* WicBitmap::resampledRegion(int x0, int y0, int x1, int y1, int width, int height)
{
    // The result is a plain pointer with no reference added. The store drops it once a part is
    // asked for at another ratio, so a caller that keeps it longer must hold its own reference.
    return resampled
        .get(x0, y0, x1, y1, width, height,
             [this](int left, int top, int right, int bottom, int w, int h) {
                 ComPtr<IWICBitmap> target;
                 IWICImagingFactory* factory = Direct2DFactories::imaging();
                 // A null result is stored like a bitmap: the same part at the same size is not
                 // tried again until the store is emptied.
                 if (!factory ||
                     FAILED(factory->CreateBitmap(static_cast<UINT>(w), static_cast<UINT>(h),
                                                  GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad, &target)))
                     return ComPtr<IWICBitmap>();
                 // The lock takes a position and a size, not two corners: 10 to 30 becomes left
                 // 10, width 20. Both locks end when this function returns, so the target is
                 // unlocked before it is drawn.
                 const LockedPixels from =
                     lockPixels(bitmap.Get(), {left, top, right - left, bottom - top}, WICBitmapLockRead);
                 const LockedPixels to = lockPixels(target.Get(), {0, 0, w, h}, WICBitmapLockWrite);
                 if (!from.lock || !to.lock)
                     return ComPtr<IWICBitmap>();
                 AreaResampler::resample(from.pixels, to.pixels);
                 return target;
             })
        .Get();
}

CPoint WicBitmap::getSize() const
{
    UINT width = 0, height = 0;
    // Should the call fail, the size stays 0 by 0.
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
