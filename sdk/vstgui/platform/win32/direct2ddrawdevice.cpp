/*
 * Turns drawing operations into calls on a Direct2D render target. An operation first builds what
 * may fail (a geometry, a bitmap region, a text layout), then calls begin, which opens a pass if
 * needed and pushes the state's clip, draws, and calls end to pop that clip. Paths come in device
 * pixels and are drawn without a transform, while bitmaps and text set the state's transform after
 * begin. The pass stays open across operations until endDraw or the destructor, and one brush is
 * shared and recoloured for each use.
 */
#include "sdk/vstgui/platform/win32/direct2ddrawdevice.h"

#include "sdk/vstgui/cfontdesc.h"
#include "sdk/vstgui/platform/bitmapregion.h"
#include "sdk/vstgui/platform/win32/directwritetext.h"
#include "sdk/vstgui/platform/win32/wicbitmap.h"

#include <vector>

namespace VSTGUI {
namespace {

D2D1_POINT_2F pointOf(const CPoint& p)
{
    return D2D1::Point2F(static_cast<FLOAT>(p.x), static_cast<FLOAT>(p.y));
}

D2D1_RECT_F rectOf(CCoord left, CCoord top, CCoord right, CCoord bottom)
{
    return D2D1::RectF(static_cast<FLOAT>(left), static_cast<FLOAT>(top), static_cast<FLOAT>(right),
                       static_cast<FLOAT>(bottom));
}

// CGraphicsTransform maps x' = m11 x + m12 y + dx, y' = m21 x + m22 y + dy; Direct2D multiplies
// row vectors from the left.
D2D1_MATRIX_3X2_F matrixOf(const CGraphicsTransform& t)
{
    // The constructor takes the matrix row by row, so m21 comes before m12. With m12 = 2 and the
    // rest as in the identity, the point (0, 1) lands at (2, 1) in both conventions.
    return D2D1::Matrix3x2F(static_cast<FLOAT>(t.m11), static_cast<FLOAT>(t.m21), static_cast<FLOAT>(t.m12),
                            static_cast<FLOAT>(t.m22), static_cast<FLOAT>(t.dx), static_cast<FLOAT>(t.dy));
}

D2D1_CAP_STYLE capOf(CLineStyle::LineCap cap)
{
    switch (cap) {
    case CLineStyle::kLineCapRound: return D2D1_CAP_STYLE_ROUND;
    case CLineStyle::kLineCapSquare: return D2D1_CAP_STYLE_SQUARE;
    default: return D2D1_CAP_STYLE_FLAT;
    }
}

D2D1_LINE_JOIN joinOf(CLineStyle::LineJoin join)
{
    switch (join) {
    case CLineStyle::kLineJoinRound: return D2D1_LINE_JOIN_ROUND;
    case CLineStyle::kLineJoinBevel: return D2D1_LINE_JOIN_BEVEL;
    default: return D2D1_LINE_JOIN_MITER;
    }
}

// The image's pixels in the bitmap as they are.
ComPtr<IWICBitmapSource> clippedRegionOf(WicBitmap& bitmap, const CRect& pixels)
{
    // The casts drop fractions, so the region should hold whole pixels. The clipper copies
    // nothing: it reads from the bitmap when the target bitmap is made from it.
    IWICImagingFactory* factory = Direct2DFactories::imaging();
    ComPtr<IWICBitmapClipper> clipper;
    const WICRect region {static_cast<INT>(pixels.left), static_cast<INT>(pixels.top),
                          static_cast<INT>(pixels.getWidth()), static_cast<INT>(pixels.getHeight())};
    if (!factory || FAILED(factory->CreateBitmapClipper(&clipper)) ||
        FAILED(clipper->Initialize(bitmap.getSource(), &region)))
        return {};
    return clipper;
}

ComPtr<IWICBitmapSource> resampledRegionOf(WicBitmap& bitmap, const CRect& pixels, const CPoint& size)
{
    return bitmap.resampledRegion(int(pixels.left), int(pixels.top), int(pixels.right), int(pixels.bottom), int(size.x),
                                  int(size.y));
}

} // namespace

Direct2DDrawDevice::Direct2DDrawDevice(ComPtr<ID2D1RenderTarget> target) : target(std::move(target)) {}

Direct2DDrawDevice::~Direct2DDrawDevice()
{
    // A pass that is still open must be ended before the target is released; a failure reported
    // here is dropped.
    endDraw();
}

void Direct2DDrawDevice::beginDraw()
{
    if (drawing)
        return;
    target->BeginDraw();
    drawing = true;
}

bool Direct2DDrawDevice::endDraw()
{
    if (!drawing)
        return true;
    // Cleared before the result is known, so that after a failed pass the next operation starts a
    // new one instead of drawing outside a pass.
    drawing = false;
    return SUCCEEDED(target->EndDraw());
}

void Direct2DDrawDevice::begin(const State& state)
{
    beginDraw();
    // The clip is in device pixels and is mapped by the transform set at the moment it is pushed.
    // The transform left by the last bitmap or text would move it, so the identity comes first.
    target->SetTransform(D2D1::Matrix3x2F::Identity());
    target->PushAxisAlignedClip(rectOf(state.clip.left, state.clip.top, state.clip.right, state.clip.bottom),
                                D2D1_ANTIALIAS_MODE_ALIASED);
    target->SetAntialiasMode(state.drawMode.antiAliased() ? D2D1_ANTIALIAS_MODE_PER_PRIMITIVE
                                                          : D2D1_ANTIALIAS_MODE_ALIASED);
}

void Direct2DDrawDevice::end()
{
    // Direct2D wants each pushed clip popped before the pass ends, so an operation must not return
    // between begin and end.
    target->PopAxisAlignedClip();
}

ID2D1SolidColorBrush* Direct2DDrawDevice::brushOf(const CColor& color, float globalAlpha)
{
    // Channels go from 0..255 to 0..1, and the two alphas multiply: a half opaque colour at a
    // global alpha of 0.5 is drawn at about 0.25.
    const D2D1_COLOR_F value =
        D2D1::ColorF(color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.normAlpha() * globalAlpha);
    // The brush belongs to this target and is made on first use. As it is shared, a later call
    // changes the colour of the brush returned earlier, so it is fetched right where it is used.
    if (brush)
        brush->SetColor(value);
    else
        target->CreateSolidColorBrush(value, &brush);
    return brush.Get();
}

ComPtr<ID2D1PathGeometry> Direct2DDrawDevice::geometryOf(const CGraphicsPath& path, bool evenOdd) const
{
    ComPtr<ID2D1PathGeometry> geometry;
    ComPtr<ID2D1GeometrySink> sink;
    if (FAILED(Direct2DFactories::direct2D()->CreatePathGeometry(&geometry)) || FAILED(geometry->Open(&sink)))
        return {};
    sink->SetFillMode(evenOdd ? D2D1_FILL_MODE_ALTERNATE : D2D1_FILL_MODE_WINDING);
    // Direct2D opens and closes figures explicitly; a path goes on after a close from the closed
    // figure's start, as in cairo.
    bool open = false;
    // Kept after the figure is closed, as the point from which the path goes on.
    CPoint figureStart;
    const auto finish = [&](D2D1_FIGURE_END end) {
        if (open)
            sink->EndFigure(end);
        open = false;
    };
    const auto begin = [&](const CPoint& start) {
        // A subpath that begins while another is open ends that one unclosed: its stroke gets no
        // closing line, though a fill still treats it as closed.
        finish(D2D1_FIGURE_END_OPEN);
        sink->BeginFigure(pointOf(start), D2D1_FIGURE_BEGIN_FILLED);
        figureStart = start;
        open = true;
    };
    for (const CGraphicsPath::Element& element : path.getElements()) {
        const CPoint* p = element.points;
        if (element.type == CGraphicsPath::Element::kBeginSubpath) {
            begin(p[0]);
            continue;
        }
        if (element.type == CGraphicsPath::Element::kCloseSubpath) {
            finish(D2D1_FIGURE_END_CLOSED);
            continue;
        }
        // After (0, 0), (10, 0), (10, 10) and a close, a line to (5, 5) starts a second figure at
        // (0, 0), the start of the closed one. Adding a segment outside a figure would put the
        // sink in an error state.
        if (!open)
            begin(figureStart);
        if (element.type == CGraphicsPath::Element::kLine)
            sink->AddLine(pointOf(p[0]));
        else
            sink->AddBezier(D2D1::BezierSegment(pointOf(p[0]), pointOf(p[1]), pointOf(p[2])));
    }
    finish(D2D1_FIGURE_END_OPEN);
    // The sink's add calls return nothing; an error in them is kept and comes out here.
    if (FAILED(sink->Close()))
        return {};
    return geometry;
}

// Dash lengths are in line widths, as Direct2D takes them.
ComPtr<ID2D1StrokeStyle> Direct2DDrawDevice::strokeStyleOf(const CLineStyle& style) const
{
    std::vector<FLOAT> dashes;
    for (CCoord length : style.getDashLengths())
        dashes.push_back(static_cast<FLOAT>(length));
    const D2D1_CAP_STYLE cap = capOf(style.getLineCap());
    // The same cap is used for the start, the end and the dashes. With lengths 2 and 1 and a line
    // width of 3, dashes are 6 long and gaps 3, before caps are added.
    const D2D1_STROKE_STYLE_PROPERTIES properties = D2D1::StrokeStyleProperties(
        cap, cap, cap, joinOf(style.getLineJoin()), 10.f,
        dashes.empty() ? D2D1_DASH_STYLE_SOLID : D2D1_DASH_STYLE_CUSTOM, static_cast<FLOAT>(style.getDashPhase()));
    ComPtr<ID2D1StrokeStyle> strokeStyle;
    // Should this fail, the style stays null, which Direct2D draws as a plain solid line.
    Direct2DFactories::direct2D()->CreateStrokeStyle(properties, dashes.empty() ? nullptr : dashes.data(),
                                                     static_cast<UINT32>(dashes.size()), &strokeStyle);
    return strokeStyle;
}

void Direct2DDrawDevice::fillPath(const CGraphicsPath& devicePath, const State& state, bool evenOdd)
{
    // Built before begin, so that a path that cannot be made returns without opening a pass or
    // leaving a clip pushed.
    const ComPtr<ID2D1PathGeometry> geometry = geometryOf(devicePath, evenOdd);
    if (!geometry)
        return;
    begin(state);
    target->FillGeometry(geometry.Get(), brushOf(state.fillColor, state.globalAlpha));
    end();
}

void Direct2DDrawDevice::strokePath(const CGraphicsPath& devicePath, const State& state)
{
    // The fill rule has no bearing on an outline, so either value would do.
    const ComPtr<ID2D1PathGeometry> geometry = geometryOf(devicePath, false);
    if (!geometry)
        return;
    const ComPtr<ID2D1StrokeStyle> strokeStyle = strokeStyleOf(state.lineStyle);
    begin(state);
    // With the identity transform set by begin, the line width counts in device pixels, like the
    // path.
    target->DrawGeometry(geometry.Get(), brushOf(state.frameColor, state.globalAlpha),
                         static_cast<FLOAT>(state.lineWidth), strokeStyle.Get());
    end();
}

void Direct2DDrawDevice::drawBitmap(IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset, float alpha,
                                    const State& state)
{
    // Only bitmaps made by WIC have a source to read here; another kind is passed over without
    // drawing.
    auto* wicBitmap = dynamic_cast<WicBitmap*>(&bitmap);
    if (!wicBitmap)
        return;
    const BitmapRegion source = BitmapRegion::of(bitmap, dest, offset);
    if (source.pixels.isEmpty())
        return;
    // A smooth drawing at another ratio than one to one resamples the part once (kept by the
    // bitmap), which is then drawn nearly one to one.
    const bool smooth = state.quality != BitmapInterpolationQuality::kLow;
    const CPoint resampledSize = smooth ? source.resampledSize(state.transform, bitmap.getScaleFactor()) : CPoint();
    // A width above zero asks for the resampled part. Otherwise, as with low quality, the original
    // pixels are cut out and the target does the scaling.
    const ComPtr<IWICBitmapSource> region = resampledSize.x > 0
                                                ? resampledRegionOf(*wicBitmap, source.pixels, resampledSize)
                                                : clippedRegionOf(*wicBitmap, source.pixels);
    ComPtr<ID2D1Bitmap> regionBitmap;
    // This copies the region into a bitmap of the target on every call; what is kept between calls
    // is the resampled WIC bitmap, not this one.
    if (!region || FAILED(target->CreateBitmapFromWicBitmap(region.Get(), nullptr, &regionBitmap)))
        return;

    begin(state);
    target->SetTransform(matrixOf(state.transform));
    // Pushed after the transform is set, so dest is read in the same coordinates as the landing
    // rectangle. It lies inside the state's clip and cuts off what the landing rectangle has
    // beyond dest.
    target->PushAxisAlignedClip(rectOf(dest.left, dest.top, dest.right, dest.bottom), D2D1_ANTIALIAS_MODE_ALIASED);
    const CRect& landing = source.landing;
    // No source rectangle is given, so the whole region is stretched over the landing rectangle.
    // Low quality takes the nearest pixel and keeps hard edges when enlarged.
    target->DrawBitmap(
        regionBitmap.Get(), rectOf(landing.left, landing.top, landing.right, landing.bottom), alpha * state.globalAlpha,
        smooth ? D2D1_BITMAP_INTERPOLATION_MODE_LINEAR : D2D1_BITMAP_INTERPOLATION_MODE_NEAREST_NEIGHBOR);
    // Clips come off in reverse order: this one here, the state's clip in end.
    target->PopAxisAlignedClip();
    end();
}

void Direct2DDrawDevice::drawText(const CFontDesc& font, UTF8StringPtr text, const CPoint& baseline, bool antialias,
                                  const State& state)
{
    const ComPtr<IDWriteTextLayout> layout = DirectWriteText::layoutOf(font, text);
    if (!layout)
        return;
    begin(state);
    target->SetTransform(matrixOf(state.transform));
    // Grayscale smoothing, unlike ClearType, also works on a target with an alpha channel, such as
    // one over a premultiplied WIC bitmap.
    target->SetTextAntialiasMode(antialias ? D2D1_TEXT_ANTIALIAS_MODE_GRAYSCALE : D2D1_TEXT_ANTIALIAS_MODE_ALIASED);
    // Direct2D places a layout by its top left corner, so the baseline distance is taken off: a
    // baseline at y = 100 with a distance of 12 puts the top at 88.
    const CPoint origin(baseline.x, baseline.y - DirectWriteText::baselineOf(layout.Get()));
    target->DrawTextLayout(pointOf(origin), layout.Get(), brushOf(state.fontColor, state.globalAlpha));
    end();
}

} // namespace VSTGUI
