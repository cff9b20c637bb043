#pragma once

#include "sdk/vstgui/platform/iplatformbitmap.h"

namespace VSTGUI {

// A bitmap that knows only the pixel size from its PNG header; it is never drawn.
class PngHeaderBitmap : public IPlatformBitmap
{
public:
    explicit PngHeaderBitmap(const CPoint& size) : size(size) {}

    CPoint getSize() const override { return size; }
    double getScaleFactor() const override { return scaleFactor; }
    void setScaleFactor(double factor) override { scaleFactor = factor; }

private:
    CPoint size;
    double scaleFactor {1.};
};

} // namespace VSTGUI
