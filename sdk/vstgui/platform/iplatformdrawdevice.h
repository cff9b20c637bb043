#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/cdrawmode.h"
#include "sdk/vstgui/cgraphicspath.h"
#include "sdk/vstgui/cgraphicstransform.h"
#include "sdk/vstgui/clinestyle.h"

namespace VSTGUI {

class CFontDesc;
class IPlatformBitmap;

// The drawing backend behind CDrawContext: one surface of device pixels. Paths arrive in device
// coordinates; bitmaps and text in logical coordinates with the state's transform.
class IPlatformDrawDevice
{
public:
    // Everything an operation needs besides its own arguments.
    struct State
    {
        CGraphicsTransform transform;
        CRect clip; // device pixels
        CColor fillColor {kWhiteCColor};
        CColor frameColor {kBlackCColor};
        CColor fontColor {kWhiteCColor};
        CCoord lineWidth {1.}; // device pixels
        CLineStyle lineStyle;
        CDrawMode drawMode;
        float globalAlpha {1.f};
        BitmapInterpolationQuality quality {BitmapInterpolationQuality::kDefault};
    };

    virtual ~IPlatformDrawDevice() = default;

    virtual void fillPath(const CGraphicsPath& devicePath, const State& state, bool evenOdd) = 0;
    virtual void strokePath(const CGraphicsPath& devicePath, const State& state) = 0;
    // Draws the bitmap into dest so that its logical point offset lies at dest's top-left corner.
    virtual void drawBitmap(IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset, float alpha,
                            const State& state) = 0;
    // Draws one line of text starting at the baseline point in the font colour.
    virtual void drawText(const CFontDesc& font, UTF8StringPtr text, const CPoint& baseline, bool antialias,
                          const State& state) = 0;
};

} // namespace VSTGUI
