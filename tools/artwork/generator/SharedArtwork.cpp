#include "ProductArtwork.h"

#include <algorithm>

namespace Artwork {

std::vector<Image> menuImages()
{
    return {picture("menu.png", 48, 48, [](cairo_t* cr) { drawMenuButton(cr, false); }),
            picture("menu_clicked.png", 48, 48, [](cairo_t* cr) { drawMenuButton(cr, true); })};
}

Image knobFilmstrip(const std::string& name, int framePixels, int frames, double startAngle, double rangeAngle,
                    const KnobLook& look, double radius)
{
    const double size = framePixels / kScale;
    return filmstrip(name, framePixels, framePixels, frames, [=](cairo_t* cr, double value) {
        drawKnob(cr, look, {size / 2.0, size / 2.0}, radius, valueAngle(startAngle, rangeAngle, value));
    });
}

void drawKnobMarking(cairo_t* cr, const KnobMarking& marking, const TextStyle& labelStyle, const TextStyle& titleStyle)
{
    const Point centre = marking.rect.centre();
    drawScale(cr, centre, marking.startAngle, marking.rangeAngle, marking.divisions, marking.majorEvery, marking.scale);
    drawScaleLabels(cr, centre, marking.labelRadius, marking.startAngle, marking.rangeAngle, marking.labels,
                    labelStyle);
    if (!marking.title.empty())
        drawText(cr, marking.title, {centre.x + marking.titleOffset.x, centre.y + marking.titleOffset.y}, titleStyle,
                 Align::centre);
}

void drawAboutCard(cairo_t* cr, const Rect& area, const std::string& product, const std::string& kind,
                   const std::string& version)
{
    cairo_rectangle(cr, area.left, area.top, area.width(), area.height());
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.55);
    cairo_fill(cr);
    const double width = std::min(area.width() - 40.0, 420.0);
    const double height = std::min(area.height() - 30.0, 190.0);
    const Point c = area.centre();
    const Rect card {c.x - width / 2.0, c.y - height / 2.0, c.x + width / 2.0, c.y + height / 2.0};
    drawBoxShadow(cr, card, 6.0, 4.0, 0.6);
    roundedRectangle(cr, card, 6.0);
    fillLit(cr, card, rgb(0x2b2d30), 0.06);
    const Colour cream = rgb(0xece6d6);
    const double scale = height / 190.0;
    drawText(cr, product, {c.x, card.top + 42.0 * scale}, {26.0 * scale, cream, true, 3.0 * scale}, Align::centre);
    drawText(cr, kind, {c.x, card.top + 72.0 * scale}, {11.0 * scale, rgb(0xb9b2a2), false, 1.5 * scale},
             Align::centre);
    drawText(cr, "Version " + version + " (64 bits)", {c.x, card.top + 98.0 * scale},
             {10.0 * scale, rgb(0xb9b2a2), false, 0.0}, Align::centre);
    drawDistributorBadge(cr, {c.x - 80.0, card.top + 118.0 * scale, c.x + 80.0, card.top + 150.0 * scale}, cream);
    drawText(cr, "Click to close", {c.x, card.bottom - 16.0 * scale}, {8.0 * scale, rgb(0x8a8478), false, 0.5},
             Align::centre);
}

} // namespace Artwork
