#pragma once

#include "sdk/vstgui/cbaseobject.h"
#include "sdk/vstgui/cpoint.h"
#include "sdk/vstgui/sharedpointer.h"

namespace VSTGUI {

// The image of a CBitmap as the drawing backend holds it.
class IPlatformBitmap : public CBaseObject
{
public:
    // Decodes PNG bytes; empty when they are no PNG image.
    static SharedPointer<IPlatformBitmap> createFromMemory(const void* data, uint32 size);

    // The size in image pixels.
    virtual CPoint getSize() const = 0;
    // Image pixels per logical pixel.
    virtual double getScaleFactor() const = 0;
    virtual void setScaleFactor(double factor) = 0;
};

} // namespace VSTGUI
