/*
 * An image in memory that Direct2D draws into and the processor reads back. The WIC bitmap holds
 * the pixels, and the draw device works on a render target over that same bitmap. Drawing gathers
 * in a pass that readPixels must end before the bitmap is locked; it then turns the premultiplied
 * pixels into straight colours and keeps them until something is drawn again. getPixel and
 * writePng both work from that copy.
 */
#include "sdk/vstgui/platform/win32/wicimage.h"

#include "sdk/vstgui/platform/win32/directwritetext.h"

#include <cstring>
#include <string>

namespace VSTGUI {
namespace {

// Undoes the multiplication by alpha, rounding to nearest: channel 64 at alpha 128 gives (16320 +
// 64) / 128 = 128. A channel above its alpha would pass 255 and is capped. Alpha must not be 0,
// which readPixels sees to.
uint8 unpremultiply(uint32 channel, uint32 alpha)
{
    return static_cast<uint8>(std::min<uint32>(255, (channel * 255 + alpha / 2) / alpha));
}

} // namespace

WicImage::WicImage(ComPtr<IWICBitmap> bitmap, ComPtr<ID2D1RenderTarget> target)
: bitmap(std::move(bitmap)), device(std::move(target))
{
    // Clearing is a drawing call and needs an open pass. The first operations join this pass;
    // later passes do not clear, so they draw over what is there.
    device.beginDraw();
    device.getTarget()->Clear(D2D1::ColorF(0.f, 0.f, 0.f, 0.f));
}

uint32 WicImage::getWidth() const
{
    UINT width = 0, height = 0;
    bitmap->GetSize(&width, &height);
    return width;
}

uint32 WicImage::getHeight() const
{
    UINT width = 0, height = 0;
    bitmap->GetSize(&width, &height);
    return height;
}

const std::vector<CColor>& WicImage::readPixels()
{
    // An open pass may have changed the image, so the copy counts only when no pass is running. An
    // empty copy means none was read yet or reading failed, and it is tried again.
    if (!device.isDrawing() && !pixels.empty())
        return pixels;
    // Direct2D may hold drawing back until the pass ends, so reading the bitmap earlier could miss
    // some of it.
    device.endDraw();
    pixels.clear();
    const uint32 width = getWidth(), height = getHeight();
    const WICRect all {0, 0, static_cast<INT>(width), static_cast<INT>(height)};
    ComPtr<IWICBitmapLock> lock;
    UINT stride = 0, size = 0;
    BYTE* data = nullptr;
    if (FAILED(bitmap->Lock(&all, WICBitmapLockRead, &lock)) || FAILED(lock->GetStride(&stride)) ||
        FAILED(lock->GetDataPointer(&size, &data)))
        return pixels;
    pixels.reserve(size_t(width) * height);
    for (uint32 y = 0; y < height; ++y) {
        for (uint32 x = 0; x < width; ++x) {
            // Rows are stride bytes apart and a pixel takes four bytes, blue first: with a stride
            // of 16, the pixel at x = 2, y = 1 starts at byte 24.
            const BYTE* bgra = data + size_t(y) * stride + size_t(x) * 4;
            const uint32 alpha = bgra[3];
            // A fully transparent pixel has no colour to recover, and dividing by its alpha would
            // fail.
            pixels.push_back(alpha == 0 ? CColor(0, 0, 0, 0)
                                        : CColor(unpremultiply(bgra[2], alpha), unpremultiply(bgra[1], alpha),
                                                 unpremultiply(bgra[0], alpha), static_cast<uint8>(alpha)));
        }
    }
    return pixels;
}

CColor WicImage::getPixel(uint32 x, uint32 y)
{
    // Checked before reading, so a point outside neither ends the pass nor indexes past the copy.
    if (x >= getWidth() || y >= getHeight())
        return kTransparentCColor;
    const std::vector<CColor>& image = readPixels();
    // Pixels lie row by row: in an image 10 wide, x = 3, y = 2 is entry 23.
    return image.empty() ? kTransparentCColor : image[size_t(y) * getWidth() + x];
}

// PNG files hold straight (not premultiplied) colours.
bool WicImage::writePng(UTF8StringPtr path)
{
    IWICImagingFactory* factory = Direct2DFactories::imaging();
    const std::vector<CColor>& image = readPixels();
    if (!path || !factory || image.empty())
        return false;
    const uint32 width = getWidth(), height = getHeight();
    std::vector<BYTE> rows;
    rows.reserve(image.size() * 4);
    // The rows are packed without padding, which is why WritePixels below is given width * 4 as
    // the stride.
    for (const CColor& pixel : image)
        rows.insert(rows.end(), {pixel.blue, pixel.green, pixel.red, pixel.alpha});
    const std::wstring widePath = DirectWriteText::wideOf(path);
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapEncoder> encoder;
    ComPtr<IWICBitmapFrameEncode> frame;
    // The encoder may replace this with the nearest format it supports. The rows are laid out for
    // this one alone, so a changed format ends the writing with false.
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    // The steps depend on each other in this order, and the first failure skips the rest. The
    // frame has to be committed before the encoder, which completes the file.
    return SUCCEEDED(factory->CreateStream(&stream)) &&
           SUCCEEDED(stream->InitializeFromFilename(widePath.c_str(), GENERIC_WRITE)) &&
           SUCCEEDED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
           SUCCEEDED(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache)) &&
           SUCCEEDED(encoder->CreateNewFrame(&frame, nullptr)) && SUCCEEDED(frame->Initialize(nullptr)) &&
           SUCCEEDED(frame->SetSize(width, height)) && SUCCEEDED(frame->SetPixelFormat(&format)) &&
           IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA) &&
           SUCCEEDED(frame->WritePixels(height, width * 4, static_cast<UINT>(rows.size()), rows.data())) &&
           SUCCEEDED(frame->Commit()) && SUCCEEDED(encoder->Commit());
}

SharedPointer<IPlatformImage> IPlatformImage::create(uint32 width, uint32 height)
{
    IWICImagingFactory* factory = Direct2DFactories::imaging();
    ID2D1Factory* direct2D = Direct2DFactories::direct2D();
    if (width == 0 || height == 0 || !factory || !direct2D)
        return {};
    ComPtr<IWICBitmap> bitmap;
    ComPtr<ID2D1RenderTarget> target;
    // At 96 dpi one Direct2D unit is one pixel, so device coordinates need no scaling. The pixel
    // format has to match that of the WIC bitmap made below, premultiplied BGRA.
    const D2D1_RENDER_TARGET_PROPERTIES properties = D2D1::RenderTargetProperties(
        D2D1_RENDER_TARGET_TYPE_DEFAULT, D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED),
        96.f, 96.f);
    if (FAILED(factory->CreateBitmap(width, height, GUID_WICPixelFormat32bppPBGRA, WICBitmapCacheOnLoad, &bitmap)) ||
        FAILED(direct2D->CreateWicBitmapRenderTarget(bitmap.Get(), properties, &target)))
        return {};
    return owned<IPlatformImage>(new WicImage(std::move(bitmap), std::move(target)));
}

} // namespace VSTGUI
