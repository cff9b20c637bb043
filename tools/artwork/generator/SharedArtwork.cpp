/*
 * Builds the images that an editor needs besides its own and draws the printed parts that panels
 * have in common. editorImages puts the background, the about picture and the two menu buttons
 * ahead of the product's list; the about picture repeats the background and lays a card over it.
 * The other functions draw straight onto the given context, and they and the knob filmstrip take
 * their angles from one start and range through valueAngle, so marks and moving parts agree when
 * given the same pair.
 */
#include "ProductArtwork.h"

#include <algorithm>

namespace Artwork {

namespace {

// The about picture: the panel of the background, darkened, with a card of the product's name,
// its kind and the distributor.
void drawAboutCard(cairo_t* cr, const Rect& area, const std::string& product, const std::string& kind)
{
    // Black at 0.55 leaves 45 percent of what is already there, so the background has to be drawn
    // before this.
    cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.55);
    cairo_fill(cr);
    // The card is 420 by 190 at most and keeps 20 units free at each side and 15 above and below.
    // An area 185 high gives a card of 155.
    const double width = std::min(area.width() - 40.0, 420.0);
    const double height = std::min(area.height() - 30.0, 190.0);
    const Point c = area.centre();
    const Rect card {c.x - width / 2.0, c.y - height / 2.0, c.x + width / 2.0, c.y + height / 2.0};
    drawBoxShadow(cr, card, 6.0, 4.0, 0.6);
    roundedRectangle(cr, card, 6.0);
    fillLit(cr, card, rgb(0x2b2d30), 0.06);
    const Colour cream = rgb(0xece6d6);
    // Text sizes and vertical distances were laid out for a height of 190 and shrink with it: a
    // card of 155 gives 0.82, which takes the product's name from 26 to about 21.
    const double scale = height / 190.0;
    drawText(cr, product, {c.x, card.top + 42.0 * scale}, {26.0 * scale, cream, true, 3.0 * scale}, Align::centre);
    drawText(cr, kind, {c.x, card.top + 72.0 * scale}, {11.0 * scale, rgb(0xb9b2a2), false, 1.5 * scale},
             Align::centre);
    drawText(cr, "of the OSKEL family of studio processors", {c.x, card.top + 98.0 * scale},
             {10.0 * scale, rgb(0xb9b2a2), false, 0.0}, Align::centre);
    drawDistributorBadge(cr, {c.x - 80.0, card.top + 118.0 * scale, c.x + 80.0, card.top + 150.0 * scale}, cream);
    drawText(cr, "Click to close", {c.x, card.bottom - 16.0 * scale}, {8.0 * scale, rgb(0x8a8478), false, 0.5},
             Align::centre);
}

} // namespace

std::vector<Image> editorImages(const Rect& area, const Paint& background, const std::string& product,
                                const std::string& kind, const std::vector<Image>& ownImages)
{
    // Pixel sizes are whole numbers, and the cast drops any fraction.
    const int width = static_cast<int>(area.width() * kScale);
    const int height = static_cast<int>(area.height() * kScale);
    std::vector<Image> images = {
        picture("background.png", width, height, background),
        picture("about.png", width, height,
                [=](cairo_t* cr) {
                    // The lambda holds copies of the background's paint and the texts, so it does
                    // not refer back to the arguments of this call.
                    background(cr);
                    drawAboutCard(cr, area, product, kind);
                }),
        picture("menu.png", 48, 48, [](cairo_t* cr) { drawMenuButton(cr, false); }),
        picture("menu_clicked.png", 48, 48, [](cairo_t* cr) { drawMenuButton(cr, true); }),
    };
    images.insert(images.end(), ownImages.begin(), ownImages.end());
    return images;
}

Image knobFilmstrip(const std::string& name, int framePixels, int frames, double startAngle, double rangeAngle,
                    const KnobLook& look, double radius)
{
    // Converts the frame from pixels to drawing units, in which the radius is given, so half of it
    // is the centre.
    const double size = framePixels / kScale;
    return filmstrip(name, framePixels, framePixels, frames, [=](cairo_t* cr, double value) {
        drawKnob(cr, look, {size / 2.0, size / 2.0}, radius, valueAngle(startAngle, rangeAngle, value));
    });
}

void drawProductName(cairo_t* cr, const std::string& name, const std::string& kind, const Point& anchor, Align align,
                     double maxWidth, const Colour& ink, const Colour& dimInk)
{
    TextStyle style {21.0, ink, true, 2.0};
    const double width = textWidth(cr, name, style);
    // Letter spacing is part of the measured width, so it shrinks by the same factor as the size.
    // A name 200 wide with 150 allowed gets 0.75: size 15.75 and tracking 1.5. The lines above and
    // below keep their sizes.
    if (width > maxWidth) {
        style.size *= maxWidth / width;
        style.tracking *= maxWidth / width;
    }
    drawText(cr, "OSKEL", {anchor.x, anchor.y - 21.0}, {9.5, dimInk, true, 4.5}, align);
    drawText(cr, name, anchor, style, align);
    drawText(cr, kind, {anchor.x, anchor.y + 20.0}, {6.2, dimInk, false, 2.0}, align);
}

void drawKnobMarking(cairo_t* cr, const KnobMarking& marking, const TextStyle& labelStyle, const TextStyle& titleStyle)
{
    const Point centre = marking.rect.centre();
    drawScale(cr, centre, marking.startAngle, marking.rangeAngle, marking.divisions, marking.majorEvery, marking.scale);
    drawScaleLabels(cr, centre, marking.labelRadius, marking.startAngle, marking.rangeAngle, marking.labels,
                    labelStyle);
    // An empty title leaves only the ticks and labels.
    if (!marking.title.empty())
        drawText(cr, marking.title, {centre.x + marking.titleOffset.x, centre.y + marking.titleOffset.y}, titleStyle,
                 Align::centre);
}

// zeroMark must be a valid index into marks, which need rising values because the red part is
// chosen by index. The value of the zero mark should not exceed 1, or cairo_arc would go on around
// the circle to reach its end angle.
void drawVuFace(cairo_t* cr, const Rect& face, const Point& pivot, double startAngle, double rangeAngle,
                double arcRadius, const std::vector<VuMark>& marks, int zeroMark)
{
    drawRecess(cr, {face.left - 4, face.top - 4, face.right + 4, face.bottom + 4}, 5.0, rgb(0x121314));
    roundedRectangle(cr, face, 3.0);
    // Warm paper, lit from behind in the middle.
    const Point glow = face.centre();
    cairo_pattern_t* paper = cairo_pattern_create_radial(glow.x, glow.y, 5.0, glow.x, glow.y, face.width() * 0.7);
    cairo_pattern_add_color_stop_rgb(paper, 0.0, 1.0, 0.95, 0.8);
    cairo_pattern_add_color_stop_rgb(paper, 1.0, 0.86, 0.77, 0.56);
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    cairo_pattern_destroy(paper);
    const Colour print = rgb(0x1d1a16);
    const Colour red = rgb(0xc8281e);
    // Ticks grow with the arc: a radius of 58 gives 6.4, and the texts then stand at about 70.
    const double tick = arcRadius * 0.11;
    auto angleOf = [&](double value) { return valueAngle(startAngle, rangeAngle, value); };
    cairo_set_line_width(cr, 3.0);
    setColour(cr, red);
    // Without an empty path, cairo_arc would join its start to the last point by a straight line.
    cairo_new_path(cr);
    cairo_arc(cr, pivot.x, pivot.y, arcRadius + 1.5, angleOf(marks[zeroMark].value), angleOf(1.0));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    setColour(cr, print);
    cairo_arc(cr, pivot.x, pivot.y, arcRadius, angleOf(0.0), angleOf(1.0));
    cairo_stroke(cr);
    const TextStyle style {5.5, print, false, 0.0};
    for (size_t i = 0; i < marks.size(); ++i) {
        const int index = static_cast<int>(i);
        const double angle = angleOf(marks[i].value);
        const Point from = polar(pivot, arcRadius, angle);
        const Point to = polar(pivot, arcRadius + tick, angle);
        // The zero mark has a red, thicker tick but a dark, bold text; the marks after it are red
        // in both.
        setColour(cr, index >= zeroMark ? red : print);
        cairo_set_line_width(cr, index == zeroMark ? 1.4 : 0.9);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        const TextStyle markStyle {style.size, index > zeroMark ? red : print, index == zeroMark, 0.0};
        drawText(cr, marks[i].text, polar(pivot, arcRadius + tick + 5.5, angle), markStyle, Align::centre);
    }
}

} // namespace Artwork
