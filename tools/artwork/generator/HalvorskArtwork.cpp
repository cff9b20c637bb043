// OSKEL HALVORSK: a blue-grey valve compressor: the drive disc in its bull's-eye and the
// equaliser at the left, thresholds, timing and mode in the middle, the VU meter with its output
// controls and the power pointer at the right.
#include "ProductArtwork.h"

#include <cmath>
#include <string>

namespace Artwork {

namespace {

// Each pair holds the angle at value 0 and the sweep to value 1. In degrees the screw runs from
// 240 to 300, the disc from 135 by 270, the standard knobs from 130 by 280, the pointers from 235
// to 280, the trimmer from 120 by 300 and the power pointer from 270 to 290. Printed scales and
// filmstrips take the same pair, so a turned knob points at its own tick.
constexpr double kScrewStart = 4.1887903, kScrewRange = 1.0471976;
constexpr double kDiscStart = 2.3561945, kDiscRange = 4.712389;
constexpr double kStandardStart = 2.2689281, kStandardRange = 4.8869219;
constexpr double kPointerStart = 4.1015239, kPointerRange = 0.78539819;
constexpr double kTrimStart = 2.0943952, kTrimRange = 5.2359877;
constexpr double kPowerStart = 4.712389, kPowerRange = 0.34906584;

// These rectangles are in panel units, while the images in halvorskImages have two pixels to the
// unit: kNeedle is 129 by 72.5 units and its frames are 258 by 145 pixels. A rectangle that
// changes size needs the same change there.
constexpr Rect kNeedle {655, 123, 784, 195.5};
constexpr Rect kCover {708, 186, 731, 196};
constexpr Rect kMeterScrew {700, 202, 739, 241};
constexpr Rect kDisc {159, 104, 239, 154};
constexpr Rect kBullseye {132, 52, 268, 188};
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
// Ends just short of the meter's ticks, which run from 58 to 64.5 around the same pivot.
constexpr double kNeedleLength = 64.0;
constexpr double kNeedleStart = degrees(225.0), kNeedleRange = degrees(90.0);
// The needle value of 0 VU; the value is proportional to the level.
constexpr double kZeroVu = 0.674;
const int kVuLevels[] = {-20, -10, -7, -5, -3, -2, -1, 0, 1, 2, 3};

const Colour kInk = rgb(0xe6e0cf);
const Colour kDimInk = rgb(0xa9b0b3);
const Colour kRed = rgb(0xff3b2a);

const PanelLook kPanel {rgb(0x39464e), 0.04, rgb(0x9a9c9c)};
const KnobLook kStandardKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 32, 0.38, rgb(0xb0b2b4), 0.12,
                              rgb(0x2e3033)};
// Equal to kStandardKnob in all but the pointer kind, so a change to the shared look has to be
// made in both.
const KnobLook kPlainKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::none, 32, 0.38, rgb(0xb0b2b4), 0.12,
                           rgb(0x2e3033)};
const KnobLook kBigKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 40, 0.4, rgb(0xb0b2b4), 0.12, rgb(0x2e3033)};
// Cap and skirt shares of 0 mean that neither is present, which is why their colours can stay
// empty.
const KnobLook kTrim {rgb(0x8d9094), rgb(0x121212), Pointer::line, 16, 0.0, {}, 0.0, {}};

constexpr double kStandardRadius = 28.0, kBigRadius = 34.0, kTrimRadius = 12.0;

// Each scale starts a little outside its knob: 33 around a radius of 28, 39 around 34 and 14
// around 12. The label radii in knobMarkings (46, 53 and 22) lie beyond the major ticks in turn.
const ScaleLook kStandardScale {kInk, 0.8, 33.0, 36.0, 38.5};
const ScaleLook kBigScale {kInk, 0.8, 39.0, 42.0, 44.5};
const ScaleLook kTrimScale {kInk, 0.6, 14.0, 15.5, 17.0};

const TextStyle kLabel {6.0, kDimInk, false, 0.0};
const TextStyle kTitle {7.5, kInk, true, 0.9};

// Labels are placed by their own values and not by the ticks, so the divisions must be chosen to
// suit them. DRIVE has 8 divisions with every second one major, which puts major ticks at 0, 0.25,
// 0.5, 0.75 and 1; its text "10" stands for 10 of 40 and so sits at 0.25.
std::vector<KnobMarking> knobMarkings()
{
    const std::vector<ScaleLabel> shelf {{0, "-10"}, {0.5, "0"}, {1, "+10"}};
    const std::vector<ScaleLabel> threshold {{0, "0"}, {0.2, "2"}, {0.4, "4"}, {0.6, "6"}, {0.8, "8"}, {1, "10"}};
    return {
        {kDrive, kStandardStart, kStandardRange, 8, 2, kStandardScale, 46.0,
         {{0, "0"}, {0.25, "10"}, {0.5, "20"}, {0.75, "30"}, {1, "40"}}, "DRIVE", {0.0, 58.0}},
        {kLowShelf, kStandardStart, kStandardRange, 10, 5, kStandardScale, 46.0, shelf, "LOW SHELF", {0.0, 58.0}},
        {kHighShelf, kStandardStart, kStandardRange, 10, 5, kStandardScale, 46.0, shelf, "HIGH SHELF", {0.0, 58.0}},
        {kAcThreshold, kStandardStart, kStandardRange, 10, 2, kStandardScale, 46.0, threshold, "AC THRESHOLD",
         {0.0, 68.0}},
        {kDcThreshold, kStandardStart, kStandardRange, 10, 2, kStandardScale, 46.0, threshold, "DC THRESHOLD",
         {0.0, 68.0}},
        {kMakeup, kStandardStart, kStandardRange, 8, 2, kStandardScale, 46.0,
         {{0, "0"}, {0.25, "6"}, {0.5, "12"}, {0.75, "18"}, {1, "24"}}, "MAKEUP GAIN", {0.0, 58.0}},
        {kLevel, kStandardStart, kStandardRange, 8, 2, kBigScale, 53.0,
         {{0, "-24"}, {0.25, "-12"}, {0.5, "0"}, {0.75, "+12"}, {1, "+24"}}, "LEVEL", {0.0, 72.0}},
        {kMix, kStandardStart, kStandardRange, 10, 5, kBigScale, 53.0, {{0, "Dry"}, {0.5, "50"}, {1, "Wet"}}, "MIX",
         {0.0, 72.0}},
        {kTravel, kTrimStart, kTrimRange, 4, 2, kTrimScale, 22.0, {{0, "0"}, {1, "100"}}, "TRAVEL", {0.0, 26.0}},
    };
}

// The names of a stepped control's steps: the first left of its tick, the middle one above, the
// last right of it.
void drawSteps(cairo_t* cr, const Rect& rect, double start, double range, double radius,
               const std::vector<std::string>& steps, const std::string& title, double titleY)
{
    const Point centre = rect.centre();
    const TextStyle style {6.2, kInk, false, 0.0};
    // Spreads the names evenly over the values 0 to 1: the three of TIMING stand at 0, 0.5 and 1,
    // which is 235, 257.5 and 280 degrees. At least two names are needed, because a single one
    // would divide 0 by 0. As a double, it also keeps i / last from being an integer division.
    const double last = static_cast<double>(steps.size() - 1);
    cairo_set_line_width(cr, 1.0);
    for (size_t i = 0; i < steps.size(); ++i) {
        const double angle = valueAngle(start, range, i / last);
        const Point from = polar(centre, radius, angle);
        const Point to = polar(centre, radius + 5.0, angle);
        setColour(cr, kInk);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        const Point end = polar(centre, radius + 8.0, angle);
        // The outer names are aligned so that they grow away from the scale. With two names, as
        // for POWER, the first is also left of its tick and the second right, and the centred case
        // is not reached.
        if (i == 0)
            drawText(cr, steps[i], {end.x - 2.0, end.y}, style, Align::right);
        else if (i + 1 == steps.size())
            drawText(cr, steps[i], {end.x + 2.0, end.y}, style, Align::left);
        else
            drawText(cr, steps[i], {end.x, end.y - 5.0}, style, Align::centre);
    }
    // titleY is a height on the panel, unlike the title offsets in knobMarkings, which count from
    // the knob's centre. TIMING at 322 shares its line with DRIVE, whose centre at 264 plus 58
    // gives the same height.
    drawText(cr, title, {centre.x, titleY}, kTitle, Align::centre);
}

// The sweep is symmetrical about straight up: 0 gives 225 degrees, 0.5 gives 270 and 1 gives 315.
// The printed scale and the needle frames both go through here, which keeps them in agreement.
double needleAngle(double value)
{
    return valueAngle(kNeedleStart, kNeedleRange, value);
}

// The needle value at which the meter shows a level in VU.
double vuValue(double level)
{
    // Twenty dB are a factor of ten, so the marks crowd together at the low end: -20 gives 0.067,
    // -10 gives 0.213, 0 gives 0.674 and +3 gives 0.952. A mark above about +3.4 would pass 1 and
    // stand beyond the end of the arc.
    return kZeroVu * std::pow(10.0, level / 20.0);
}

// Works in panel coordinates around kPivot, from the bottom layer up: recess, paper, red arc, thin
// black arc, then ticks and texts.
void drawVuFace(cairo_t* cr)
{
    const Rect face {645.0, 104.0, 794.0, 196.0};
    drawRecess(cr, {face.left - 5, face.top - 5, face.right + 5, face.bottom + 3}, 6.0, rgb(0x141414));
    roundedRectangle(cr, face, 4.0);
    cairo_pattern_t* paper = cairo_pattern_create_radial(kPivot.x, kPivot.y - 50, 10, kPivot.x, kPivot.y - 40, 120);
    cairo_pattern_add_color_stop_rgb(paper, 0.0, 0.99, 0.95, 0.82);
    cairo_pattern_add_color_stop_rgb(paper, 1.0, 0.85, 0.78, 0.6);
    cairo_set_source(cr, paper);
    cairo_fill(cr);
    // The context keeps its own reference to its source, so this releases only the one from the
    // creation.
    cairo_pattern_destroy(paper);
    const Colour print = rgb(0x1d1a16);
    const Colour red = rgb(0xc8281e);
    cairo_set_line_width(cr, 3.0);
    setColour(cr, red);
    cairo_arc(cr, kPivot.x, kPivot.y, 59.5, needleAngle(vuValue(0)), needleAngle(1.0));
    cairo_stroke(cr);
    cairo_set_line_width(cr, 0.6);
    setColour(cr, print);
    cairo_arc(cr, kPivot.x, kPivot.y, 58.0, needleAngle(0.0), needleAngle(1.0));
    cairo_stroke(cr);
    for (int level : kVuLevels) {
        const double angle = needleAngle(vuValue(level));
        const Point from = polar(kPivot, 58.0, angle);
        const Point to = polar(kPivot, 64.5, angle);
        // The tick at 0 is red and thicker, but its text below stays dark and is bold; only the
        // texts above 0 are red.
        setColour(cr, level >= 0 ? red : print);
        cairo_set_line_width(cr, level == 0 ? 1.4 : 0.9);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        const std::string text = level > 0 ? "+" + std::to_string(level) : std::to_string(level);
        const TextStyle style {5.5, level > 0 ? red : print, level == 0, 0.0};
        drawText(cr, text, polar(kPivot, 70.0, angle), style, Align::centre);
    }
    drawText(cr, "VU", {kPivot.x, 168.0}, {10.0, print, true, 1.0}, Align::centre);
}

// The panel fills the whole area and so has to come first. Only fixed print belongs here: the
// knobs, needle, disc and lamp have images of their own, and the about picture draws this function
// again under its card.
void drawBackground(cairo_t* cr)
{
    drawPanel(cr, kArea, kPanel);
    drawVuFace(cr);
    for (const KnobMarking& marking : knobMarkings())
        drawKnobMarking(cr, marking, kLabel, kTitle);
    drawSteps(cr, kMeterScrew, kScrewStart, kScrewRange, 16.0, {"Input", "GR", "Output"}, "METER MODE", 251.0);
    drawSteps(cr, kTiming, kPointerStart, kPointerRange, 40.0, {"Slow", "Medium", "Fast"}, "TIMING", 322.0);
    drawSteps(cr, kStatus, kPointerStart, kPointerRange, 40.0, {"Comp. Off", "Comp. On", "SC Filter"},
              "COMP. STATUS", 322.0);
    drawSteps(cr, kPower, kPowerStart, kPowerRange, 52.0, {"OFF", "ON"}, "POWER", 392.0);
    drawText(cr, "OSKEL", {970.0, 44.0}, {10.0, kDimInk, true, 5.0}, Align::centre);
    drawText(cr, "HALVORSK", {970.0, 70.0}, {22.0, kInk, true, 2.0}, Align::centre);
    drawText(cr, "VARIABLE-MU VALVE COMPRESSOR", {970.0, 94.0}, {6.0, kDimInk, false, 1.6}, Align::centre);
    drawDistributorBadge(cr, kAboutClick, kDimInk);
}

void drawNeedleFrame(cairo_t* cr, double value)
{
    // Moves the pivot from the panel into the frame, whose origin is the corner of kNeedle: 719.5
    // - 655 gives 64.5 and 195 - 123 gives 72.
    const Point pivot {kPivot.x - kNeedle.left, kPivot.y - kNeedle.top};
    drawNeedle(cr, pivot, 8.0, kNeedleLength, needleAngle(value), rgb(0x141210), 1.1);
}

void drawCover(cairo_t* cr)
{
    // Angles from pi to 2 pi pass over the top, which leaves a half disc standing on the lower
    // edge. Its middle, 11.5 units from the left of kCover, falls on the pivot's x of 719.5.
    cairo_arc(cr, kCover.width() / 2.0, kCover.height(), kCover.width() / 2.0, kPi, 2.0 * kPi);
    fillLit(cr, {0, 0, kCover.width(), kCover.height()}, rgb(0x2a2c2e), 0.25);
}

// The drive disc: a dial of the drive in dB turning under the window of the bull's-eye; the
// value under the index at the top is the knob's value.
void drawDiscFrame(cairo_t* cr, double value)
{
    // The centre lies below the frame, which is 80 by 50 units, so only the upper part of the disc
    // is visible. On the panel it is at x = 199, straight below the tip of the index in
    // drawBullseye.
    const Point centre {40.0, 72.0};
    const double radius = 62.0;
    const double turn = valueAngle(kDiscStart, kDiscRange, value);
    cairo_arc(cr, centre.x, centre.y, radius, 0.0, 2.0 * kPi);
    fillLit(cr, {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, rgb(0x1c1c1c), 0.1);
    // Start angles cancel out, leaving 270 degrees plus the sweep times the difference between the
    // knob's value and the mark's. At value 0.5 the 20 dB mark is at the top and the 30 dB mark at
    // 202.5 degrees, to its left, so larger values come in from the left as the disc turns
    // clockwise.
    for (int db = 0; db <= 40; db += 2) {
        // The mark of a value sits where the disc brings it under the index.
        const double mark = turn + (kPi * 1.5 - valueAngle(kDiscStart, kDiscRange, db / 40.0));
        const bool major = db % 10 == 0;
        const Point from = polar(centre, radius - 2.0, mark);
        const Point to = polar(centre, radius - (major ? 10.0 : 6.0), mark);
        setColour(cr, kInk);
        cairo_set_line_width(cr, major ? 1.2 : 0.7);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
        if (major)
            drawText(cr, std::to_string(db), polar(centre, radius - 18.0, mark), {7.0, kInk, true, 0.0},
                     Align::centre);
    }
}

void drawBullseye(cairo_t* cr)
{
    const Point centre {68.0, 68.0};
    // The disc's rectangle in the coordinates of this picture, drawn in by 2 units on each side,
    // so that the edges of the disc's frame stay hidden behind the metal.
    const Rect window {kDisc.left - kBullseye.left + 2, kDisc.top - kBullseye.top + 2, kDisc.right - kBullseye.left - 2,
                       kDisc.bottom - kBullseye.top - 2};
    drawRoundShadow(cr, centre, 64.0, 3.0, 0.5);
    cairo_save(cr);
    cairo_arc(cr, centre.x, centre.y, 64.0, 0.0, 2.0 * kPi);
    // Under the even-odd rule the circle counts once and the window inside it twice, so the clip
    // takes in the metal and leaves the window out. This holds only while the window lies wholly
    // inside the circle.
    roundedRectangle(cr, window, 4.0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    // cairo_clip uses up the path, so the circle has to be added again before it can be filled.
    cairo_arc(cr, centre.x, centre.y, 64.0, 0.0, 2.0 * kPi);
    fillLit(cr, {4, 4, 132, 132}, rgb(0xb4b6b8), 0.4);
    for (double r = 58.0; r > 10.0; r -= 6.0) {
        cairo_arc(cr, centre.x, centre.y, r, 0.0, 2.0 * kPi);
        cairo_set_line_width(cr, 0.8);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.18);
        cairo_stroke(cr);
    }
    // Drops the clip, which would otherwise cut off the part of the index that reaches 1 unit into
    // the window.
    cairo_restore(cr);
    setColour(cr, kRed);
    const double x = window.centre().x;
    cairo_move_to(cr, x - 3.0, window.top - 5.0);
    cairo_line_to(cr, x + 3.0, window.top - 5.0);
    cairo_line_to(cr, x, window.top + 1.0);
    cairo_close_path(cr);
    cairo_fill(cr);
    drawText(cr, "DRIVE dB", {centre.x, 24.0}, {6.5, rgb(0x222222), true, 1.0}, Align::centre);
}

// A chicken-head pointer knob: a round body with a long tapered nose.
void drawPointerKnob(cairo_t* cr, const Point& centre, double radius, double angle)
{
    drawRoundShadow(cr, centre, radius * 0.7, radius * 0.14, 0.5);
    cairo_save(cr);
    cairo_translate(cr, centre.x, centre.y);
    // Only the outline is built in turned coordinates, with its nose along the x axis, where angle
    // 0 points. The path survives the restore, and fillLit then works unturned, so the light stays
    // at the upper left at every angle.
    cairo_rotate(cr, angle);
    cairo_move_to(cr, radius, 0.0);
    cairo_line_to(cr, radius * 0.1, -radius * 0.42);
    // Running counter-clockwise from -27 to 27 degrees takes the long way, 306 degrees around the
    // back, instead of cutting across the nose.
    cairo_arc_negative(cr, 0.0, 0.0, radius * 0.45, -kPi * 0.15, kPi * 0.15);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillLit(cr, {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius}, rgb(0x1d1e20), 0.25);
    cairo_arc(cr, centre.x, centre.y, radius * 0.45, 0.0, 2.0 * kPi);
    fillLit(cr, {centre.x - radius * 0.5, centre.y - radius * 0.5, centre.x + radius * 0.5, centre.y + radius * 0.5},
            rgb(0x2a2b2e), 0.3);
    const Point from = polar(centre, radius * 0.3, angle);
    const Point to = polar(centre, radius * 0.9, angle);
    setColour(cr, rgb(0xf4f1e8));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The lower limit matters only for radii under about 17; the radii of 40 and 50 used here give
    // 2.8 and 3.5.
    cairo_set_line_width(cr, std::max(1.2, radius * 0.07));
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

Image pointerFilmstrip(const std::string& name, int framePixels, int frames, double start, double range,
                       double radius)
{
    // The frame's side in drawing units, which puts the knob in the middle. The callback copies
    // its values, so it does not depend on the locals of this function.
    const double size = framePixels / kScale;
    return filmstrip(name, framePixels, framePixels, frames, [=](cairo_t* cr, double value) {
        drawPointerKnob(cr, {size / 2.0, size / 2.0}, radius, valueAngle(start, range, value));
    });
}

} // namespace

// The number of frames of a stepped control must equal its number of printed names: three for the
// meter screw and pointer3.png, two for pointer_big.png. A picture's drawing starts at its own
// corner, not the panel's.
std::vector<Image> halvorskImages()
{
    std::vector<Image> images = {
        picture("background.png", 2200, 1048, drawBackground),
        picture("about.png", 2200, 1048,
                [](cairo_t* cr) {
                    drawBackground(cr);
                    drawAboutCard(cr, kArea, "OSKEL HALVORSK", "VARIABLE-MU VALVE COMPRESSOR", "1.2.0");
                }),
        filmstrip("vu_needle.png", 258, 145, 101, drawNeedleFrame),
        picture("needle_cover.png", 46, 20, drawCover),
        filmstrip("meter_screw.png", 78, 78, 3,
                  [](cairo_t* cr, double value) {
                      drawScrew(cr, {19.5, 19.5}, 14.0, valueAngle(kScrewStart, kScrewRange, value), rgb(0xb0b2b4));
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
    };
    for (Image& image : menuImages())
        images.push_back(image);
    return images;
}

} // namespace Artwork
