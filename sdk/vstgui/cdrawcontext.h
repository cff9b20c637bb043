#pragma once

#include "sdk/vstgui/cfontdesc.h"
#include "sdk/vstgui/platform/iplatformdrawdevice.h"
#include "sdk/vstgui/sharedpointer.h"

#include <vector>

namespace VSTGUI {

enum CDrawStyle
{
    kDrawStroked = 0,
    kDrawFilled,
    kDrawFilledAndStroked
};

// Draws into one surface of a drawing backend. Coordinates are logical and pass through the
// current transform (the views' offsets and the frame's zoom) to device pixels.
class CDrawContext
{
public:
    enum PathDrawMode
    {
        kPathFilled,
        kPathFilledEvenOdd,
        kPathStroked
    };

    // Scoped application of a transform on top of the current one.
    class Transform
    {
    public:
        Transform(CDrawContext& context, const CGraphicsTransform& transform) : context(context)
        {
            context.pushTransform(transform);
        }
        ~Transform() { context.popTransform(); }
        Transform(const Transform&) = delete;
        Transform& operator=(const Transform&) = delete;

    private:
        CDrawContext& context;
    };

    // A context on a device whose surface covers surfaceRect (device pixels).
    CDrawContext(IPlatformDrawDevice& device, const CRect& surfaceRect, const CGraphicsTransform& base = {});

    void setLineStyle(const CLineStyle& style) { state.lineStyle = style; }
    const CLineStyle& getLineStyle() const { return state.lineStyle; }
    void setLineWidth(CCoord width) { lineWidth = width; }
    CCoord getLineWidth() const { return lineWidth; }
    void setDrawMode(CDrawMode mode) { state.drawMode = mode; }
    CDrawMode getDrawMode() const { return state.drawMode; }
    void setFillColor(const CColor& color) { state.fillColor = color; }
    CColor getFillColor() const { return state.fillColor; }
    void setFrameColor(const CColor& color) { state.frameColor = color; }
    CColor getFrameColor() const { return state.frameColor; }
    void setFontColor(const CColor& color) { state.fontColor = color; }
    CColor getFontColor() const { return state.fontColor; }
    // The font; a size or style given here replaces the font's own.
    void setFont(const CFontRef font, CCoord size = 0, int32 style = -1);
    const CFontDesc& getFont() const { return font; }
    void setGlobalAlpha(float alpha) { state.globalAlpha = alpha; }
    float getGlobalAlpha() const { return state.globalAlpha; }
    void setBitmapInterpolationQuality(BitmapInterpolationQuality quality) { state.quality = quality; }
    BitmapInterpolationQuality getBitmapInterpolationQuality() const { return state.quality; }

    // Clipping in the current coordinates; it replaces the previous clip within the surface.
    void setClipRect(const CRect& clip);
    CRect& getClipRect(CRect& clip) const;
    void resetClipRect();

    // Saves and restores colours, line settings, draw mode, font, alpha, clip and quality.
    void saveGlobalState();
    void restoreGlobalState();

    void pushTransform(const CGraphicsTransform& transform);
    void popTransform();
    const CGraphicsTransform& getCurrentTransform() const { return state.transform; }
    // Device pixels per logical unit in the current coordinates.
    double getScaleFactor() const { return state.transform.m11; }
    // The width of one device pixel in the current coordinates.
    CCoord getHairlineSize() const { return 1. / getScaleFactor(); }

    void drawLine(const CPoint& start, const CPoint& end);
    void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked);
    void drawEllipse(const CRect& rect, CDrawStyle style = kDrawStroked);
    void drawPolygon(const std::vector<CPoint>& points, CDrawStyle style = kDrawStroked);
    // Draws the part of the bitmap that starts at the logical point offset into dest.
    void drawBitmap(CBitmap* bitmap, const CRect& dest, const CPoint& offset = CPoint(0, 0), float alpha = 1.f);
    // One line of text placed in rect: vertically centred, horizontally as aligned.
    void drawString(UTF8StringPtr text, const CRect& rect, CHoriTxtAlign align = kCenterText, bool antialias = true);
    // One line of text whose baseline starts at point.
    void drawString(UTF8StringPtr text, const CPoint& point, bool antialias = true);
    CCoord getStringWidth(UTF8StringPtr text) const;

    // New paths; the caller owns the returned reference.
    CGraphicsPath* createGraphicsPath() { return new CGraphicsPath(); }
    CGraphicsPath* createRoundRectGraphicsPath(const CRect& rect, CCoord radius);
    void drawGraphicsPath(CGraphicsPath* path, PathDrawMode mode = kPathFilled,
                          CGraphicsTransform* transform = nullptr);

private:
    struct SavedState
    {
        IPlatformDrawDevice::State state;
        CCoord lineWidth;
        CFontDesc font;
    };

    // The path in device pixels, aligned to whole pixels outside the non-integral mode.
    CGraphicsPath toDevice(const CGraphicsPath& path, const CGraphicsTransform& extra, bool stroke) const;
    CPoint alignPoint(CPoint point, bool stroke) const;
    void fill(const CGraphicsPath& path, bool evenOdd, const CGraphicsTransform& extra = {});
    void stroke(const CGraphicsPath& path, const CGraphicsTransform& extra = {});
    void drawShape(const CGraphicsPath& path, CDrawStyle style);

    IPlatformDrawDevice& device;
    CRect surfaceRect;
    IPlatformDrawDevice::State state;
    CCoord lineWidth {1.};
    CFontDesc font;
    std::vector<SavedState> savedStates;
    std::vector<CGraphicsTransform> transforms;
};

} // namespace VSTGUI
