/*
 * Turns logical drawing calls into device calls. Shapes become paths that toDevice() transforms
 * and aligns to pixels before the device fills or strokes them, while bitmaps and text go out in
 * logical coordinates with the state, which carries the transform. Transforms and saved states
 * live on two separate stacks, so each push or save needs its own matching pop or restore.
 */
#include "sdk/vstgui/cdrawcontext.h"

#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/platform/platformtext.h"

#include <cmath>

namespace VSTGUI {

CDrawContext::CDrawContext(IPlatformDrawDevice& device, const CRect& surfaceRect, const CGraphicsTransform& base)
: device(device), surfaceRect(surfaceRect), font(*kSystemFont)
{
    state.transform = base;
    state.clip = surfaceRect;
}

void CDrawContext::setFont(const CFontRef newFont, CCoord size, int32 style)
{
    if (!newFont)
        return;
    // The context works on its own copy, so the size and style set below leave the caller's font
    // unchanged. A size of 0 or a negative style keeps the font's own.
    font = *newFont;
    if (size > 0)
        font.setSize(size);
    if (style >= 0)
        font.setStyle(style);
}

void CDrawContext::setClipRect(const CRect& clip)
{
    // The clip is stored in device pixels, so later transforms do not move it. At scale 2 on a
    // 200x200 surface, (10, 10, 150, 50) becomes (20, 20, 300, 100) and is cut to (20, 20, 200,
    // 100).
    CRect deviceClip = clip;
    state.transform.transform(deviceClip);
    state.clip = deviceClip.bound(surfaceRect);
}

CRect& CDrawContext::getClipRect(CRect& clip) const
{
    clip = state.clip;
    // Maps the device clip back through the current transform, so the result can differ from the
    // rectangle once set if the transform has changed since.
    return state.transform.inverse().transform(clip);
}

void CDrawContext::resetClipRect()
{
    state.clip = surfaceRect;
}

void CDrawContext::saveGlobalState()
{
    // Line width and font are kept outside the device state, so they have to be saved beside it.
    savedStates.push_back({state, lineWidth, font});
}

void CDrawContext::restoreGlobalState()
{
    if (savedStates.empty())
        return;
    // The transform belongs to the transform stack, not to the saved state.
    const CGraphicsTransform transform = state.transform;
    state = savedStates.back().state;
    state.transform = transform;
    lineWidth = savedStates.back().lineWidth;
    font = savedStates.back().font;
    savedStates.pop_back();
}

void CDrawContext::pushTransform(const CGraphicsTransform& transform)
{
    // The previous transform is stored whole, so popTransform() restores it exactly, with no
    // inverse and no rounding drift.
    transforms.push_back(state.transform);
    state.transform = state.transform * transform;
}

void CDrawContext::popTransform()
{
    if (transforms.empty())
        return;
    state.transform = transforms.back();
    transforms.pop_back();
}

CPoint CDrawContext::alignPoint(CPoint point, bool stroke) const
{
    if (!state.drawMode.integralMode())
        return point;
    // Odd line widths are centred on pixel centres so that they cover whole pixels.
    const bool oddWidth = static_cast<int64>(std::round(lineWidth * getScaleFactor())) % 2 == 1;
    // At scale 1, a line of width 1 at 10.3 moves to 10.5 and covers 10 to 11; one of width 2
    // moves to 10 and covers 9 to 11. The width is judged in device pixels: width 1 at scale 1.5
    // rounds to 2 and counts as even.
    if (stroke && oddWidth)
        return {std::floor(point.x) + 0.5, std::floor(point.y) + 0.5};
    return {std::round(point.x), std::round(point.y)};
}

CGraphicsPath CDrawContext::toDevice(const CGraphicsPath& path, const CGraphicsTransform& extra, bool stroke) const
{
    const CGraphicsTransform transform = state.transform * extra;
    CGraphicsPath devicePath;
    for (const CGraphicsPath::Element& element : path.getElements()) {
        CPoint p[3] = {element.points[0], element.points[1], element.points[2]};
        // Alignment has to follow the transform, since whole pixels exist only in device
        // coordinates. All three points are converted, and the element type decides which are
        // used.
        for (CPoint& point : p)
            point = alignPoint(transform.transform(point), stroke);
        switch (element.type) {
        case CGraphicsPath::Element::kBeginSubpath: devicePath.beginSubpath(p[0]); break;
        case CGraphicsPath::Element::kLine: devicePath.addLine(p[0]); break;
        case CGraphicsPath::Element::kBezierCurve: devicePath.addBezierCurve(p[0], p[1], p[2]); break;
        case CGraphicsPath::Element::kCloseSubpath: devicePath.closeSubpath(); break;
        }
    }
    return devicePath;
}

void CDrawContext::fill(const CGraphicsPath& path, bool evenOdd, const CGraphicsTransform& extra)
{
    device.fillPath(toDevice(path, extra, false), state, evenOdd);
}

void CDrawContext::stroke(const CGraphicsPath& path, const CGraphicsTransform& extra)
{
    // Scales the width on a copy, so the context keeps its logical width: 1.5 at scale 2 is
    // stroked 3 pixels wide.
    IPlatformDrawDevice::State strokeState = state;
    strokeState.lineWidth = lineWidth * getScaleFactor();
    device.strokePath(toDevice(path, extra, true), strokeState);
}

void CDrawContext::drawShape(const CGraphicsPath& path, CDrawStyle style)
{
    // Filling comes first so that the outline stays visible on top of it.
    if (style != kDrawStroked)
        fill(path, false);
    if (style != kDrawFilled)
        stroke(path);
}

void CDrawContext::drawLine(const CPoint& start, const CPoint& end)
{
    CGraphicsPath path;
    path.beginSubpath(start);
    path.addLine(end);
    stroke(path);
}

void CDrawContext::drawRect(const CRect& rect, CDrawStyle style)
{
    CGraphicsPath path;
    path.addRect(rect);
    drawShape(path, style);
}

void CDrawContext::drawEllipse(const CRect& rect, CDrawStyle style)
{
    CGraphicsPath path;
    path.addEllipse(rect);
    drawShape(path, style);
}

void CDrawContext::drawPolygon(const std::vector<CPoint>& points, CDrawStyle style)
{
    // front() needs at least one point.
    if (points.empty())
        return;
    CGraphicsPath path;
    path.beginSubpath(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        path.addLine(points[i]);
    drawShape(path, style);
}

void CDrawContext::drawBitmap(CBitmap* bitmap, const CRect& dest, const CPoint& offset, float alpha)
{
    if (bitmap && bitmap->getPlatformBitmap())
        device.drawBitmap(*bitmap->getPlatformBitmap(), dest, offset, alpha, state);
}

void CDrawContext::drawString(UTF8StringPtr text, const CRect& rect, CHoriTxtAlign align, bool antialias)
{
    if (!text)
        return;
    const TextMetrics metrics = measurePlatformText(font, text);
    // Centres the span from ascent to descent: in a rectangle from 0 to 20, ascent 9 and descent 3
    // put the baseline at 13, so the text reaches from 4 to 16.
    CPoint baseline {rect.left, rect.top + (rect.getHeight() + metrics.ascent - metrics.descent) * 0.5};
    if (align == kCenterText)
        baseline.x += (rect.getWidth() - metrics.width) * 0.5;
    else if (align == kRightText)
        baseline.x = rect.right - metrics.width;
    // Text is clipped to the part of rect inside the present clip, so it cannot draw outside an
    // enclosing clip. The save and restore limit that narrowing to this string.
    saveGlobalState();
    CRect clip;
    getClipRect(clip);
    setClipRect(clip.bound(rect));
    device.drawText(font, text, baseline, antialias, state);
    restoreGlobalState();
}

void CDrawContext::drawString(UTF8StringPtr text, const CPoint& point, bool antialias)
{
    if (text)
        device.drawText(font, text, point, antialias, state);
}

CCoord CDrawContext::getStringWidth(UTF8StringPtr text) const
{
    return measurePlatformText(font, text).width;
}

CGraphicsPath* CDrawContext::createRoundRectGraphicsPath(const CRect& rect, CCoord radius)
{
    auto* path = new CGraphicsPath();
    path->addRoundRect(rect, radius);
    return path;
}

void CDrawContext::drawGraphicsPath(CGraphicsPath* path, PathDrawMode mode, CGraphicsTransform* transform)
{
    if (!path)
        return;
    // The optional transform applies to this path only and leaves the context's own unchanged;
    // null means identity.
    const CGraphicsTransform extra = transform ? *transform : CGraphicsTransform();
    if (mode == kPathStroked)
        stroke(*path, extra);
    else
        fill(*path, mode == kPathFilledEvenOdd, extra);
}

} // namespace VSTGUI
