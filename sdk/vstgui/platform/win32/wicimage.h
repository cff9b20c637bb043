#pragma once

#include "sdk/vstgui/platform/iplatformimage.h"
#include "sdk/vstgui/platform/win32/direct2ddrawdevice.h"

namespace VSTGUI {

// An offscreen premultiplied BGRA WIC bitmap with a Direct2D render target on it. Reading
// pixels or writing the file first finishes the running drawing pass; the pixels read are kept
// until the next pass.
class WicImage : public IPlatformImage
{
public:
    WicImage(ComPtr<IWICBitmap> bitmap, ComPtr<ID2D1RenderTarget> target);

    uint32 getWidth() const override;
    uint32 getHeight() const override;
    IPlatformDrawDevice& getDrawDevice() override { return device; }
    CColor getPixel(uint32 x, uint32 y) override;
    bool writePng(UTF8StringPtr path) override;

private:
    // The image's pixels, not premultiplied, row after row; empty when they cannot be read.
    const std::vector<CColor>& readPixels();

    ComPtr<IWICBitmap> bitmap;
    Direct2DDrawDevice device;
    std::vector<CColor> pixels;
};

} // namespace VSTGUI
