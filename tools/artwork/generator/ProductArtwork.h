#pragma once

// The images of each product editor, and the pieces that the three products' tables share.
#include "Canvas.h"
#include "Drawing.h"

#include <string>
#include <vector>

namespace Artwork {

std::vector<Image> vantorImages();
std::vector<Image> rhovelImages();
std::vector<Image> halvorskImages();

// The menu button of the family toolbar, normal and pressed ("menu.png", "menu_clicked.png").
std::vector<Image> menuImages();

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

// The about picture: the panel of the background, darkened, with a card of the product's name,
// version and the distributor.
void drawAboutCard(cairo_t* cr, const Rect& area, const std::string& product, const std::string& kind,
                   const std::string& version);

} // namespace Artwork
