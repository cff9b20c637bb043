/*
 * Draws the parts of a control panel with cairo, from text and shadows to knobs, scales, lamps,
 * buttons and panels. Larger parts are stacked from back to front out of shared steps: a soft
 * shadow, a diagonal fill from light to dark, a sheen and a rim, which agree on light from the
 * upper left. Drawing may leave the context's source, font, line width and line cap changed, so
 * callers set these again. Shape helpers add to cairo's current path, so a path left over from
 * earlier would be drawn along with the next shape.
 */
#include "Drawing.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Artwork {

namespace {

// The light falls from the upper left: shadows fall this way, per unit of a part's height.
constexpr Point kShadowDirection {0.45, 0.9};
const char* const kFontFamily = "Liberation Sans";

// Measuring and drawing both select the font here, so the widths from textWidth match what
// drawText puts down.
void selectFont(cairo_t* cr, const TextStyle& style)
{
    cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, style.size);
}

// A gradient stop list that falls off like a blurred edge: smooth at both ends, no visible ring.
void addSoftFalloff(cairo_pattern_t* pattern, double strength)
{
    constexpr int kStops = 12;
    for (int i = 0; i <= kStops; ++i) {
        const double t = static_cast<double>(i) / kStops;
        // Half a cosine wave: the full strength at t = 0, half of it at t = 0.5 and nothing at t =
        // 1. At i = 3, t is 0.25 and the falloff 0.5 × (1 + 0.707) = 0.854. cairo blends linearly
        // between stops, so the curve needs several of them.
        const double falloff = 0.5 * (1.0 + std::cos(kPi * t));
        cairo_pattern_add_color_stop_rgba(pattern, t, 0.0, 0.0, 0.0, strength * falloff);
    }
}

} // namespace

// Bits above the lowest 24 are ignored, so transparency comes from the alpha argument alone.
// 0x338fff gives 51 / 255 = 0.2, 143 / 255 = 0.561 and 1.0.
Colour rgb(unsigned hex, double alpha)
{
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

Colour shade(const Colour& colour, double amount)
{
    // A positive amount moves the channels towards white, a negative one towards black, by that
    // share of the remaining distance. A red of 0.4 becomes 0.4 + 0.6 × 0.5 = 0.7 for 0.5, and 0.4
    // − 0.4 × 0.5 = 0.2 for −0.5. Amounts must stay within −1 to 1 to keep channels in range;
    // alpha is untouched.
    const double target = amount > 0 ? 1.0 : 0.0;
    const double t = std::fabs(amount);
    return {colour.red + (target - colour.red) * t, colour.green + (target - colour.green) * t,
            colour.blue + (target - colour.blue) * t, colour.alpha};
}

void setColour(cairo_t* cr, const Colour& colour)
{
    cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, colour.alpha);
}

// Angles are in radians. Because y grows downwards, they run clockwise from the right: pi / 2
// points down and −pi / 2 up.
Point polar(const Point& centre, double radius, double angle)
{
    return {centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius};
}

// The value is not clamped, so one outside 0 to 1 lands beyond the ends of the range. A start of
// 135 degrees and a range of 270 put 0.5 at 270 degrees, straight up.
double valueAngle(double startAngle, double rangeAngle, double value)
{
    return startAngle + rangeAngle * value;
}

// ---- Text -------------------------------------------------------------------------------------

double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style)
{
    selectFont(cr, style);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text.c_str(), &extents);
    const double letters = static_cast<double>(text.size());
    // Tracking goes between letters, so five letters with a tracking of 0.5 add 4 × 0.5 = 2. The
    // maximum keeps an empty text at width 0 instead of subtracting a gap. One char counts as one
    // letter, as in drawText.
    return extents.x_advance + style.tracking * std::max(0.0, letters - 1.0);
}

void drawText(cairo_t* cr, const std::string& text, const Point& anchor, const TextStyle& style, Align align)
{
    selectFont(cr, style);
    cairo_text_extents_t capital;
    // A capital sets the height for any text, so names with and without descenders sit on the same
    // baseline when their anchors are level.
    cairo_text_extents(cr, "H", &capital);
    const double width = textWidth(cr, text, style);
    double x = anchor.x;
    if (align == Align::centre)
        x -= width / 2.0;
    else if (align == Align::right)
        x -= width;
    // The anchor marks the middle of the capitals, and the baseline lies below it: capitals 7 high
    // at y = 100 get the baseline 103.5.
    const double baseline = anchor.y + capital.height / 2.0;
    setColour(cr, style.colour);
    // cairo's simple text call has no letter spacing, so letters are shown one at a time and x
    // carries the pen position. The steps add up to the width measured above, apart from the gap
    // after the last letter.
    for (char letter : text) {
        const char glyph[2] = {letter, '\0'};
        cairo_text_extents_t extents;
        cairo_text_extents(cr, glyph, &extents);
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, glyph);
        x += extents.x_advance + style.tracking;
    }
    // Showing text leaves a current point, which the next arc would join with a line.
    cairo_new_path(cr);
}

void drawEngravedText(cairo_t* cr, const std::string& text, const Point& anchor, const TextStyle& style, Align align,
                      const Colour& edge)
{
    TextStyle edgeStyle = style;
    edgeStyle.colour = edge;
    // The edge copy goes down first, slightly to the lower right. The text itself then covers all
    // but a thin lip of it.
    drawText(cr, text, {anchor.x + 0.35, anchor.y + 0.5}, edgeStyle, align);
    drawText(cr, text, anchor, style, align);
}

// ---- Light and shadow ---------------------------------------------------------------------------

void drawRoundShadow(cairo_t* cr, const Point& centre, double radius, double height, double strength)
{
    const Point c {centre.x + kShadowDirection.x * height, centre.y + kShadowDirection.y * height};
    // A higher part throws a wider shadow that lies further off. Radius 10 and height 2 move the
    // centre by (0.9, 1.8), keep full strength out to 8.8 and fade to nothing at 13.2. The maximum
    // keeps the inner radius from going negative for a small, high part.
    const double inner = std::max(0.0, radius - height * 0.6);
    const double outer = radius + height * 1.6;
    cairo_pattern_t* pattern = cairo_pattern_create_radial(c.x, c.y, inner, c.x, c.y, outer);
    addSoftFalloff(pattern, strength);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, c.x, c.y, outer, 0.0, 2.0 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void roundedRectangle(cairo_t* cr, const Rect& rect, double corner)
{
    // The corner is limited to half the shorter side so that the arcs cannot overlap: a 40 × 10
    // rectangle with corner 8 uses 5 and gets round ends.
    const double r = std::min(corner, std::min(rect.width(), rect.height()) / 2.0);
    // Starting a new sub-path keeps the first arc from being joined to an earlier point. The
    // straight sides come from cairo joining one arc to the next. The path is left for the caller
    // to fill, stroke or clip.
    cairo_new_sub_path(cr);
    cairo_arc(cr, rect.right - r, rect.top + r, r, -kPi / 2.0, 0.0);
    cairo_arc(cr, rect.right - r, rect.bottom - r, r, 0.0, kPi / 2.0);
    cairo_arc(cr, rect.left + r, rect.bottom - r, r, kPi / 2.0, kPi);
    cairo_arc(cr, rect.left + r, rect.top + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

namespace {

// Three passes of a running box average along rows (step 1) or columns (step stride) of an alpha
// mask come close to a Gaussian blur.
void blurLines(unsigned char* data, int count, int length, int lineStep, int step, int radius)
{
    std::vector<int> line(static_cast<size_t>(length));
    for (int pass = 0; pass < 3; ++pass) {
        for (int l = 0; l < count; ++l) {
            unsigned char* start = data + static_cast<ptrdiff_t>(l) * lineStep;
            // Averages are written back in place, so the line is copied first; otherwise the
            // window would read samples this pass has already changed.
            for (int i = 0; i < length; ++i)
                line[i] = start[static_cast<ptrdiff_t>(i) * step];
            int sum = 0;
            // The first window is centred on sample 0. Samples beyond the ends count as 0, so the
            // mask fades out towards its border.
            for (int i = -radius; i <= radius; ++i)
                sum += (i >= 0 && i < length) ? line[i] : 0;
            for (int i = 0; i < length; ++i) {
                start[static_cast<ptrdiff_t>(i) * step] = static_cast<unsigned char>(sum / (2 * radius + 1));
                const int out = i - radius;
                const int in = i + radius + 1;
                sum += (in < length ? line[in] : 0) - (out >= 0 ? line[out] : 0);
            }
        }
    }
}

} // namespace

// Blurs a mask of the outline and paints it in black. The outline is called twice, here on the
// target to measure it and later on the mask, so it must add a path in user coordinates without
// drawing it.
void drawShapeShadow(cairo_t* cr, const std::function<void(cairo_t*)>& outline, double height, double strength)
{
    cairo_new_path(cr);
    outline(cr);
    double x1, y1, x2, y2;
    cairo_fill_extents(cr, &x1, &y1, &x2, &y2);
    // The measured path is dropped, or the next fill on the target would include it.
    cairo_new_path(cr);
    double scale = 1.0, skew = 0.0;
    // Turns one user unit into device pixels, so that the mask has the target's resolution. Only
    // the horizontal length is used, which expects an evenly scaled context without rotation.
    cairo_user_to_device_distance(cr, &scale, &skew);
    // The margin gives the blur room to fade. At height 3 and scale 2 the blur radius is 3 pixels;
    // three passes spread it by 9 pixels, or 4.5 units, inside the margin of 6. A shape 20 units
    // wide then needs (20 + 12) × 2 = 64 pixels.
    const double pad = height * 2.0;
    const double left = x1 - pad, top = y1 - pad;
    const int width = static_cast<int>(std::ceil((x2 - x1 + 2.0 * pad) * scale));
    const int rows = static_cast<int>(std::ceil((y2 - y1 + 2.0 * pad) * scale));
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, width, rows);
    cairo_t* mc = cairo_create(mask);
    cairo_scale(mc, scale, scale);
    // Puts the padded upper left corner at the mask's pixel (0, 0), so the outline can keep its
    // own coordinates.
    cairo_translate(mc, -left, -top);
    outline(mc);
    cairo_fill(mc);
    cairo_destroy(mc);
    // Pending drawing has to reach the pixels before they are read directly. After the blur,
    // marking the surface dirty tells cairo that its bytes have changed.
    cairo_surface_flush(mask);
    const int radius = std::max(1, static_cast<int>(height * scale * 0.5));
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    // Rows first, then columns: blurring both ways in turn gives a two-dimensional blur. cairo may
    // pad its rows, so going down a line takes the stride and not the width.
    blurLines(data, rows, width, stride, 1, radius);
    blurLines(data, width, rows, 1, stride, radius);
    cairo_surface_mark_dirty(mask);
    cairo_save(cr);
    cairo_translate(cr, left + kShadowDirection.x * height, top + kShadowDirection.y * height);
    // Undoes the context's scale so that one mask pixel covers one device pixel. The shift before
    // it is still in user units.
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    cairo_set_source_rgba(cr, 0, 0, 0, strength);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void drawBoxShadow(cairo_t* cr, const Rect& rect, double corner, double height, double strength)
{
    // Layers of growing, fainter rounded rectangles add up to a soft edge.
    constexpr int kLayers = 10;
    const double dx = kShadowDirection.x * height;
    const double dy = kShadowDirection.y * height;
    // The middle lies under all ten layers and the outer edge under one. Opacity rises from
    // strength × 0.16 × 0.3 = 0.048 × strength outside to 0.16 × 0.93 = 0.149 × strength for the
    // innermost layer. At height 2 the widest layer grows by 2.8, and its corner grows equally to
    // keep the outlines parallel.
    for (int i = kLayers; i >= 1; --i) {
        const double t = static_cast<double>(i) / kLayers;
        const double grow = height * 1.4 * t;
        const Rect layer {rect.left + dx - grow, rect.top + dy - grow, rect.right + dx + grow, rect.bottom + dy + grow};
        roundedRectangle(cr, layer, corner + grow);
        cairo_set_source_rgba(cr, 0, 0, 0, strength * 1.6 / kLayers * (1.0 - t * 0.7));
        cairo_fill(cr);
    }
}

// Fills the path the caller has built and uses it up; bounds only places the gradient. A negative
// contrast swaps its ends, so the surface looks hollow instead of raised.
void fillLit(cairo_t* cr, const Rect& bounds, const Colour& colour, double contrast)
{
    const Colour light = shade(colour, contrast);
    const Colour dark = shade(colour, -contrast);
    cairo_pattern_t* pattern = cairo_pattern_create_linear(bounds.left, bounds.top, bounds.right, bounds.bottom);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, light.red, light.green, light.blue, light.alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, colour.red, colour.green, colour.blue, colour.alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, dark.red, dark.green, dark.blue, dark.alpha);
    cairo_set_source(cr, pattern);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// ---- Knobs --------------------------------------------------------------------------------------

namespace {

Rect squareAround(const Point& centre, double radius)
{
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
}

void fillLitDisc(cairo_t* cr, const Point& centre, double radius, const Colour& colour, double contrast)
{
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2.0 * kPi);
    // The gradient runs between the corners of the square, which lie outside the disc. At the
    // upper left rim it has gone 0.146 of the way, so the disc shows about 71 % of the contrast.
    fillLit(cr, squareAround(centre, radius), colour, contrast);
}

// The sheen of a polished top face: a soft bright spot towards the light.
void drawSheen(cairo_t* cr, const Point& centre, double radius, double strength)
{
    // The spot sits 0.57 of the radius from the centre and fades out after 1.1 radii, so the lower
    // right of the disc stays without sheen.
    const Point spot {centre.x - radius * 0.35, centre.y - radius * 0.45};
    cairo_pattern_t* pattern = cairo_pattern_create_radial(spot.x, spot.y, 0.0, spot.x, spot.y, radius * 1.1);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, 1, 1, 1, strength);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, 1, 1, 1, strength * 0.3);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2.0 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

// A thin ring around a disc: bright towards the light, dark away from it.
void drawRimLight(cairo_t* cr, const Point& centre, double radius, double width, double strength)
{
    cairo_pattern_t* pattern =
        cairo_pattern_create_linear(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0.0, 1, 1, 1, strength);
    // Two stops at the same place switch from white to black where both are invisible, so neither
    // half mixes grey from the other.
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(pattern, 0.5, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(pattern, 1.0, 0, 0, 0, strength);
    cairo_set_source(cr, pattern);
    cairo_set_line_width(cr, width);
    // Half the line width is taken off so that the ring's outer edge meets the disc's.
    cairo_arc(cr, centre.x, centre.y, radius - width / 2.0, 0.0, 2.0 * kPi);
    cairo_stroke(cr);
    cairo_pattern_destroy(pattern);
}

// The knurling turns with the angle while its light stays put. The number of ridges divides the
// circle, so it must be above 0; drawKnob checks this.
void drawRidges(cairo_t* cr, const Point& centre, double radius, int ridges, double angle, const Colour& body)
{
    // Knurling: a lit crest and a dark groove for each ridge, the crests brightest where they face
    // the light.
    const double step = 2.0 * kPi / ridges;
    // Crests and grooves make two strokes per ridge, so each has radius × pi / ridges of the rim
    // and fills 80 % of it. Radius 20 with 40 ridges gives 1.57 × 0.8 = 1.26.
    cairo_set_line_width(cr, std::max(0.4, radius * kPi / ridges * 0.8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    for (int i = 0; i < 2 * ridges; ++i) {
        const double a = angle + i * step / 2.0;
        // 225 degrees points to the upper left, where facing is 1. Crests there are lightened by
        // 0.24; those turned away keep 0.04, because the maximum cuts off negative values.
        const double facing = std::cos(a - degrees(225.0));
        const bool crest = i % 2 == 0;
        const Point from = polar(centre, radius * 0.84, a);
        const Point to = polar(centre, radius * 0.995, a);
        setColour(cr, crest ? shade(body, 0.04 + 0.2 * std::max(0.0, facing)) : shade(body, -0.4));
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
    }
}

// Spun metal: fine concentric rings of slightly varying brightness.
void drawSpunRings(cairo_t* cr, const Point& centre, double radius)
{
    cairo_set_line_width(cr, 0.35);
    int ring = 0;
    for (double r = radius * 0.12; r < radius; r += 0.45, ++ring) {
        // The unsigned product wraps and scatters neighbouring ring numbers, and its top byte
        // becomes a level from −0.5 to 0.5. Ring 1 gives 158 / 255 − 0.5 = 0.12, a white ring of
        // opacity 0.0096. A ring number gives the same level on every run, so the metal does not
        // flicker between frames.
        const unsigned hash = static_cast<unsigned>(ring) * 2654435761u;
        const double level = ((hash >> 24) & 0xff) / 255.0 - 0.5;
        cairo_set_source_rgba(cr, level > 0 ? 1 : 0, level > 0 ? 1 : 0, level > 0 ? 1 : 0, std::fabs(level) * 0.08);
        cairo_new_path(cr);
        cairo_arc(cr, centre.x, centre.y, r, 0.0, 2.0 * kPi);
        cairo_stroke(cr);
    }
}

void drawPointer(cairo_t* cr, const KnobLook& look, const Point& centre, double radius, double angle)
{
    if (look.pointerKind == Pointer::none)
        return;
    setColour(cr, look.pointer);
    if (look.pointerKind == Pointer::dot) {
        const Point dot = polar(centre, radius * 0.68, angle);
        cairo_arc(cr, dot.x, dot.y, std::max(1.2, radius * 0.1), 0.0, 2.0 * kPi);
        cairo_fill(cr);
        return;
    }
    // The line runs from the edge of the cap (or near the middle without one) to the rim.
    const double inner = look.capShare > 0.0 ? look.capShare + 0.08 : 0.3;
    // A capShare of 0.5 starts the line at 0.58 of the radius. Above 0.86 the start would pass the
    // outer end at 0.94.
    const Point from = polar(centre, radius * inner, angle);
    const Point to = polar(centre, radius * 0.94, angle);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, std::max(1.2, radius * 0.09));
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

} // namespace

// The angle reaches only the ridges and the pointer; shadows and highlights stay still while the
// knob turns.
void drawKnob(cairo_t* cr, const KnobLook& look, const Point& centre, double radius, double angle)
{
    // The radius covers the skirt too, so the body shrinks to fit: radius 24 with a skirtShare of
    // 0.2 leaves a body of 20. Without a skirt the body takes the whole radius.
    const double bodyRadius = radius / (1.0 + look.skirtShare);
    drawRoundShadow(cr, centre, radius, radius * 0.16, 0.55);
    if (look.skirtShare > 0.0) {
        fillLitDisc(cr, centre, radius, look.skirt, 0.25);
        drawRimLight(cr, centre, radius, 0.8, 0.35);
        drawRoundShadow(cr, centre, bodyRadius, bodyRadius * 0.08, 0.45);
    }
    fillLitDisc(cr, centre, bodyRadius, look.body, 0.28);
    if (look.ridges > 0)
        drawRidges(cr, centre, bodyRadius, look.ridges, angle, look.body);
    drawRimLight(cr, centre, bodyRadius, 0.9, 0.3);
    // 0.84 is where drawRidges starts its strokes, so the top disc meets the ridges without
    // covering them.
    const double top = bodyRadius * (look.ridges > 0 ? 0.84 : 0.9);
    // The negative contrast darkens the side towards the light, which makes the top look slightly
    // dished.
    fillLitDisc(cr, centre, top, shade(look.body, 0.06), -0.18);
    if (look.capShare > 0.0) {
        const double cap = bodyRadius * look.capShare;
        drawRoundShadow(cr, centre, cap, cap * 0.1, 0.5);
        fillLitDisc(cr, centre, cap, look.cap, 0.35);
        drawSpunRings(cr, centre, cap);
        drawSheen(cr, centre, cap, 0.35);
        drawRimLight(cr, centre, cap, 0.7, 0.45);
    }
    drawSheen(cr, centre, top, 0.16);
    // The pointer comes last so that no other layer covers it. It takes the body's radius because
    // capShare is a share of the body as well.
    drawPointer(cr, look, centre, bodyRadius, angle);
}

void drawScrew(cairo_t* cr, const Point& centre, double radius, double angle, const Colour& metal)
{
    drawRoundShadow(cr, centre, radius, radius * 0.25, 0.5);
    fillLitDisc(cr, centre, radius, metal, 0.35);
    drawRimLight(cr, centre, radius, std::max(0.5, radius * 0.12), 0.35);
    drawSheen(cr, centre, radius * 0.9, 0.25);
    // The slot: a dark groove with a light lower edge.
    const Point a = polar(centre, radius * 0.78, angle);
    const Point b = polar(centre, radius * 0.78, angle + kPi);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, std::max(0.8, radius * 0.2));
    setColour(cr, shade(metal, 0.35));
    // The light line is drawn first and shifted down, so the dark line over it leaves just a
    // sliver showing.
    cairo_move_to(cr, a.x + 0.3, a.y + 0.4);
    cairo_line_to(cr, b.x + 0.3, b.y + 0.4);
    cairo_stroke(cr);
    setColour(cr, shade(metal, -0.65));
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

// ---- Scales -------------------------------------------------------------------------------------

void drawScale(cairo_t* cr, const Point& centre, double startAngle, double rangeAngle, int divisions, int majorEvery,
               const ScaleLook& look)
{
    setColour(cr, look.colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both ends get a tick: 10 divisions make 11 ticks, and a majorEvery of 5 makes 0, 5 and 10
    // the long ones. A majorEvery of 0 makes none long and skips the remainder by zero. The
    // divisions must be above 0, as they divide.
    for (int i = 0; i <= divisions; ++i) {
        const bool major = majorEvery > 0 && i % majorEvery == 0;
        const double angle = valueAngle(startAngle, rangeAngle, static_cast<double>(i) / divisions);
        const Point from = polar(centre, look.inner, angle);
        const Point to = polar(centre, major ? look.majorOuter : look.minorOuter, angle);
        cairo_set_line_width(cr, major ? look.lineWidth * 1.6 : look.lineWidth);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
    }
}

void drawScaleLabels(cairo_t* cr, const Point& centre, double radius, double startAngle, double rangeAngle,
                     const std::vector<ScaleLabel>& labels, const TextStyle& style)
{
    for (const ScaleLabel& label : labels) {
        const double angle = valueAngle(startAngle, rangeAngle, label.value);
        // Text beside the scale leans away from it: labels at the sides are set off by half their
        // width, so that a long word does not reach back into the ticks.
        const double width = textWidth(cr, label.text, style);
        const double side = std::cos(angle);
        Point at = polar(centre, radius, angle);
        // At the far right a label 30 wide moves out by 15, so its left edge sits on the radius.
        // At the top the cosine is 0 and it stays centred.
        at.x += side * width * 0.5;
        at.y += std::sin(angle) * style.size * 0.25;
        drawText(cr, label.text, at, style, Align::centre);
    }
}

void drawStepNames(cairo_t* cr, const Point& centre, double radius, double startAngle, double rangeAngle,
                   const std::vector<std::string>& steps, const TextStyle& style)
{
    // A single step divides by 1 and sits at the start angle. The size is converted before
    // subtracting, so an empty list does not wrap around.
    const double last = std::max(1.0, static_cast<double>(steps.size()) - 1.0);
    const double tick = style.size * 0.65;
    for (size_t i = 0; i < steps.size(); ++i) {
        const double angle = valueAngle(startAngle, rangeAngle, i / last);
        const Point from = polar(centre, radius, angle);
        const Point to = polar(centre, radius + tick, angle);
        setColour(cr, style.colour);
        cairo_set_line_width(cr, 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        const Point end = polar(centre, radius + tick + style.size * 0.3, angle);
        // The first name runs to the left of its tick, the last to the right, and those between
        // sit above theirs. This suits a range that opens downwards, with its start on the left. A
        // single step is treated as the first.
        if (i == 0)
            drawText(cr, steps[i], {end.x - style.size * 0.3, end.y}, style, Align::right);
        else if (i + 1 == steps.size())
            drawText(cr, steps[i], {end.x + style.size * 0.3, end.y}, style, Align::left);
        else
            drawText(cr, steps[i], {end.x, end.y - style.size * 0.9}, style, Align::centre);
    }
}

void drawSectionHeading(cairo_t* cr, const std::string& text, const Point& anchor, double width, const TextStyle& style)
{
    drawText(cr, text, anchor, style, Align::centre);
    // The width spans the text and both lines, so it has to exceed twice this gap. A text 40 wide
    // at size 10 gives 20 + 8 = 28; with a width of 100 the lines run from 28 to 50 on either
    // side.
    const double gap = textWidth(cr, text, style) / 2.0 + style.size * 0.8;
    setColour(cr, style.colour);
    cairo_set_line_width(cr, 0.6);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, anchor.x + side * gap, anchor.y + 0.3);
        cairo_line_to(cr, anchor.x + side * width / 2.0, anchor.y + 0.3);
        cairo_stroke(cr);
    }
}

// ---- Lamps and buttons --------------------------------------------------------------------------

void drawLamp(cairo_t* cr, const Point& centre, double radius, const Colour& glow, bool lit)
{
    drawRoundShadow(cr, centre, radius * 1.25, radius * 0.2, 0.5);
    // Bezel.
    fillLitDisc(cr, centre, radius * 1.25, rgb(0xb8b8b4), 0.45);
    // Slightly larger than the lens drawn over it, so a dark seam of 0.03 radii stays between
    // glass and bezel.
    cairo_arc(cr, centre.x, centre.y, radius * 1.03, 0.0, 2.0 * kPi);
    setColour(cr, rgb(0x101010));
    cairo_fill(cr);
    // Lens: dark tinted glass when off, a bright core fading to the colour when lit.
    const Colour core = lit ? shade(glow, 0.75) : shade(glow, -0.72);
    const Colour edge = lit ? glow : shade(glow, -0.88);
    cairo_pattern_t* lens = cairo_pattern_create_radial(centre.x, centre.y, 0.0, centre.x, centre.y, radius);
    cairo_pattern_add_color_stop_rgb(lens, 0.0, core.red, core.green, core.blue);
    cairo_pattern_add_color_stop_rgb(lens, 1.0, edge.red, edge.green, edge.blue);
    cairo_set_source(cr, lens);
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2.0 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(lens);
    drawSheen(cr, centre, radius, lit ? 0.45 : 0.3);
    if (!lit)
        return;
    // The glow spills onto the bezel.
    cairo_pattern_t* halo =
        cairo_pattern_create_radial(centre.x, centre.y, radius * 0.9, centre.x, centre.y, radius * 1.9);
    // Inside 0.9 radii the first stop's colour carries on, so the halo tints the lens too. It
    // reaches 1.9 radii, beyond the bezel's 1.25, so a lit lamp needs that much room in its cell.
    cairo_pattern_add_color_stop_rgba(halo, 0.0, glow.red, glow.green, glow.blue, 0.45);
    cairo_pattern_add_color_stop_rgba(halo, 1.0, glow.red, glow.green, glow.blue, 0.0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, centre.x, centre.y, radius * 1.9, 0.0, 2.0 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
}

void drawButtonCap(cairo_t* cr, const Rect& rect, double corner, const Colour& colour, bool pressed)
{
    // Pressing brings the cap closer to the panel: a narrower shadow, one unit further down, and a
    // darker face.
    const double lift = pressed ? 0.8 : 2.2;
    const Rect cap = pressed ? Rect {rect.left, rect.top + 1.0, rect.right, rect.bottom + 1.0} : rect;
    drawBoxShadow(cr, cap, corner, lift, 0.5);
    roundedRectangle(cr, cap, corner);
    fillLit(cr, cap, pressed ? shade(colour, -0.12) : colour, 0.18);
    // Inset by half the line width, so the edge line stays within the cap.
    roundedRectangle(cr, {cap.left + 0.5, cap.top + 0.5, cap.right - 0.5, cap.bottom - 0.5}, corner);
    cairo_set_line_width(cr, 1.0);
    cairo_pattern_t* edge = cairo_pattern_create_linear(cap.left, cap.top, cap.left, cap.bottom);
    cairo_pattern_add_color_stop_rgba(edge, 0.0, 1, 1, 1, pressed ? 0.15 : 0.4);
    cairo_pattern_add_color_stop_rgba(edge, 1.0, 0, 0, 0, 0.35);
    cairo_set_source(cr, edge);
    cairo_stroke(cr);
    cairo_pattern_destroy(edge);
}

// ---- Panels -------------------------------------------------------------------------------------

void drawPanel(cairo_t* cr, const Rect& rect, const PanelLook& look)
{
    cairo_rectangle(cr, rect.left, rect.top, rect.width(), rect.height());
    cairo_pattern_t* face = cairo_pattern_create_linear(rect.left, rect.top, rect.left, rect.bottom);
    const Colour top = shade(look.face, 0.08);
    const Colour bottom = shade(look.face, -0.1);
    cairo_pattern_add_color_stop_rgb(face, 0.0, top.red, top.green, top.blue);
    cairo_pattern_add_color_stop_rgb(face, 1.0, bottom.red, bottom.green, bottom.blue);
    cairo_set_source(cr, face);
    cairo_fill(cr);
    cairo_pattern_destroy(face);
    if (look.grain > 0.0) {
        // Brushing: thin lines of slightly varying brightness, repeatable from the row number.
        cairo_set_line_width(cr, 0.5);
        for (double y = rect.top + 0.25; y < rect.bottom; y += 0.5) {
            // Rows lie half a unit apart, so doubling y gives each its own number: 10.25 becomes
            // 20 and 10.75 becomes 21. The conversion to unsigned needs y to be at least 0.
            const unsigned hash = static_cast<unsigned>(y * 2.0) * 2654435761u;
            const double level = ((hash >> 24) & 0xff) / 255.0 - 0.5;
            cairo_set_source_rgba(cr, level > 0 ? 1 : 0, level > 0 ? 1 : 0, level > 0 ? 1 : 0,
                                  std::fabs(level) * look.grain);
            cairo_move_to(cr, rect.left, y);
            cairo_line_to(cr, rect.right, y);
            cairo_stroke(cr);
        }
    }
    // Bevel: a light top and left edge, a dark bottom and right edge.
    cairo_set_line_width(cr, 1.0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_move_to(cr, rect.left + 0.5, rect.bottom);
    cairo_line_to(cr, rect.left + 0.5, rect.top + 0.5);
    cairo_line_to(cr, rect.right, rect.top + 0.5);
    cairo_stroke(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
    cairo_move_to(cr, rect.right - 0.5, rect.top);
    cairo_line_to(cr, rect.right - 0.5, rect.bottom - 0.5);
    cairo_line_to(cr, rect.left, rect.bottom - 0.5);
    cairo_stroke(cr);
    const double inset = 9.0;
    const Point corners[] = {{rect.left + inset, rect.top + inset},
                             {rect.right - inset, rect.top + inset},
                             {rect.left + inset, rect.bottom - inset},
                             {rect.right - inset, rect.bottom - inset}};
    // The slots stand at 20, 67, 114 and 161 degrees, so no two are parallel.
    double slant = degrees(20.0);
    for (const Point& corner : corners) {
        drawScrew(cr, corner, 3.6, slant, look.screw);
        slant += degrees(47.0);
    }
}

void drawRecess(cairo_t* cr, const Rect& rect, double corner, const Colour& colour)
{
    roundedRectangle(cr, rect, corner);
    setColour(cr, colour);
    cairo_fill(cr);
    // Inner shadow along the top and left edges, a light lip along the bottom and right.
    cairo_save(cr);
    roundedRectangle(cr, rect, corner);
    cairo_clip(cr);
    // The strokes grow inwards from outside the upper left, and the clip cuts off what lies beyond
    // the recess. At i = 6 the line is 5.4 wide and reaches 2.14 units in from the top and 1.42
    // from the left. The right and bottom sides are set 4 units out, so no shadow reaches in
    // there.
    for (int i = 1; i <= 6; ++i) {
        const double grow = i * 0.6;
        roundedRectangle(
            cr, {rect.left - 2.0 + grow * 0.2, rect.top - 2.0 + grow * 0.4, rect.right + 4.0, rect.bottom + 4.0},
            corner);
        cairo_set_line_width(cr, grow * 1.5);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Drawn after the clip is lifted, since this line lies wholly outside the recess: half a unit
    // out and one unit wide.
    roundedRectangle(cr, {rect.left - 0.5, rect.top - 0.5, rect.right + 0.5, rect.bottom + 0.5}, corner + 0.5);
    cairo_pattern_t* lip = cairo_pattern_create_linear(rect.left, rect.top, rect.right, rect.bottom);
    cairo_pattern_add_color_stop_rgba(lip, 0.0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(lip, 0.5, 0, 0, 0, 0.1);
    cairo_pattern_add_color_stop_rgba(lip, 1.0, 1, 1, 1, 0.35);
    cairo_set_source(cr, lip);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_pattern_destroy(lip);
}

void drawDistributorBadge(cairo_t* cr, const Rect& rect, const Colour& colour)
{
    // Sized to fit the rectangle's width: the ring, a gap and the name.
    const double size = std::min(rect.height() * 0.42, rect.width() * 0.2);
    const TextStyle name {size, colour, true, size * 0.14};
    const double ring = size * 0.52;
    // The full width is worked out first so that ring, gap and name can be centred as one. A 120 ×
    // 40 rectangle gives a size of min(16.8, 24) = 16.8.
    const double width = 2.0 * ring + ring * 0.8 + textWidth(cr, "Orvale", name);
    const double left = rect.centre().x - width / 2.0;
    const Point mark {left + ring, rect.centre().y};
    setColour(cr, colour);
    cairo_set_line_width(cr, ring * 0.28);
    cairo_arc(cr, mark.x, mark.y, ring, 0.0, 2.0 * kPi);
    cairo_stroke(cr);
    // The bar is as thick as the ring's line and ends at 1.1 radii, within that line's 0.86 to
    // 1.14, so it joins the ring without sticking out.
    cairo_rectangle(cr, mark.x - ring * 1.1, mark.y - ring * 0.14, ring * 2.2, ring * 0.28);
    cairo_fill(cr);
    drawText(cr, "Orvale", {left + 2.0 * ring + ring * 0.8, rect.centre().y}, name, Align::left);
}

void drawNeedle(cairo_t* cr, const Point& pivot, double from, double to, double angle, const Colour& colour,
                double width)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Both ends are distances from the pivot, so a needle can start away from it.
    const Point a = polar(pivot, from, angle);
    const Point b = polar(pivot, to, angle);
    // Its shadow on the meter face, slightly to the lower right.
    for (int i = 3; i >= 1; --i) {
        // Three strokes, wide to narrow, overlap most in the middle and give the shadow a soft
        // edge. The offset stays the same at any angle, because the light does not turn with the
        // needle.
        cairo_set_line_width(cr, width + i * 0.8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.07);
        cairo_move_to(cr, a.x + 1.2, a.y + 1.8);
        cairo_line_to(cr, b.x + 1.2, b.y + 1.8);
        cairo_stroke(cr);
    }
    setColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_stroke(cr);
}

// Sizes are fixed: bars at y = 7, 12 and 17 from x = 6 to 18, centred on (12, 12), which suits a
// cell of 24 × 24 logical units.
void drawMenuButton(cairo_t* cr, bool pressed)
{
    const Colour colour = pressed ? rgb(0x338fff) : rgb(0xffffff);
    setColour(cr, colour);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2.0);
    for (int i = 0; i < 3; ++i) {
        const double y = 7.0 + i * 5.0;
        cairo_move_to(cr, 6.0, y);
        cairo_line_to(cr, 18.0, y);
        cairo_stroke(cr);
    }
}

} // namespace Artwork
