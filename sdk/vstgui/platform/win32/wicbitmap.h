#pragma once

#include "sdk/vstgui/platform/iplatformbitmap.h"
#include "sdk/vstgui/platform/resampledregions.h"
#include "sdk/vstgui/platform/win32/direct2dfactories.h"

namespace VSTGUI {

// A bitmap decoded by WIC into memory as premultiplied BGRA, so that every pixel is read once
// when it is made and a damaged image is refused then.
class WicBitmap : public IPlatformBitmap
{
public:
    explicit WicBitmap(ComPtr<IWICBitmap> bitmap) : bitmap(std::move(bitmap)) {}

    CPoint getSize() const override;
    double getScaleFactor() const override { return scaleFactor; }
    void setScaleFactor(double factor) override { scaleFactor = factor; }

    IWICBitmap* getSource() const { return bitmap.Get(); }
    // The image's pixels x0..x1, y0..y1 resampled to (width, height) pixels, owned by the bitmap
    // and kept while the zoom stays; null when WIC cannot hold it.
    IWICBitmap* resampledRegion(int x0, int y0, int x1, int y1, int width, int height);

private:
    ComPtr<IWICBitmap> bitmap;
    ResampledRegions<ComPtr<IWICBitmap>> resampled;
    double scaleFactor {1.};
};

} // namespace VSTGUI
