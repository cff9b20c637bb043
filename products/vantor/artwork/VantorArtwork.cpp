// OSKEL VANTOR: a graphite rack compressor with a VU meter at the left, two columns of time and
// sidechain controls between three large gain knobs, and a power toggle at the right.
#include "tools/artwork/generator/ProductArtwork.h"

#include <algorithm>

namespace Artwork {

namespace {

// Knob angles of the editor's knob groups.
constexpr double kLargeStart = 2.0943952, kLargeRange = 5.2359877;
// The medium knobs use this pair as well. It runs from 150 to 390 degrees, and the large pair from
// 120 to 420. The editor's knob groups hold the same numbers; if the two differed, the printed
// scales would no longer agree with the way the knobs turn.
constexpr double kSmallStart = 2.6179938, kSmallRange = 4.1887903;
// 250 to 290 degrees, so the middle of the three meter modes points straight up.
constexpr double kScrewStart = 4.3633232, kScrewRange = 0.69813168;

// Control rectangles of the product area.
constexpr Rect kInput {385, 103, 498, 216}, kTorque {603, 103, 716, 216}, kOutput {822, 103, 935, 216};
constexpr Rect kAttack {511, 26, 589, 104}, kRelease {511, 130, 589, 208};
constexpr Rect kShape {730, 26, 808, 104}, kFrequency {730, 130, 808, 208};
constexpr Rect kDensity {292, 26, 370, 104}, kEmphasis {292, 130, 370, 208};
constexpr Rect kLink {419, 30, 464, 75}, kMix {856, 30, 901, 75};
// The editor places the label picture at this same rectangle; drawDetectorLabel subtracts its
// corner to get from panel to picture coordinates.
constexpr Rect kDetectorLabel {413, 14, 470, 67};
constexpr Rect kMeterScrew {176, 156, 199, 179};
constexpr Rect kNeedle {136, 79, 239, 118};
constexpr Rect kPower {955, 42, 1005, 177};
constexpr Rect kAboutClick {1035, 180, 1088, 215};
constexpr Rect kArea {0, 0, 1100, 222};

// The needle turns about a pivot below its rectangle, hidden by the meter's pivot housing.
constexpr Point kPivot {187.5, 142.0};
// Upright, the tip reaches y = 142 - 60 = 82, just below the window's top edge at 79.
constexpr double kNeedleLength = 60.0;
// From 215 to 325 degrees, 55 to either side of upright. At the ends the tip lies about 49 units
// from the pivot sideways, at x = 138 and 237, still within the window's 136 to 239.
constexpr double kNeedleStart = degrees(215.0), kNeedleRange = degrees(110.0);
// The VU scale: needle values of equal ninths for these levels.
const char* const kVuMarks[] = {"-20", "-10", "-7", "-5", "-3", "-1", "0", "+1", "+2", "+3"};
// The index of "0" in kVuMarks; it has to follow when a mark is inserted before that one.
constexpr int kVuZeroMark = 6;

const Colour kInk = rgb(0xe9e3d3);
const Colour kDimInk = rgb(0xa8a292);
const Colour kAmber = rgb(0xffb23a);
const Colour kRed = rgb(0xff3b2a);

const PanelLook kPanel {rgb(0x2c2e31), 0.05, rgb(0x9a9a96)};
const KnobLook kLargeKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 36, 0.46, rgb(0xa9abad), 0.12, rgb(0x3a3c3f)};
const KnobLook kMediumKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 28, 0.42, rgb(0xa9abad), 0.0, {}};
const KnobLook kSmallKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 20, 0.0, {}, 0.0, {}};

constexpr double kLargeRadius = 30.0, kMediumRadius = 21.0, kSmallRadius = 13.0;

const ScaleLook kLargeScale {kInk, 0.8, 35.0, 38.0, 40.5};
const ScaleLook kMediumScale {kInk, 0.7, 25.0, 27.5, 29.5};
const ScaleLook kSmallScale {kInk, 0.6, 16.0, 18.0, 19.5};

const TextStyle kLabel {6.0, kDimInk, false, 0.0};
const TextStyle kTitle {7.5, kInk, true, 0.9};

// Label positions are normalised parameter values, not angles: on the Input knob 18 of 54 stands
// at 1/3. The numbers on the time and frequency knobs repeat the taper tables at 0, 0.5 and 1,
// such as 10 ms at the middle of Attack, so a changed taper needs new labels here.
std::vector<KnobMarking> knobMarkings()
{
    // y grows downwards, so a positive offset puts the title below the knob and a negative one
    // above it.
    const Point belowMedium {0.0, 37.0};
    const Point aboveLarge {0.0, -57.0};
    // Link has no entry. Its scale is part of the detector label, since a scale painted on the
    // background would remain when the editor hides the knob.
    return {
        {kInput,
         kLargeStart,
         kLargeRange,
         18,
         3,
         kLargeScale,
         47.0,
         {{0, "0"}, {1.0 / 3, "18"}, {2.0 / 3, "36"}, {1, "54"}},
         "INPUT",
         aboveLarge},
        {kTorque,
         kLargeStart,
         kLargeRange,
         20,
         5,
         kLargeScale,
         47.0,
         {{0, "0"}, {0.5, "50"}, {1, "100"}},
         "TORQUE",
         aboveLarge},
        {kOutput,
         kLargeStart,
         kLargeRange,
         24,
         6,
         kLargeScale,
         47.0,
         {{0, "-24"}, {0.25, "-12"}, {0.5, "0"}, {0.75, "+12"}, {1, "+24"}},
         "OUTPUT",
         aboveLarge},
        {kAttack,
         kSmallStart,
         kSmallRange,
         8,
         2,
         kMediumScale,
         35.0,
         {{0, "0.5"}, {0.5, "10"}, {1, "Auto"}},
         "ATTACK TIME",
         belowMedium},
        {kRelease,
         kSmallStart,
         kSmallRange,
         8,
         2,
         kMediumScale,
         35.0,
         {{0, "50"}, {0.5, "500"}, {1, "Auto"}},
         "RELEASE TIME",
         belowMedium},
        {kShape,
         kSmallStart,
         kSmallRange,
         12,
         6,
         kMediumScale,
         35.0,
         {{0, "LP"}, {0.5, "Flat"}, {1, "HP"}},
         "SHAPE",
         belowMedium},
        {kFrequency,
         kSmallStart,
         kSmallRange,
         8,
         2,
         kMediumScale,
         35.0,
         {{0, "80"}, {0.5, "1k"}, {1, "12k"}},
         "FREQUENCY",
         belowMedium},
        {kDensity,
         kSmallStart,
         kSmallRange,
         10,
         5,
         kMediumScale,
         35.0,
         {{0, "0"}, {0.5, "50"}, {1, "100"}},
         "DENSITY",
         belowMedium},
        {kEmphasis,
         kSmallStart,
         kSmallRange,
         10,
         5,
         kMediumScale,
         35.0,
         {{0, "Low"}, {0.5, "Off"}, {1, "High"}},
         "EMPHASIS",
         belowMedium},
        {kMix, kSmallStart, kSmallRange, 10, 5, kSmallScale, 24.0, {{0, "Dry"}, {1, "Wet"}}, "MIX", {0.0, -27.0}},
    };
}

// An overload of the shared function with the same name, filling in this product's texts, place
// and colours.
void drawProductName(cairo_t* cr)
{
    drawProductName(cr, "VANTOR", "COMPRESSOR", {62.0, 96.0}, Align::centre, 86.0, kInk, kDimInk);
}

// drawVuMeter gives the scale the same start and range, which is what makes the needle point at
// the marks.
double needleAngle(double value)
{
    return valueAngle(kNeedleStart, kNeedleRange, value);
}

void drawVuMeter(cairo_t* cr)
{
    const Rect face {124.0, 46.0, 251.0, 136.0};
    std::vector<VuMark> marks;
    // Ten marks span nine equal gaps: "-20" stands at 0, "0" at 6/9 = 0.667 and "+3" at 1.
    for (int i = 0; i < 10; ++i)
        marks.push_back({i / 9.0, kVuMarks[i]});
    drawVuFace(cr, face, kPivot, kNeedleStart, kNeedleRange, 52.0, marks, kVuZeroMark);
    // A dark plate along the bottom hides the needle's foot below its window.
    cairo_save(cr);
    // The clip keeps the plate and its shadow within the rounded corners of the face until
    // cairo_restore lifts it.
    roundedRectangle(cr, face, 3.0);
    cairo_clip(cr);
    // The needle is a picture of its own laid over this background, so the plate cannot cover it.
    // Starting the plate where the needle's window ends, at y = 118, makes the cut-off foot seem
    // to pass behind it.
    const Rect plate {face.left, kNeedle.bottom, face.right, face.bottom};
    drawBoxShadow(cr, plate, 0.0, 1.5, 0.5);
    // Drops any path left over, so that the plate's outline starts at its own first point.
    cairo_new_path(cr);
    cairo_move_to(cr, plate.left, plate.top + 6.0);
    // The edge bows upwards: 124 at both sides and, with both control points at 118, 119.5 in the
    // middle.
    cairo_curve_to(cr, plate.left + 30.0, plate.top, plate.right - 30.0, plate.top, plate.right, plate.top + 6.0);
    cairo_line_to(cr, plate.right, plate.bottom);
    cairo_line_to(cr, plate.left, plate.bottom);
    cairo_close_path(cr);
    fillLit(cr, plate, rgb(0x25262a), 0.15);
    cairo_restore(cr);
    drawText(cr, "VU", {kPivot.x, 128.0}, {8.0, kInk, true, 1.5}, Align::centre);
}

void drawMeterModeSteps(cairo_t* cr)
{
    const Point centre = kMeterScrew.centre();
    // The names stand in the order of the parameter's steps, one for each of the three frames of
    // the screw's filmstrip.
    drawStepNames(cr, centre, 10.5, kScrewStart, kScrewRange, {"Input", "Reduction", "Output"},
                  {5.8, kInk, false, 0.0});
    drawText(cr, "METER MODE", {centre.x, 192.0}, {6.0, kDimInk, true, 0.8}, Align::centre);
}

void drawPowerMarks(cairo_t* cr)
{
    drawText(cr, "POWER", {kPower.centre().x, 30.0}, kTitle, Align::centre);
    // Both words start 6 units right of the switch's rectangle, where its picture does not cover
    // them.
    drawText(cr, "ON", {kPower.right + 6.0, 66.0}, {6.5, kInk, true, 0.5}, Align::left);
    drawText(cr, "OFF", {kPower.right + 6.0, 154.0}, {6.5, kDimInk, true, 0.5}, Align::left);
}

void drawBackground(cairo_t* cr)
{
    // Cairo paints over what is already there, so the panel, which fills the whole area, must come
    // first.
    drawPanel(cr, kArea, kPanel);
    // Grooves between the sections.
    for (double x : {112.0, 270.0, 946.0}) {
        cairo_set_line_width(cr, 1.0);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
        cairo_move_to(cr, x, 18.0);
        cairo_line_to(cr, x, 204.0);
        cairo_stroke(cr);
        // A faint light line one unit to the right of the dark one gives the groove its lit edge.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
        cairo_move_to(cr, x + 1.0, 18.0);
        cairo_line_to(cr, x + 1.0, 204.0);
        cairo_stroke(cr);
    }
    drawProductName(cr);
    drawVuMeter(cr);
    drawMeterModeSteps(cr);
    for (const KnobMarking& marking : knobMarkings())
        drawKnobMarking(cr, marking, kLabel, kTitle);
    drawPowerMarks(cr);
    drawDistributorBadge(cr, kAboutClick, kDimInk);
}

// The "Detector" title and the scale of the stereo-link knob, a picture of its own so that the
// editor can hide it with the knob.
void drawDetectorLabel(cairo_t* cr)
{
    // The Link knob's centre in the picture's own coordinates: 441.5 - 413 = 28.5 and 52.5 - 14 =
    // 38.5. Placed at kDetectorLabel, the scale then encircles the knob.
    const Point centre {kLink.centre().x - kDetectorLabel.left, kLink.centre().y - kDetectorLabel.top};
    drawText(cr, "DETECTOR", {centre.x, 5.0}, {6.5, kInk, true, 0.6}, Align::centre);
    drawScale(cr, centre, kSmallStart, kSmallRange, 10, 5, kSmallScale);
}

void drawNeedleFrame(cairo_t* cr, double value)
{
    // In frame coordinates the pivot is at (51.5, 63), below the frame's height of 39, so the
    // picture holds only the upper part of the needle.
    const Point pivot {kPivot.x - kNeedle.left, kPivot.y - kNeedle.top};
    drawNeedle(cr, pivot, 20.0, kNeedleLength, needleAngle(value), rgb(0x141210), 1.0);
}

// The big toggle: a chrome bat in a round nut, up for on; the lamp above glows while on.
void drawPowerState(cairo_t* cr, bool on)
{
    // Coordinates are panel units within one cell of 50 by 135.
    const Point nut {25.0, 92.0};
    drawLamp(cr, {25.0, 22.0}, 7.0, kRed, on);
    drawRecess(cr, {9.0, 44.0, 41.0, 128.0}, 16.0, rgb(0x17181a));
    drawRoundShadow(cr, nut, 11.0, 2.0, 0.5);
    cairo_arc(cr, nut.x, nut.y, 11.0, 0.0, 2.0 * kPi);
    fillLit(cr, {nut.x - 11, nut.y - 11, nut.x + 11, nut.y + 11}, rgb(0xb8babd), 0.4);
    const double tipY = on ? 54.0 : 124.0;
    // The bat tapers from the nut to a rounded tip.
    const Rect bat {nut.x - 4.0, std::min(nut.y, tipY) - 4.0, nut.x + 4.0, std::max(nut.y, tipY) + 4.0};
    drawShapeShadow(
        cr, [&](cairo_t* c) { roundedRectangle(c, bat, 4.0); }, 3.0, 0.55);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The gradient runs across the bat only, from x = 20 to 30, and so looks the same for both
    // positions.
    cairo_pattern_t* chrome = cairo_pattern_create_linear(nut.x - 5, 0, nut.x + 5, 0);
    cairo_pattern_add_color_stop_rgb(chrome, 0.0, 0.55, 0.56, 0.58);
    cairo_pattern_add_color_stop_rgb(chrome, 0.35, 0.97, 0.97, 0.98);
    cairo_pattern_add_color_stop_rgb(chrome, 1.0, 0.42, 0.43, 0.45);
    cairo_set_source(cr, chrome);
    cairo_set_line_width(cr, 8.0);
    cairo_move_to(cr, nut.x, nut.y);
    cairo_line_to(cr, nut.x, tipY);
    cairo_stroke(cr);
    // The context holds its own reference to the pattern; this gives up the one from its creation.
    cairo_pattern_destroy(chrome);
    cairo_arc(cr, nut.x, nut.y, 5.0, 0.0, 2.0 * kPi);
    fillLit(cr, {nut.x - 5, nut.y - 5, nut.x + 5, nut.y + 5}, rgb(0x8e9093), 0.3);
}

// The Monitor push lamp: rows off and on, columns with Power on and, dimmed, off.
void drawListenCell(cairo_t* cr, int column, int row)
{
    // An unlit lamp looks the same in both columns; only the lit one is dimmed while Power is off.
    const bool lit = row == 1;
    const Rect cap {6.0, 4.0, 40.0, 38.0};
    drawRecess(cr, {cap.left - 2, cap.top - 2, cap.right + 2, cap.bottom + 2}, 4.0, rgb(0x101112));
    roundedRectangle(cr, cap, 3.0);
    const Colour glass = lit ? (column == 0 ? kAmber : shade(kAmber, -0.55)) : rgb(0x4a3a22);
    fillLit(cr, cap, glass, 0.2);
    if (lit && column == 0) {
        // Centred on the cap at (23, 21), the glow fades to nothing at radius 22. Filling the
        // cap's outline keeps it off the recess around it.
        cairo_pattern_t* glow = cairo_pattern_create_radial(23, 21, 2, 23, 21, 22);
        cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 0.85, 0.8);
        cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 0.8, 0.3, 0.0);
        cairo_set_source(cr, glow);
        roundedRectangle(cr, cap, 3.0);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    const Colour legend = lit ? rgb(0x2a1a05, column == 0 ? 0.9 : 0.7) : rgb(0x141008, 0.85);
    drawText(cr, "SC", {23.0, 18.0}, {10.0, legend, true, 0.5}, Align::centre);
    drawText(cr, "LISTEN", {23.0, 29.0}, {5.0, legend, true, 0.4}, Align::centre);
    drawText(cr, "MONITOR", {23.0, 48.0}, {6.2, kInk, true, 0.5}, Align::centre);
}

void drawExtState(cairo_t* cr, bool on)
{
    const Colour colour = on ? rgb(0x338fff) : rgb(0xffffff);
    drawText(cr, "SC", {12.0, 10.5}, {9.0, colour, true, 0.3}, Align::centre);
    setColour(cr, colour);
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, 5.0, 18.5);
    cairo_line_to(cr, 19.0, 18.5);
    cairo_stroke(cr);
    // cairo_stroke has emptied the path, so the arrowhead is a separate filled triangle with its
    // tip at the end of the shaft, x = 19.
    cairo_move_to(cr, 19.0, 18.5);
    cairo_line_to(cr, 16.0, 16.5);
    cairo_line_to(cr, 16.0, 20.5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

} // namespace

// The file names, cell sizes and frame order are what the editor relies on. Sizes are in pixels,
// twice the panel units: the large knob's 113 units give 226. A strip of 101 frames has 100 steps,
// which on the large knob are 3 degrees each.
std::vector<Image> vantorImages()
{
    return editorImages(
        kArea, drawBackground, "OSKEL VANTOR", "COMPRESSOR",
        {
            cells("power.png", 100, 270, 1, 2, [](cairo_t* cr, int, int row) { drawPowerState(cr, row == 1); }),
            cells("listen_lamp.png", 92, 110, 2, 2, drawListenCell),
            knobFilmstrip("knob_large.png", 226, 101, kLargeStart, kLargeRange, kLargeKnob, kLargeRadius),
            knobFilmstrip("knob_medium.png", 156, 83, kSmallStart, kSmallRange, kMediumKnob, kMediumRadius),
            knobFilmstrip("knob_small.png", 90, 81, kSmallStart, kSmallRange, kSmallKnob, kSmallRadius),
            picture("detector_label.png", 114, 106, drawDetectorLabel),
            filmstrip("vu_screw.png", 46, 46, 3,
                      [](cairo_t* cr, double value) {
                          // 11.5 is the middle of the 23-unit frame. The three frames show the
                          // screw at 250, 270 and 290 degrees, where drawMeterModeSteps prints the
                          // names.
                          drawScrew(cr, {11.5, 11.5}, 9.0, valueAngle(kScrewStart, kScrewRange, value), rgb(0xb0b2b4));
                      }),
            filmstrip("vu_needle.png", 206, 78, 101, drawNeedleFrame),
            cells("ext_button.png", 48, 48, 1, 2, [](cairo_t* cr, int, int row) { drawExtState(cr, row == 1); }),
        });
}

} // namespace Artwork
