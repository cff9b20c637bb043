#pragma once

// The pieces that the product editors' image tables share. Each product's drawing,
// products/<key>/artwork/<Key>Artwork.cpp, defines `std::vector<Image> <key>Images()`: every
// image of that product's editor.
#include "Canvas.h"
#include "Drawing.h"

#include <string>
#include <vector>

namespace Artwork {

// The images every product editor has besides its own: the background of the product area (in
// the area's logical coordinates), the about picture over it, and the menu button of the family
// toolbar, normal and pressed ("menu.png", "menu_clicked.png"); followed by the product's own.
std::vector<Image> editorImages(const Rect& area, const Paint& background, const std::string& product,
                                const std::string& kind, const std::vector<Image>& ownImages);

// A knob filmstrip: the knob centred in square frames of that many pixels, turned for each frame
// to the angle of the frame's value.
Image knobFilmstrip(const std::string& name, int framePixels, int frames, double startAngle, double rangeAngle,
                    const KnobLook& look, double radius);

// The printed parts around one knob on a panel: its scale ticks, the texts of its scale or its
// steps, and its title.
struct KnobMarking
{
    Rect rect;
    double startAngle;
    double rangeAngle;
    int divisions;
    int majorEvery;
    ScaleLook scale;
    double labelRadius;
    std::vector<ScaleLabel> labels;
    std::string title;
    // The title's centre, relative to the knob's centre.
    Point titleOffset;
};

void drawKnobMarking(cairo_t* cr, const KnobMarking& marking, const TextStyle& labelStyle, const TextStyle& titleStyle);

// The product's name on its panel in the family's lettering: "OSKEL" in spaced small capitals
// above the name, the kind of device below; anchor.y is the name's middle. The name is set
// smaller where it would be wider than maxWidth.
void drawProductName(cairo_t* cr, const std::string& name, const std::string& kind, const Point& anchor, Align align,
                     double maxWidth, const Colour& ink, const Colour& dimInk);

// A mark of a VU meter's scale: the needle value at which it stands and its text; marks from the
// zero mark on are printed red.
struct VuMark
{
    double value;
    std::string text;
};

// The paper face of a VU meter in its recess, with the scale arc of the needle that turns about
// the pivot from the start angle by the range for needle values 0 to 1: ticks from arcRadius
// outwards and the marks' texts beyond them.
void drawVuFace(cairo_t* cr, const Rect& face, const Point& pivot, double startAngle, double rangeAngle,
                double arcRadius, const std::vector<VuMark>& marks, int zeroMark);

} // namespace Artwork
