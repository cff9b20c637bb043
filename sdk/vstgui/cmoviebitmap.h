#pragma once

#include "sdk/vstgui/ccontrol.h"
#include "sdk/vstgui/imultibitmapcontrol.h"

namespace VSTGUI {

// A filmstrip display without mouse handling: shows the sub-image nearest to the value.
class CMovieBitmap : public CControl, public IMultiBitmapControl
{
public:
    // Sub-images one view high.
    CMovieBitmap(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                 const CPoint& offset = CPoint(0, 0));
    CMovieBitmap(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps, CCoord heightOfOneImage,
                 CBitmap* background, const CPoint& offset = CPoint(0, 0));

    // Where the first sub-image starts in the bitmap.
    virtual void setBackgroundOffset(const CPoint& newOffset)
    {
        offset = newOffset;
        setDirty();
    }
    const CPoint& getBackgroundOffset() const { return offset; }

    void draw(CDrawContext* context) override;
    CBaseObject* newCopy() const override { return new CMovieBitmap(*this); }

protected:
    CPoint offset;
};

} // namespace VSTGUI
