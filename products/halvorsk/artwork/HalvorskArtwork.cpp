// OSKEL HALVORSK: a blue-grey valve compressor: the drive disc in its bull's-eye and the
// equaliser at the left, thresholds, timing and mode in the middle, the VU meter with its output
// controls and the power pointer at the right.
#include "tools/artwork/generator/ProductArtwork.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Artwork {

namespace {

constexpr double kScrewStart = 4.1887903, kScrewRange = 1.0471976;
// 135 degrees and a sweep of 270 are VSTGUI's own knob defaults, which the view leaves in place
// for the disc by giving it a range of 0.
constexpr double kDiscStart = 2.3561945, kDiscRange = 4.712389;
constexpr double kStandardStart = 2.2689281, kStandardRange = 4.8869219;
// Three steps at 235, 257.5 and 280 degrees, so the middle one is not upright.
constexpr double kPointerStart = 4.1015239, kPointerRange = 0.78539819;
constexpr double kTrimStart = 2.0943952, kTrimRange = 5.2359877;
// The off position points straight up; the on position is 20 degrees clockwise of it.
constexpr double kPowerStart = 4.712389, kPowerRange = 0.34906584;

// These rectangles are in panel units and repeat the control rectangles of HalvorskView, so a
// control that moves must be changed in both places. The picture frames are twice as large in
// pixels: the needle's 129 by 72.5 units become 258 by 145.
constexpr Rect kNeedle {655, 123, 784, 195.5};
constexpr Rect kCover {708, 186, 731, 196};
constexpr Rect kMeterScrew {700, 202, 739, 241};
constexpr Rect kDisc {159, 104, 239, 154};
constexpr Rect kBullseye {132, 52, 268, 188};
// The drive disc's centre in its frame, below the frame, and its radius: the frame shows its top.
constexpr Point kDiscCentre {40.0, 72.0};
// With the centre at y 72, the disc's top edge lies 10 units below the top of its 50-unit frame.
constexpr double kDiscRadius = 62.0;
constexpr Rect kDrive {144, 210, 252, 318};
constexpr Rect kLowShelf {78, 349, 186, 457}, kHighShelf {213, 349, 321, 457};
constexpr Rect kAcThreshold {326, 71, 434, 179}, kDcThreshold {462, 71, 570, 179};
constexpr Rect kMakeup {394, 349, 502, 457};
constexpr Rect kTiming {326, 213, 434, 321}, kStatus {462, 213, 570, 321};
constexpr Rect kTravel {702, 275, 738, 311};
constexpr Rect kLevel {577, 341, 703, 467}, kMix {737, 341, 863, 467};
constexpr Rect kPower {862, 243, 1012, 393};
constexpr Rect kPowerLight {851, 135, 1021, 195};
constexpr Rect kAboutClick {516, 474, 584, 521};
constexpr Rect kArea {0, 0, 1100, 524};

// The needle turns about the middle of its rectangle's lower edge, under the needle cover.
constexpr Point kPivot {719.5, 195.0};
constexpr double kNeedleLength = 64.0;
// From 220 to 320 degrees, symmetrical about the upright position at 270, which is the needle
// value 0.5.
constexpr double kNeedleStart = degrees(220.0), kNeedleRange = degrees(100.0);
// The needle value of 0 VU; the value is proportional to the level.
constexpr double kZeroVu = 0.674;
const int kVuLevels[] = {-20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3};
// The index of level 0 in kVuLevels, not a level; it has to move when entries are added or removed
// before the 0.
constexpr int kZeroMark = 7;

const Colour kInk = rgb(0xe6e0cf);
const Colour kDimInk = rgb(0xa9b0b3);
const Colour kRed = rgb(0xff3b2a);

const PanelLook kPanel {rgb(0x39464e), 0.04, rgb(0x9a9c9c)};
const KnobLook kStandardKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 32,
                              0.38,          rgb(0xb0b2b4), 0.12,          rgb(0x2e3033)};
// Differs from kStandardKnob by having no pointer. The Drive knob wears it, since the disc in the
// bull's-eye shows its value.
const KnobLook kPlainKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::none, 32, 0.38, rgb(0xb0b2b4), 0.12, rgb(0x2e3033)};
const KnobLook kBigKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 40, 0.4, rgb(0xb0b2b4), 0.12, rgb(0x2e3033)};
const KnobLook kTrim {rgb(0x8d9094), rgb(0x121212), Pointer::line, 16, 0.0, {}, 0.0, {}};

constexpr double kStandardRadius = 28.0, kBigRadius = 34.0, kTrimRadius = 12.0;

const ScaleLook kStandardScale {kInk, 0.8, 33.0, 36.0, 38.5};
const ScaleLook kBigScale {kInk, 0.8, 39.0, 42.0, 44.5};
const ScaleLook kTrimScale {kInk, 0.6, 14.0, 15.5, 17.0};

const TextStyle kLabel {6.0, kDimInk, false, 0.0};
const TextStyle kTitle {7.5, kInk, true, 0.9};
const TextStyle kStepStyle {6.2, kInk, false, 0.0};

// Collects the printed scales of the knobs that turn continuously; the stepped controls get theirs
// from drawSteps. A marking has to carry the same start and range as its knob's filmstrip, or the
// labels no longer meet the pointer. Label positions are normalised values: on the 0 to 40 drive
// scale, "10" stands at 0.25.
std::vector<KnobMarking> knobMarkings()
{
    const std::vector<ScaleLabel> shelf {{0, "-10"}, {0.5, "0"}, {1, "+10"}};
    const std::vector<ScaleLabel> threshold {{0, "0"}, {0.2, "2"}, {0.4, "4"}, {0.6, "6"}, {0.8, "8"}, {1, "10"}};
    return {
        {kDrive,
         kStandardStart,
         kStandardRange,
         8,
         2,
         kStandardScale,
         46.0,
         {{0, "0"}, {0.25, "10"}, {0.5, "20"}, {0.75, "30"}, {1, "40"}},
         "DRIVE",
         {0.0, 58.0}},
        {kLowShelf, kStandardStart, kStandardRange, 10, 5, kStandardScale, 46.0, shelf, "LOW SHELF", {0.0, 58.0}},
        {kHighShelf, kStandardStart, kStandardRange, 10, 5, kStandardScale, 46.0, shelf, "HIGH SHELF", {0.0, 58.0}},
        {kAcThreshold,
         kStandardStart,
         kStandardRange,
         10,
         2,
         kStandardScale,
         46.0,
         threshold,
         "AC THRESHOLD",
         {0.0, 68.0}},
        {kDcThreshold,
         kStandardStart,
         kStandardRange,
         10,
         2,
         kStandardScale,
         46.0,
         threshold,
         "DC THRESHOLD",
         {0.0, 68.0}},
        {kMakeup,
         kStandardStart,
         kStandardRange,
         8,
         2,
         kStandardScale,
         46.0,
         {{0, "0"}, {0.25, "6"}, {0.5, "12"}, {0.75, "18"}, {1, "24"}},
         "MAKEUP GAIN",
         {0.0, 58.0}},
        {kLevel,
         kStandardStart,
         kStandardRange,
         8,
         2,
         kBigScale,
         53.0,
         {{0, "-24"}, {0.25, "-12"}, {0.5, "0"}, {0.75, "+12"}, {1, "+24"}},
         "LEVEL",
         {0.0, 64.0}},
        {kMix,
         kStandardStart,
         kStandardRange,
         10,
         5,
         kBigScale,
         53.0,
         {{0, "Dry"}, {0.5, "50"}, {1, "Wet"}},
         "MIX",
         {0.0, 64.0}},
        {kTravel, kTrimStart, kTrimRange, 4, 2, kTrimScale, 22.0, {{0, "0"}, {1, "100"}}, "TRAVEL", {0.0, 30.0}},
    };
}

// A stepped control's step names and its title below.
void drawSteps(cairo_t* cr, const Rect& rect, double start, double range, double radius,
               const std::vector<std::string>& steps, const std::string& title, double titleY)
{
    // The names are spread over the same start and range as the control's frames, so a name lies
    // in the direction its frame points. The radius counts from the control's centre, whereas
    // titleY is a position on the panel.
    drawStepNames(cr, rect.centre(), radius, start, range, steps, kStepStyle);
    drawText(cr, title, {rect.centre().x, titleY}, kTitle, Align::centre);
}

double needleAngle(double value)
{
    // The meter face is drawn with the same pivot, start and range, which is what keeps the needle
    // on the printed marks.
    return valueAngle(kNeedleStart, kNeedleRange, value);
}

// The needle value at which the meter shows a level in VU.
double vuValue(double level)
{
    // A level of -20 gives 0.0674 and +3 gives about 0.952. Above roughly +3.4 the value would
    // pass 1 and leave the needle's range, which limits the marks that can be added to kVuLevels.
    return kZeroVu * std::pow(10.0, level / 20.0);
}

void drawVuMeter(cairo_t* cr)
{
    std::vector<VuMark> marks;
    // std::to_string writes the minus sign but no plus, so positive levels get theirs here; 0
    // stays unsigned.
    for (int level : kVuLevels)
        marks.push_back({vuValue(level), level > 0 ? "+" + std::to_string(level) : std::to_string(level)});
    drawVuFace(cr, {645.0, 104.0, 794.0, 196.0}, kPivot, kNeedleStart, kNeedleRange, 58.0, marks, kZeroMark);
    drawText(cr, "VU", {kPivot.x, 168.0}, {10.0, rgb(0x1d1a16), true, 1.0}, Align::centre);
}

void drawBackground(cairo_t* cr)
{
    // The panel covers the whole area and therefore comes first; everything after it is printed on
    // top. What moves or lights up is left out here and comes from the pictures laid over this
    // one.
    drawPanel(cr, kArea, kPanel);
    drawVuMeter(cr);
    for (const KnobMarking& marking : knobMarkings())
        drawKnobMarking(cr, marking, kLabel, kTitle);
    const TextStyle heading {6.2, kDimInk, true, 1.8};
    drawSectionHeading(cr, "INPUT", {200.0, 30.0}, 200.0, heading);
    drawSectionHeading(cr, "COMPRESSOR", {448.0, 30.0}, 250.0, heading);
    drawSectionHeading(cr, "METER", {719.5, 82.0}, 160.0, heading);
    drawSectionHeading(cr, "EQUALISER", {200.0, 338.0}, 250.0, heading);
    drawSectionHeading(cr, "OUTPUT", {720.0, 334.0}, 300.0, heading);
    // The number of names must equal the number of frames in the control's filmstrip: three for
    // the screw and the two pointers, two for the power pointer.
    drawSteps(cr, kMeterScrew, kScrewStart, kScrewRange, 11.5, {"Input", "GR", "Output"}, "METER MODE", 251.0);
    drawSteps(cr, kTiming, kPointerStart, kPointerRange, 40.0, {"Slow", "Medium", "Fast"}, "TIMING", 322.0);
    drawSteps(cr, kStatus, kPointerStart, kPointerRange, 40.0, {"Comp. Off", "Comp. On", "SC Filter"}, "COMP. STATUS",
              322.0);
    drawSteps(cr, kPower, kPowerStart, kPowerRange, 52.0, {"OFF", "ON"}, "POWER", 392.0);
    drawProductName(cr, "HALVORSK", "VARIABLE-MU VALVE COMPRESSOR", {970.0, 70.0}, Align::centre, 240.0, kInk, kDimInk);
    // The badge fills the same rectangle that the view passes to addAboutPicture, so the print and
    // the click area coincide.
    drawDistributorBadge(cr, kAboutClick, kDimInk);
}

void drawNeedleFrame(cairo_t* cr, double value)
{
    // Moves the pivot from panel to frame coordinates: 719.5 - 655 = 64.5 and 195 - 123 = 72, half
    // a unit above the frame's lower edge.
    const Point pivot {kPivot.x - kNeedle.left, kPivot.y - kNeedle.top};
    drawNeedle(cr, pivot, 8.0, kNeedleLength, needleAngle(value), rgb(0x141210), 1.1);
}

void drawCover(cairo_t* cr)
{
    // The upper half of a circle standing on the picture's lower edge. Its radius of 11.5 exceeds
    // the height of 10, so the picture's border cuts the dome flat at the top.
    cairo_arc(cr, kCover.width() / 2.0, kCover.height(), kCover.width() / 2.0, kPi, 2.0 * kPi);
    fillLit(cr, {0, 0, kCover.width(), kCover.height()}, rgb(0x2a2c2e), 0.25);
}

// The drive disc: a dial of the drive in dB turning under the window of the bull's-eye; the
// value under the index at the top is the knob's value.
void drawDiscFrame(cairo_t* cr, double value)
{
    const Point centre = kDiscCentre;
    const double radius = kDiscRadius;
    // The whole dial is shifted by this angle. A mark ends up at 270 degrees plus 270 times (value
    // - db / 40): at value 0.5 the 20 dB mark is at the top and the 30 dB mark 67.5 degrees
    // anticlockwise of it, so the disc turns clockwise as the drive rises.
    const double turn = valueAngle(kDiscStart, kDiscRange, value);
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2.0 * kPi);
    fillLit(cr, {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, rgb(0xe4dcc6), 0.12);
    const Colour print = rgb(0x1d1a16);
    for (int db = 0; db <= 40; db += 2) {
        // The mark of a value sits where the disc brings it under the index.
        const double mark = turn + (kPi * 1.5 - valueAngle(kDiscStart, kDiscRange, db / 40.0));
        const bool major = db % 10 == 0;
        const Point from = polar(centre, radius - 2.0, mark);
        const Point to = polar(centre, radius - (major ? 10.0 : 6.0), mark);
        setColour(cr, print);
        cairo_set_line_width(cr, major ? 1.2 : 0.7);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        // The number sits 8 units inside the inner end of its tick. It is placed by angle but not
        // rotated, so it stays upright while the disc turns.
        if (major)
            drawText(cr, std::to_string(db), polar(centre, radius - 18.0, mark), {7.0, print, true, 0.0},
                     Align::centre);
    }
}

// The bull's-eye: turned rings of metal around a window onto the drive disc, the window's top
// following the disc's edge, with the index above it.
void drawBullseye(cairo_t* cr)
{
    const Point centre {68.0, 68.0};
    const Point offset {kDisc.left - kBullseye.left, kDisc.top - kBullseye.top};
    // Two units smaller than the disc's frame on each side, so the border of the disc picture
    // stays hidden behind the ring.
    const Rect window {offset.x + 2, offset.y + 2, offset.x + kDisc.width() - 2, offset.y + kDisc.height() - 2};
    const Point disc {offset.x + kDiscCentre.x, offset.y + kDiscCentre.y};
    drawRoundShadow(cr, centre, 64.0, 3.0, 0.5);
    cairo_arc(cr, centre.x, centre.y, 64.0, 0.0, 2.0 * kPi);
    fillLit(cr, {4, 4, 132, 132}, rgb(0xb4b6b8), 0.4);
    // Eight grooves at radii 58 down to 16; the next step would be 10, which ends the loop.
    for (double r = 58.0; r > 10.0; r -= 6.0) {
        cairo_arc(cr, centre.x, centre.y, r, 0.0, 2.0 * kPi);
        cairo_set_line_width(cr, 0.8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_stroke(cr);
    }
    // The window is cut out; its rim is dark at the top, where the ring's edge shades the disc.
    cairo_save(cr);
    // The hole is the overlap of two shapes: this rectangle as the clip and the disc's circle as
    // the fill. The circle is 1 unit smaller than the disc, so the disc's edge remains covered by
    // metal.
    roundedRectangle(cr, window, 4.0);
    cairo_clip(cr);
    cairo_arc(cr, disc.x, disc.y, kDiscRadius - 1.0, 0.0, 2.0 * kPi);
    // Clearing makes the pixels transparent instead of painting them, and the view's disc, which
    // lies below this picture, shows through.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    // Brings back the normal operator as well as the clip; otherwise the rim, the index and the
    // text would erase pixels too.
    cairo_restore(cr);
    cairo_save(cr);
    // The clip went with the restore and is set again for the rim. The rim has to follow the
    // clearing, which would otherwise wipe out its inner half.
    roundedRectangle(cr, window, 4.0);
    cairo_clip(cr);
    cairo_arc(cr, disc.x, disc.y, kDiscRadius - 1.0, 0.0, 2.0 * kPi);
    cairo_set_line_width(cr, 1.2);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.45);
    cairo_stroke(cr);
    cairo_restore(cr);
    setColour(cr, kRed);
    const double x = disc.x;
    // The disc's top edge, at y 62 in this picture. The index reaches from 57 down to 63, its tip
    // just touching the top of the hole.
    const double top = disc.y - kDiscRadius;
    cairo_move_to(cr, x - 3.0, top - 5.0);
    cairo_line_to(cr, x + 3.0, top - 5.0);
    cairo_line_to(cr, x, top + 1.0);
    cairo_close_path(cr);
    cairo_fill(cr);
    drawText(cr, "DRIVE dB", {centre.x, 24.0}, {6.5, rgb(0x222222), true, 1.0}, Align::centre);
}

// The outline of a chicken-head pointer knob: a round body with a tapered nose towards the angle.
void pointerOutline(cairo_t* cr, const Point& centre, double radius, double angle)
{
    const double body = radius * 0.5;
    const double spread = 0.62;
    // Drops any path left over, because cairo_arc would join it to the body with a straight line.
    cairo_new_path(cr);
    // Runs clockwise around the body and leaves a gap of 0.62 radians on either side of the angle,
    // where the nose begins.
    cairo_arc(cr, centre.x, centre.y, body, angle + spread, angle - spread + 2.0 * kPi);
    const Point tip = polar(centre, radius * 0.92, angle);
    const double tipRadius = radius * 0.09;
    // cairo_arc first draws a line from the end of the body arc to this arc's start, which is one
    // flank of the nose; closing the path draws the other. The tip reaches 0.92 + 0.09 = 1.01
    // times the radius, slightly past the nominal size.
    cairo_arc(cr, tip.x, tip.y, tipRadius, angle - kPi / 2.0, angle + kPi / 2.0);
    cairo_close_path(cr);
}

// A chicken-head pointer knob turned to the angle, with its shadow and a white line on its nose.
void drawPointerKnob(cairo_t* cr, const Point& centre, double radius, double angle)
{
    const Rect bounds {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
    drawShapeShadow(
        cr, [&](cairo_t* c) { pointerOutline(c, centre, radius, angle); }, radius * 0.12, 0.6);
    pointerOutline(cr, centre, radius, angle);
    fillLit(cr, bounds, rgb(0x1f2022), 0.22);
    // Traced again for the stroke, since cairo drops a path once it has been filled.
    pointerOutline(cr, centre, radius, angle);
    cairo_set_line_width(cr, 0.8);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.12);
    cairo_stroke(cr);
    // A domed top on the body.
    const double dome = radius * 0.36;
    cairo_arc(cr, centre.x, centre.y, dome, 0.0, 2.0 * kPi);
    fillLit(cr, {centre.x - dome, centre.y - dome, centre.x + dome, centre.y + dome}, rgb(0x2a2b2e), -0.2);
    // The line starts at 0.42 of the radius, just outside the dome at 0.36, and ends short of the
    // nose's tip.
    const Point from = polar(centre, radius * 0.42, angle);
    const Point to = polar(centre, radius * 0.86, angle);
    setColour(cr, rgb(0xf4f1e8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The minimum of 1.2 matters for radii below 20; the pointers of radius 40 and 50 get 2.4 and
    // 3.
    cairo_set_line_width(cr, std::max(1.2, radius * 0.06));
    cairo_move_to(cr, from.x, from.y);
    cairo_line_to(cr, to.x, to.y);
    cairo_stroke(cr);
}

void drawPowerLight(cairo_t* cr, bool on)
{
    const Rect plate {4.0, 6.0, 166.0, 54.0};
    drawRecess(cr, plate, 6.0, rgb(0x1f2428));
    drawLamp(cr, {40.0, 30.0}, 12.0, kRed, on);
    drawText(cr, "POWER", {110.0, 30.0}, {11.0, on ? kInk : kDimInk, true, 2.5}, Align::centre);
}

Image pointerFilmstrip(const std::string& name, int framePixels, int frames, double start, double range, double radius)
{
    // The frame's side in panel units, as the drawing callbacks use them: 216 pixels are 108
    // units, the size of the timing and status rectangles.
    const double size = framePixels / kScale;
    // Captures by value, so the callback does not depend on this function's locals staying alive.
    return filmstrip(name, framePixels, framePixels, frames, [=](cairo_t* cr, double value) {
        drawPointerKnob(cr, {size / 2.0, size / 2.0}, radius, valueAngle(start, range, value));
    });
}

} // namespace

// Builds the editor's complete set of pictures. The file names are the link to HalvorskView, which
// loads the pictures by the same strings, so a rename has to be made in both.
std::vector<Image> halvorskImages()
{
    return editorImages(
        kArea, drawBackground, "OSKEL HALVORSK", "VARIABLE-MU VALVE COMPRESSOR",
        {
            filmstrip("vu_needle.png", 258, 145, 101, drawNeedleFrame),
            picture("needle_cover.png", 46, 20, drawCover),
            filmstrip("meter_screw.png", 78, 78, 3,
                      [](cairo_t* cr, double value) {
                          // The centre is half of the 39-unit frame, so the screw turns in place.
                          drawScrew(cr, {19.5, 19.5}, 11.0, valueAngle(kScrewStart, kScrewRange, value), rgb(0xb0b2b4));
                      }),
            filmstrip("drive_disc.png", 160, 100, 101, drawDiscFrame),
            picture("bullseye.png", 272, 272, drawBullseye),
            knobFilmstrip("knob_no_dot.png", 216, 95, kStandardStart, kStandardRange, kPlainKnob, kStandardRadius),
            knobFilmstrip("knob_small.png", 216, 95, kStandardStart, kStandardRange, kStandardKnob, kStandardRadius),
            knobFilmstrip("knob_big.png", 252, 95, kStandardStart, kStandardRange, kBigKnob, kBigRadius),
            pointerFilmstrip("pointer3.png", 216, 3, kPointerStart, kPointerRange, 40.0),
            pointerFilmstrip("pointer_big.png", 300, 2, kPowerStart, kPowerRange, 50.0),
            knobFilmstrip("trim.png", 72, 101, kTrimStart, kTrimRange, kTrim, kTrimRadius),
            cells("power_light.png", 340, 120, 1, 2, [](cairo_t* cr, int, int row) { drawPowerLight(cr, row == 1); }),
        });
}

} // namespace Artwork
