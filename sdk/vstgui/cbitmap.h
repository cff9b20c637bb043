#pragma once

#include "sdk/vstgui/cresourcedescription.h"
#include "sdk/vstgui/platform/iplatformbitmap.h"

namespace VSTGUI {

class CDrawContext;
struct CRect;

// A picture, loaded from a PNG resource of the module or set from a decoded platform bitmap.
// Its logical size is the image's pixel size divided by the image's scale factor.
class CBitmap : public CBaseObject
{
public:
    // An empty bitmap, for subclasses that set the image themselves.
    CBitmap() = default;
    // Loads the PNG resource of that name (case-insensitive); without one the bitmap stays empty.
    explicit CBitmap(const CResourceDescription& description);

    // Draws the part starting at the logical point offset into rect.
    virtual void draw(CDrawContext* context, const CRect& rect, const CPoint& offset = CPoint(0, 0), float alpha = 1.f);

    CCoord getWidth() const;
    CCoord getHeight() const;
    CPoint getSize() const { return {getWidth(), getHeight()}; }
    bool isLoaded() const { return platformBitmap != nullptr; }
    const CResourceDescription& getResourceDescription() const { return resourceDescription; }

    IPlatformBitmap* getPlatformBitmap() const { return platformBitmap; }
    void setPlatformBitmap(const SharedPointer<IPlatformBitmap>& bitmap) { platformBitmap = bitmap; }

private:
    CResourceDescription resourceDescription;
    SharedPointer<IPlatformBitmap> platformBitmap;
};

} // namespace VSTGUI
