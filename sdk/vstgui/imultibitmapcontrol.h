#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

// A control drawn from a vertical filmstrip of sub-images of one height.
class IMultiBitmapControl
{
public:
    virtual ~IMultiBitmapControl() = default;

    virtual void setHeightOfOneImage(const CCoord& height) { heightOfOneImage = height; }
    virtual CCoord getHeightOfOneImage() const { return heightOfOneImage; }
    virtual void setNumSubPixmaps(int32 count) { subPixmaps = count; }
    virtual int32 getNumSubPixmaps() const { return subPixmaps; }
    // Derives the image height from the bitmap height of the control and the number of sub-images.
    virtual void autoComputeHeightOfOneImage();

protected:
    // Sub-images `height` high, as many as `bitmap` holds.
    void fitSubPixmaps(CCoord height, CBitmap* bitmap);

    CCoord heightOfOneImage {0};
    int32 subPixmaps {0};
};

} // namespace VSTGUI
