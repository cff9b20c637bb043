/*
 * Carries out fills, strokes, bitmaps and text on one cairo context. Each operation that draws
 * sits between begin and end, which confine its clip, matrix and other settings to itself. Paths
 * are drawn under the identity matrix that begin sets, while bitmaps and text apply the state's
 * transform afterwards. Bitmap drawing first narrows the image to the visible region, then takes
 * either a resampled copy or a view of the original and paints it within dest.
 */
#include "sdk/vstgui/platform/cairo/cairodrawdevice.h"

#include "sdk/vstgui/cfontdesc.h"
#include "sdk/vstgui/platform/bitmapregion.h"
#include "sdk/vstgui/platform/cairo/cairobitmap.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VSTGUI {
namespace {

// Smooth scaling is cairo's "good" filter at every quality but the lowest: its "best" filter costs
// a hundred times as much per picture, far too much for editors that redraw every few milliseconds.
cairo_filter_t filterFor(BitmapInterpolationQuality quality)
{
    return quality == BitmapInterpolationQuality::kLow ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD;
}

cairo_matrix_t matrixOf(const CGraphicsTransform& t)
{
    cairo_matrix_t matrix;
    // Cairo takes the matrix column by column, so m21 comes before m12.
    cairo_matrix_init(&matrix, t.m11, t.m21, t.m12, t.m22, t.dx, t.dy);
    return matrix;
}

} // namespace

CairoDrawDevice::CairoDrawDevice(cairo_surface_t* surface) : cr(cairo_create(surface)) {}

CairoDrawDevice::~CairoDrawDevice()
{
    cairo_destroy(cr);
}

// Every operation starts from the device's own coordinates, clipped to the state's clip.
void CairoDrawDevice::begin(const State& state)
{
    // Needs a matching end on every path: a cairo clip can only shrink, so without the restore the
    // clips of successive operations would add up.
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, state.clip.left, state.clip.top, state.clip.getWidth(), state.clip.getHeight());
    cairo_clip(cr);
    cairo_set_antialias(cr, state.drawMode.antiAliased() ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CairoDrawDevice::end()
{
    cairo_restore(cr);
}

void CairoDrawDevice::setSourceColor(const CColor& color, float globalAlpha)
{
    cairo_set_source_rgba(cr, color.red / 255., color.green / 255., color.blue / 255., color.normAlpha() * globalAlpha);
}

void CairoDrawDevice::addPath(const CGraphicsPath& path)
{
    // Cairo's save and restore do not cover the current path, so it is emptied here explicitly.
    cairo_new_path(cr);
    for (const CGraphicsPath::Element& element : path.getElements()) {
        const CPoint* p = element.points;
        switch (element.type) {
        case CGraphicsPath::Element::kBeginSubpath: cairo_move_to(cr, p[0].x, p[0].y); break;
        case CGraphicsPath::Element::kLine: cairo_line_to(cr, p[0].x, p[0].y); break;
        case CGraphicsPath::Element::kBezierCurve:
            cairo_curve_to(cr, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y);
            break;
        case CGraphicsPath::Element::kCloseSubpath: cairo_close_path(cr); break;
        }
    }
}

void CairoDrawDevice::fillPath(const CGraphicsPath& devicePath, const State& state, bool evenOdd)
{
    begin(state);
    addPath(devicePath);
    cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    setSourceColor(state.fillColor, state.globalAlpha);
    cairo_fill(cr);
    end();
}

void CairoDrawDevice::strokePath(const CGraphicsPath& devicePath, const State& state)
{
    begin(state);
    addPath(devicePath);
    setSourceColor(state.frameColor, state.globalAlpha);
    cairo_set_line_width(cr, state.lineWidth);
    // The casts need the cap and join values of the line style to equal cairo's own.
    cairo_set_line_cap(cr, static_cast<cairo_line_cap_t>(state.lineStyle.getLineCap()));
    cairo_set_line_join(cr, static_cast<cairo_line_join_t>(state.lineStyle.getLineJoin()));
    // Dash lengths and phase count in line widths: a length of 3 at width 2 is 6 pixels. An empty
    // list gives a solid line.
    std::vector<double> dashes;
    for (CCoord length : state.lineStyle.getDashLengths())
        dashes.push_back(length * state.lineWidth);
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()),
                   state.lineStyle.getDashPhase() * state.lineWidth);
    cairo_stroke(cr);
    end();
}

void CairoDrawDevice::drawBitmap(IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset, float alpha,
                                 const State& state)
{
    // A bitmap of another backend is skipped without drawing.
    auto* cairoBitmap = dynamic_cast<CairoBitmap*>(&bitmap);
    if (!cairoBitmap)
        return;
    const BitmapRegion source = BitmapRegion::of(bitmap, dest, offset);
    if (source.pixels.isEmpty())
        return;
    const CRect& pixels = source.pixels;
    const double scale = bitmap.getScaleFactor();
    const cairo_filter_t filter = filterFor(state.quality);
    const double sourceWidth = pixels.getWidth();
    const double sourceHeight = pixels.getHeight();
    // A smooth drawing at another ratio than one to one resamples the part once (kept by the
    // bitmap), which is then drawn nearly one to one.
    const CPoint resampledSize =
        filter == CAIRO_FILTER_NEAREST ? CPoint() : source.resampledSize(state.transform, scale);
    // An empty size means the region is drawn from the original pixels.
    const bool resample = resampledSize.x > 0;
    // Both branches leave one reference owned here, the cached surface by taking an extra one, so
    // a single destroy at the end fits both.
    cairo_surface_t* region = nullptr;
    double width = sourceWidth;
    double height = sourceHeight;
    if (resample) {
        width = resampledSize.x;
        height = resampledSize.y;
        region = cairo_surface_reference(cairoBitmap->resampledRegion(
            int(pixels.left), int(pixels.top), int(pixels.right), int(pixels.bottom), int(width), int(height)));
    } else {
        // A view limited to the region, so the filter pads at its edges instead of reading the
        // neighbouring frame.
        region = cairo_surface_create_for_rectangle(cairoBitmap->getSurface(), pixels.left, pixels.top, sourceWidth,
                                                    sourceHeight);
    }

    begin(state);
    const cairo_matrix_t matrix = matrixOf(state.transform);
    cairo_set_matrix(cr, &matrix);
    // Under the state's transform dest is in logical coordinates. This clip cuts off what the
    // region's outward rounding adds beyond dest.
    cairo_rectangle(cr, dest.left, dest.top, dest.getWidth(), dest.getHeight());
    cairo_clip(cr);
    cairo_translate(cr, source.landing.left, source.landing.top);
    // From here one unit is one pixel of region. With 40 source pixels at scale 2 resampled to 30,
    // each covers 40 / 60 logical units, and all 30 cover 20.
    cairo_scale(cr, sourceWidth / (width * scale), sourceHeight / (height * scale));
    cairo_set_source_surface(cr, region, 0, 0);
    // Filter and extend belong to the source pattern, so they must follow
    // cairo_set_source_surface, which makes a new one.
    cairo_pattern_set_filter(cairo_get_source(cr), resample ? CAIRO_FILTER_BILINEAR : filter);
    // Repeats the border pixels, so that filtering does not blend the edges with transparency.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    // Padding goes on without end, so painting is limited to the region itself.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha * state.globalAlpha);
    end();
    cairo_surface_destroy(region);
}

void CairoDrawDevice::selectFont(cairo_t* context, const CFontDesc& font)
{
    cairo_select_font_face(context, font.getName().c_str(),
                           (font.getStyle() & kItalicFace) ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           (font.getStyle() & kBoldFace) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // The size is in user units, so drawn text grows with the transform that drawText sets.
    cairo_set_font_size(context, font.getSize());
}

void CairoDrawDevice::drawText(const CFontDesc& font, UTF8StringPtr text, const CPoint& baseline, bool antialias,
                               const State& state)
{
    begin(state);
    const cairo_matrix_t matrix = matrixOf(state.transform);
    cairo_set_matrix(cr, &matrix);
    selectFont(cr, font);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, antialias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    // The context copies the options, so they can be destroyed straight after.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    setSourceColor(state.fontColor, state.globalAlpha);
    cairo_move_to(cr, baseline.x, baseline.y);
    cairo_show_text(cr, text);
    end();
}

} // namespace VSTGUI
