#pragma once

// The drawing pieces that the three products share, so that they look like one family: one light
// from the upper left for every part (highlights up and left, soft shadows down and right), the
// same knob construction, scale marks, lamps, screws, text and panel finish. Angles are in
// radians as the knobs use them: 0 points right and angles grow clockwise on the screen.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace Artwork {

constexpr double kPi = 3.14159265358979323846;

constexpr double degrees(double angle)
{
    return angle * kPi / 180.0;
}

struct Colour
{
    double red, green, blue, alpha;
};

// A colour from 0xRRGGBB, with an opacity.
Colour rgb(unsigned hex, double alpha = 1.0);
// The colour moved towards white (amount > 0) or black (amount < 0).
Colour shade(const Colour& colour, double amount);
void setColour(cairo_t* cr, const Colour& colour);

struct Point
{
    double x, y;
};

struct Rect
{
    double left, top, right, bottom;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2.0, (top + bottom) / 2.0}; }
};

// The point at that distance and angle from the centre.
Point polar(const Point& centre, double radius, double angle);
// The angle of a control at a normalised value.
double valueAngle(double startAngle, double rangeAngle, double value);

// ---- Text -------------------------------------------------------------------------------------

enum class Align
{
    left,
    centre,
    right
};

struct TextStyle
{
    double size;
    Colour colour;
    bool bold;
    // Extra space between letters, for titles in spaced capitals.
    double tracking;
};

// The width of a text in the style.
double textWidth(cairo_t* cr, const std::string& text, const TextStyle& style);
// Draws a line of text whose capitals are centred vertically on anchor.y; anchor.x is its left
// edge, middle or right edge.
void drawText(cairo_t* cr, const std::string& text, const Point& anchor, const TextStyle& style, Align align);
// Text pressed into a surface: a light edge below right, the text above.
void drawEngravedText(cairo_t* cr, const std::string& text, const Point& anchor, const TextStyle& style, Align align,
                      const Colour& edge);

// ---- Light and shadow ---------------------------------------------------------------------------

// The soft shadow that a round part of that radius casts on the surface below it.
void drawRoundShadow(cairo_t* cr, const Point& centre, double radius, double height, double strength);
// The soft shadow of a rounded rectangle.
void drawBoxShadow(cairo_t* cr, const Rect& rect, double corner, double height, double strength);
void roundedRectangle(cairo_t* cr, const Rect& rect, double corner);
// The soft shadow of any shape: the path that `outline` adds, blurred by the part's height above
// the surface and laid down towards the lower right.
void drawShapeShadow(cairo_t* cr, const std::function<void(cairo_t*)>& outline, double height, double strength);
// Fills the current path with the family's light: lighter at the upper left, darker at the lower
// right of the rectangle.
void fillLit(cairo_t* cr, const Rect& bounds, const Colour& colour, double contrast);

// ---- Knobs --------------------------------------------------------------------------------------

enum class Pointer
{
    line,
    dot,
    none
};

struct KnobLook
{
    Colour body;
    Colour pointer;
    Pointer pointerKind;
    // Grip ridges around the rim, turning with the knob; 0 for a smooth rim.
    int ridges;
    // A metal cap on the top face, of that share of the radius; 0 for none.
    double capShare;
    Colour cap;
    // A flat skirt around the foot, of that share of the radius beyond the body; 0 for none.
    double skirtShare;
    Colour skirt;
};

// A knob of that outer radius turned to the angle, with its shadow.
void drawKnob(cairo_t* cr, const KnobLook& look, const Point& centre, double radius, double angle);
// A slotted screw head turned to the angle.
void drawScrew(cairo_t* cr, const Point& centre, double radius, double angle, const Colour& metal);

// ---- Scales -------------------------------------------------------------------------------------

struct ScaleLook
{
    Colour colour;
    double lineWidth;
    // Radii of the ticks: minor ticks from inner to minorOuter, major ones to majorOuter.
    double inner, minorOuter, majorOuter;
};

// Ticks at the values i / divisions; every majorEvery-th is a major tick.
void drawScale(cairo_t* cr, const Point& centre, double startAngle, double rangeAngle, int divisions, int majorEvery,
               const ScaleLook& look);
// Texts centred at the angles of their values, at that radius from the centre.
struct ScaleLabel
{
    double value;
    std::string text;
};
void drawScaleLabels(cairo_t* cr, const Point& centre, double radius, double startAngle, double rangeAngle,
                     const std::vector<ScaleLabel>& labels, const TextStyle& style);

// The names of a stepped control's steps at the angles of their values, each at the end of a
// short tick from that radius: the first left of its tick, the last right of it, the others above.
void drawStepNames(cairo_t* cr, const Point& centre, double radius, double startAngle, double rangeAngle,
                   const std::vector<std::string>& steps, const TextStyle& style);

// A section heading of a panel: the text centred at the anchor between two thin rules that
// reach out to the given width.
void drawSectionHeading(cairo_t* cr, const std::string& text, const Point& anchor, double width,
                        const TextStyle& style);

// ---- Lamps and buttons --------------------------------------------------------------------------

// A round lamp lens: dark glass when off, glowing in its colour when lit.
void drawLamp(cairo_t* cr, const Point& centre, double radius, const Colour& glow, bool lit);
// A rectangular push button cap with its shadow; pressed moves it down and darkens it.
void drawButtonCap(cairo_t* cr, const Rect& rect, double corner, const Colour& colour, bool pressed);

// ---- Panels -------------------------------------------------------------------------------------

struct PanelLook
{
    Colour face;
    // Fine horizontal grain of a brushed or painted face, 0 for none.
    double grain;
    Colour screw;
};

// A front panel filling the rectangle, with its bevel and a screw in each corner.
void drawPanel(cairo_t* cr, const Rect& rect, const PanelLook& look);
// A recessed field of the panel (meter windows, sections).
void drawRecess(cairo_t* cr, const Rect& rect, double corner, const Colour& colour);
// The distributor's mark: a ring with a bar and the name "Orvale", centred in the rectangle.
void drawDistributorBadge(cairo_t* cr, const Rect& rect, const Colour& colour);
// A thin needle from the pivot, from one radius to another, at the angle, with its shadow.
void drawNeedle(cairo_t* cr, const Point& pivot, double from, double to, double angle, const Colour& colour,
                double width);
// The menu button of the toolbar: three bars, normal or pressed.
void drawMenuButton(cairo_t* cr, bool pressed);

} // namespace Artwork
