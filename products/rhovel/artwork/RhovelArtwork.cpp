// OSKEL RHOVEL: a silver cassette-deck panel: wow and flutter at the left, the tape's filters at
// the right, age, dirt and noise between them, mix and level above the transport keys, and the
// cassette turning behind the hood of its well.
#include "tools/artwork/generator/ProductArtwork.h"

#include <cmath>
#include <functional>
#include <string>

namespace Artwork {

namespace {

// The sweep of the editor's knobs, 120 degrees plus 300. It must equal kStartAngle and kRangeAngle
// in RhovelView.cpp, or the painted scales and pointers disagree with the angle a knob takes from
// the mouse. The middle of the range, 120 + 150 = 270 degrees, points straight up, as y grows
// downwards.
constexpr double kStart = 2.0943952, kRange = 5.2359877;

// These rects repeat the ones in RhovelView.cpp, in the same panel units. Both sets must change
// together, or the scales painted on the background no longer surround the knobs.
constexpr Rect kWowDepth {67, 40, 190, 163}, kFlutterDepth {67, 176, 190, 299};
constexpr Rect kHighCut {368, 40, 491, 163}, kLowCut {368, 176, 491, 299};
constexpr Rect kAge {218, 108, 341, 231};
constexpr Rect kDirt {245, 52, 314, 121}, kNoise {245, 214, 314, 283};
constexpr Rect kMix {34, 376, 124, 466}, kLevel {134, 376, 224, 466};
constexpr Rect kWowSpeed {114, 35, 142, 63}, kFlutterSpeed {114, 173, 142, 201};
constexpr Rect kHighCutQ {415, 35, 443, 63}, kLowCutQ {415, 173, 443, 201};
constexpr Rect kTransport {24, 514, 129, 597}, kSpeed {129, 514, 240, 597};
constexpr Rect kTape {262, 341, 509, 558};
constexpr Rect kHood {231, 371, 539, 583};
constexpr Rect kAboutClick {482, 590, 528, 626};
// RhovelView takes its base size from the background picture, so this area also settles the size
// of the editor.
constexpr Rect kArea {0, 0, 558, 641};

// Rows of the cassette filmstrip. The editor multiplies the phase by the last row index and
// rounds, so phase 0.5 shows row 35 of 0 to 70.
constexpr int kTapeFrames = 71;

const Colour kInk = rgb(0x23211e);
const Colour kDimInk = rgb(0x5c574e);
const Colour kRed = rgb(0xff3b2a);

const PanelLook kPanel {rgb(0xc9c6bf), 0.08, rgb(0x8e8e8a)};
const KnobLook kBigKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 40, 0.44, rgb(0xb5b7b9), 0.1, rgb(0x2c2d30)};
const KnobLook kMediumKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 32, 0.4, rgb(0xb5b7b9), 0.0, {}};
const KnobLook kSmallKnob {rgb(0x1b1c1e), rgb(0xf4f1e8), Pointer::line, 26, 0.0, {}, 0.0, {}};
const KnobLook kTrim {rgb(0x8d9094), rgb(0x121212), Pointer::line, 16, 0.0, {}, 0.0, {}};

constexpr double kBigRadius = 30.0, kMediumRadius = 24.0, kSmallRadius = 19.0, kTrimRadius = 10.5;

const ScaleLook kBigScale {kInk, 0.8, 34.0, 37.0, 39.5};
const ScaleLook kMediumScale {kInk, 0.7, 27.5, 30.5, 32.5};
const ScaleLook kSmallScale {kInk, 0.7, 22.5, 25.0, 27.0};
const ScaleLook kTrimScale {kInk, 0.6, 12.0, 13.5, 14.8};

const TextStyle kLabel {6.0, kDimInk, false, 0.0};
const TextStyle kTitle {7.0, kInk, true, 0.8};

std::vector<KnobMarking> knobMarkings()
{
    const Point belowBig {0.0, 56.0};
    const std::vector<ScaleLabel> percent {{0, "0"}, {0.25, "25"}, {0.75, "75"}, {1, "100"}};
    // The positions of the scale labels are normalised values, so the cut-frequency ones must
    // follow the tapers in RhovelTables.cpp. At 0.3 the high cut stands on step 3, 12.0461 kHz,
    // lettered "12k", and at 0.7 the low cut stands on step 7, 251.189 Hz, lettered "250".
    return {
        {kWowDepth, kStart, kRange, 20, 5, kBigScale, 47.0, percent, "WOW DEPTH", belowBig},
        {kFlutterDepth, kStart, kRange, 20, 5, kBigScale, 47.0, percent, "FLUTTER DEPTH", belowBig},
        {kHighCut,
         kStart,
         kRange,
         10,
         5,
         kBigScale,
         47.0,
         {{0, "35k"}, {0.3, "12k"}, {0.7, "2.9k"}, {1, "1k"}},
         "HIGH CUT FREQ.",
         belowBig},
        {kLowCut,
         kStart,
         kRange,
         10,
         5,
         kBigScale,
         47.0,
         {{0, "10"}, {0.3, "40"}, {0.7, "250"}, {1, "1k"}},
         "LOW CUT FREQ.",
         belowBig},
        {kAge,
         kStart,
         kRange,
         20,
         5,
         kBigScale,
         47.0,
         {{0, "0"}, {0.25, "25"}, {0.75, "75"}, {1, "100"}},
         "AGE",
         {0.0, 41.0}},
        {kDirt, kStart, kRange, 10, 5, kSmallScale, 33.0, {{0, "0"}, {1, "100"}}, "DIRT", {0.0, -40.0}},
        {kNoise, kStart, kRange, 6, 3, kSmallScale, 33.0, {{0, "Off"}, {1, "-60"}}, "NOISE", {0.0, 38.0}},
        {kMix, kStart, kRange, 10, 5, kMediumScale, 39.0, {{0, "Dry"}, {1, "Wet"}}, "MIX", {0.0, -49.0}},
        {kLevel,
         kStart,
         kRange,
         12,
         6,
         kMediumScale,
         39.0,
         {{0, "-18"}, {0.5, "0"}, {1, "+18"}},
         "LEVEL",
         {0.0, -49.0}},
        {kWowSpeed, kStart, kRange, 4, 2, kTrimScale, 19.0, {}, "WOW SPEED", {-44.0, 0.0}},
        {kFlutterSpeed, kStart, kRange, 4, 2, kTrimScale, 19.0, {}, "FLUTTER SPEED", {-50.0, 0.0}},
        {kHighCutQ, kStart, kRange, 4, 2, kTrimScale, 19.0, {}, "HIGH CUT Q", {45.0, 0.0}},
        {kLowCutQ, kStart, kRange, 4, 2, kTrimScale, 19.0, {}, "LOW CUT Q", {43.0, 0.0}},
    };
}

void drawBackground(cairo_t* cr)
{
    // The panel covers the whole area, so it has to be painted before everything else.
    drawPanel(cr, kArea, kPanel);
    // The well shows 2 units beyond the hood above, below and at the right. Its left edge stays at
    // 231, just clear of the recess of the "Fast" key, which ends at 129 + 100 = 229.
    drawRecess(cr, {kHood.left, kHood.top - 2, kHood.right + 2, kHood.bottom + 2}, 8.0, rgb(0x1a1a1a));
    // Scales and titles belong to the background, so they stand still while the knob filmstrips
    // change frame above them.
    for (const KnobMarking& marking : knobMarkings())
        drawKnobMarking(cr, marking, kLabel, kTitle);
    const TextStyle heading {6.0, kDimInk, true, 1.8};
    drawSectionHeading(cr, "WOW & FLUTTER", {128.5, 20.0}, 170.0, heading);
    drawSectionHeading(cr, "TAPE", {279.5, 20.0}, 90.0, heading);
    drawSectionHeading(cr, "FILTERS", {429.5, 20.0}, 170.0, heading);
    drawProductName(cr, "RHOVEL", "TAPE MACHINE", {24.0, 338.0}, Align::left, 200.0, kInk, kDimInk);
    drawText(cr, "POWER", {kTransport.centre().x, 506.0}, kTitle, Align::centre);
    drawText(cr, "TAPE SPEED", {kSpeed.centre().x, 506.0}, kTitle, Align::centre);
    // The badge is drawn in the rect that the editor passes to addAboutPicture, so the picture and
    // the clickable place coincide.
    drawDistributorBadge(cr, kAboutClick, kDimInk);
}

// A transport key: raised while off, pressed down with its lamp lit while on. The legend is drawn
// by `legend` in the key's own coordinates, so that it moves with the key.
void drawKey(cairo_t* cr, const Rect& key, bool down, const std::function<void(cairo_t*, const Rect&)>& legend)
{
    // The recess follows the unshifted key and reaches 2 units past it, so it stays in place when
    // the face moves down.
    drawRecess(cr, {key.left - 2, key.top - 2, key.right + 2, key.bottom + 2}, 4.0, rgb(0x202020));
    drawButtonCap(cr, key, 3.0, rgb(0xd8d6d0), down);
    // One panel unit, which makes two pixels in the finished bitmap.
    const double shift = down ? 1.0 : 0.0;
    const Rect face {key.left, key.top + shift, key.right, key.bottom + shift};
    // The lamp is placed from the shifted face: for a key whose top is at 8 its centre lies at y
    // 22 when up and 23 when down.
    drawLamp(cr, {face.centre().x, face.top + 14.0}, 4.5, kRed, down);
    legend(cr, face);
}

void drawWord(cairo_t* cr, const Rect& face, const std::string& word)
{
    drawText(cr, word, {face.centre().x, face.bottom - 16.0}, {8.0, kInk, true, 1.0}, Align::centre);
}

// The play symbol of a tape transport.
void drawPlaySymbol(cairo_t* cr, const Rect& face)
{
    // The shift of 1.5 balances the triangle by eye weight: its corners at -7, 8 and -7 average
    // -2, so its centroid ends half a unit left of the key's middle.
    const Point c {face.centre().x + 1.5, face.bottom - 22.0};
    setColour(cr, kInk);
    cairo_move_to(cr, c.x - 7.0, c.y - 8.0);
    cairo_line_to(cr, c.x + 8.0, c.y);
    cairo_line_to(cr, c.x - 7.0, c.y + 8.0);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void drawTransport(cairo_t* cr, bool on)
{
    // Coordinates of one 105 by 83 cell. The margins of 10 and 8 units leave room for the recess
    // around the key.
    drawKey(cr, {10.0, 8.0, 95.0, 75.0}, on, drawPlaySymbol);
}

// The speed switch: two interlocked keys, "Slow" down while off, "Fast" down while on.
void drawSpeed(cairo_t* cr, bool fast)
{
    // The two keys get opposite states, so each cell shows exactly one of them down. The 4 units
    // between them are just filled by their recesses, which meet at x 52.
    drawKey(cr, {6.0, 8.0, 50.0, 75.0}, !fast, [](cairo_t* c, const Rect& face) { drawWord(c, face, "SLOW"); });
    drawKey(cr, {54.0, 8.0, 98.0, 75.0}, fast, [](cairo_t* c, const Rect& face) { drawWord(c, face, "FAST"); });
}

// ---- The cassette -----------------------------------------------------------------------------

constexpr Point kLeftHub {81.0, 128.0}, kRightHub {166.0, 128.0};
// In cell coordinates, with its middle at x 123.5, halfway between the hubs. On the panel it spans
// 276 to 495 by 401 to 545, inside the hood's window at 271 to 499 by 397 to 553, so a move of
// either has only a few units to spare.
constexpr Rect kShell {14.0, 60.0, 233.0, 204.0};

// Draws one reel from the outside in. `pack` is the radius of the wound tape and must exceed 15,
// because the spokes run from radius 13 to pack - 2; `turn` is in radians, and `light` scales the
// colours, 1 being fully lit.
void drawReel(cairo_t* cr, const Point& hub, double pack, double turn, double light)
{
    // The wound tape, its edge catching the light, then the white hub with its drive teeth.
    cairo_arc(cr, hub.x, hub.y, pack, 0.0, 2.0 * kPi);
    cairo_pattern_t* tape = cairo_pattern_create_radial(hub.x, hub.y, 10.0, hub.x, hub.y, pack);
    cairo_pattern_add_color_stop_rgb(tape, 0.0, 0.16 * light, 0.1 * light, 0.06 * light);
    cairo_pattern_add_color_stop_rgb(tape, 0.9, 0.3 * light, 0.2 * light, 0.12 * light);
    cairo_pattern_add_color_stop_rgb(tape, 1.0, 0.2 * light, 0.13 * light, 0.08 * light);
    cairo_set_source(cr, tape);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this one can be released straight
    // after the fill.
    cairo_pattern_destroy(tape);
    // Fully lit gives a shade of 0; at a light of 0.45 it is -0.55.
    const Colour hubColour = shade(rgb(0xe8e4da), -(1.0 - light));
    cairo_arc(cr, hub.x, hub.y, 11.0, 0.0, 2.0 * kPi);
    fillLit(cr, {hub.x - 11, hub.y - 11, hub.x + 11, hub.y + 11}, hubColour, 0.2);
    cairo_arc(cr, hub.x, hub.y, 6.5, 0.0, 2.0 * kPi);
    setColour(cr, rgb(0x111111));
    cairo_fill(cr);
    setColour(cr, hubColour);
    // Six teeth, 60 degrees apart. One frame turns them by about 5 degrees, well under half that
    // spacing, so the eye can follow the direction.
    for (int tooth = 0; tooth < 6; ++tooth) {
        const double a = turn + tooth * kPi / 3.0;
        const Point tip = polar(hub, 3.2, a);
        cairo_move_to(cr, tip.x, tip.y);
        // The base of a tooth lies at radius 6.8, outside the hole's 6.5. Even the middle of its
        // straight edge is at 6.8 cos 0.22, about 6.64, so no dark gap opens between tooth and
        // hub.
        const Point left = polar(hub, 6.8, a - 0.22);
        const Point right = polar(hub, 6.8, a + 0.22);
        cairo_line_to(cr, left.x, left.y);
        cairo_line_to(cr, right.x, right.y);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    // Three spokes of the flange, so that the turn shows on the tape pack too.
    cairo_set_line_width(cr, 2.0);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18 * light);
    for (int spoke = 0; spoke < 3; ++spoke) {
        // The extra 30 degrees set each spoke midway between two teeth.
        const double a = turn + spoke * 2.0 * kPi / 3.0 + kPi / 6.0;
        const Point from = polar(hub, 13.0, a);
        const Point to = polar(hub, pack - 2.0, a);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, to.x, to.y);
        cairo_stroke(cr);
    }
}

// The moulded parts of the shell: the raised head area along the bottom edge with its guide
// holes, and the five screws that hold the halves.
void drawShellDetails(cairo_t* cr, double light)
{
    cairo_move_to(cr, 52.0, kShell.bottom);
    cairo_line_to(cr, 62.0, 180.0);
    cairo_line_to(cr, 185.0, 180.0);
    cairo_line_to(cr, 195.0, kShell.bottom);
    cairo_close_path(cr);
    // The factor 0.6 matches the one used for the shell, so both darken together: -0.33 when
    // dimmed, against -0.55 for the label.
    fillLit(cr, {52.0, 180.0, 195.0, kShell.bottom}, shade(rgb(0x45464a), -(1.0 - light) * 0.6), 0.1);
    for (double x : {78.0, 169.0}) {
        cairo_arc(cr, x, 193.0, 3.2, 0.0, 2.0 * kPi);
        setColour(cr, rgb(0x0c0c0c));
        cairo_fill(cr);
    }
    // The fifth screw sits on the raised head area, so the screws are drawn after it.
    const Point screws[] = {{22.0, 67.0}, {225.0, 67.0}, {22.0, 197.0}, {225.0, 197.0}, {123.5, 186.0}};
    for (const Point& screw : screws)
        drawScrew(cr, screw, 2.6, degrees(35.0), shade(rgb(0x9c9ea0), -(1.0 - light) * 0.6));
}

// One frame of the cassette: frame k shows both reels turned by k / 71 of a turn, so that the
// last frame leads to the first by the same step as any other. They turn anticlockwise, as in
// playback, where the tape runs from left to right past the head.
void drawCassette(cairo_t* cr, int frame, bool lit)
{
    const double light = lit ? 1.0 : 0.45;
    // Cairo's angles grow clockwise with y downwards, hence the minus sign. The product starts
    // with a double, so the division by the frame count is not an integer one.
    const double turn = -2.0 * kPi * frame / kTapeFrames;
    // From here the parts are painted from back to front: shadow, shell, label, window, reels,
    // glass, and last the strip of tape.
    drawBoxShadow(cr, kShell, 6.0, 2.0, 0.5);
    roundedRectangle(cr, kShell, 6.0);
    fillLit(cr, kShell, shade(rgb(0x3a3b3e), -(1.0 - light) * 0.6), 0.12);
    drawShellDetails(cr, light);
    // The label and its window.
    const Rect label {28.0, 72.0, 219.0, 176.0};
    roundedRectangle(cr, label, 3.0);
    setColour(cr, shade(rgb(0xefe9da), -(1.0 - light)));
    cairo_fill(cr);
    const Rect stripe {28.0, 80.0, 219.0, 92.0};
    cairo_rectangle(cr, stripe.left, stripe.top, stripe.width(), stripe.height());
    setColour(cr, shade(rgb(0xd2452e), -(1.0 - light)));
    cairo_fill(cr);
    drawText(cr, "C-90  ORVALE STUDIO TAPE", {123.5, 86.0}, {5.5, shade(rgb(0xffffff), -(1.0 - light)), true, 0.8},
             Align::centre);
    const Rect window {50.0, 104.0, 197.0, 152.0};
    roundedRectangle(cr, window, 20.0);
    setColour(cr, rgb(0x0c0b0a));
    cairo_fill(cr);
    // The left reel, 33 units in radius about y 128, would reach from 95 to 161, past the window's
    // 104 to 152, so the reels are clipped. The path is laid again because the fill used it up,
    // and the state is saved because a Cairo clip can otherwise only shrink.
    cairo_save(cr);
    roundedRectangle(cr, window, 20.0);
    cairo_clip(cr);
    // The pack sizes are the same in every frame; if they changed with the frame, the reels would
    // jump when the filmstrip starts over.
    drawReel(cr, kLeftHub, 33.0, turn, light);
    drawReel(cr, kRightHub, 24.0, turn, light);
    // The glass of the window.
    cairo_pattern_t* glass = cairo_pattern_create_linear(window.left, window.top, window.left, window.bottom);
    cairo_pattern_add_color_stop_rgba(glass, 0.0, 1, 1, 1, 0.18 * light);
    cairo_pattern_add_color_stop_rgba(glass, 0.45, 1, 1, 1, 0.03);
    cairo_pattern_add_color_stop_rgba(glass, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glass);
    // Paints the whole clip region, so it must come before the restore, or the glare would cover
    // the entire cell.
    cairo_paint(cr);
    cairo_restore(cr);
    // The tape along the bottom edge, where it passes the head.
    cairo_rectangle(cr, 58.0, 200.0, 131.0, 2.0);
    // The same brown as the 0.9 stop of the pack in drawReel, dimmed by the same factor.
    cairo_set_source_rgb(cr, 0.3 * light, 0.2 * light, 0.12 * light);
    cairo_fill(cr);
}

void drawTapeCell(cairo_t* cr, int column, int row)
{
    // Column 0 is the lit one. RhovelView::animateTape relies on this when it sets the offset to 0
    // for lit and to one cell width for dimmed.
    drawCassette(cr, row, column == 0);
}

// The hood of the cassette well: a smoked window over the cassette in a silver frame.
void drawHood(cairo_t* cr)
{
    const Rect outer {0.0, 0.0, kHood.width(), kHood.height()};
    const Rect window {40.0, 26.0, 268.0, 182.0};
    cairo_save(cr);
    roundedRectangle(cr, outer, 8.0);
    roundedRectangle(cr, window, 6.0);
    // Under the even-odd rule the window, enclosed by both outlines, counts as outside, so the
    // clip leaves just the frame. The rule is part of the saved state and goes back with the
    // restore, which also lets the window be painted next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, outer.width(), outer.height());
    fillLit(cr, outer, rgb(0xb9b7b1), 0.2);
    cairo_restore(cr);
    roundedRectangle(cr, window, 6.0);
    // At an opacity of 0.22 the smoke tints the window while the cassette drawn beneath it in the
    // editor still shows through.
    cairo_set_source_rgba(cr, 0.1, 0.09, 0.08, 0.22);
    cairo_fill(cr);
    cairo_pattern_t* glare = cairo_pattern_create_linear(window.left, window.top, window.right, window.bottom);
    cairo_pattern_add_color_stop_rgba(glare, 0.0, 1, 1, 1, 0.16);
    cairo_pattern_add_color_stop_rgba(glare, 0.35, 1, 1, 1, 0.02);
    cairo_pattern_add_color_stop_rgba(glare, 1.0, 1, 1, 1, 0.0);
    cairo_set_source(cr, glare);
    roundedRectangle(cr, window, 6.0);
    cairo_fill(cr);
    // The two legends sit on the frame, above the window's top at 26 and below its bottom at 182.
    drawText(cr, "AUTO REVERSE", {outer.width() / 2.0, 15.0}, {6.0, kDimInk, true, 2.0}, Align::centre);
    drawText(cr, "CASSETTE", {outer.width() / 2.0, 196.0}, {6.0, kDimInk, true, 2.0}, Align::centre);
}

} // namespace

std::vector<Image> rhovelImages()
{
    // Cell sizes are in pixels, twice the editor's rects: the cassette's 247 by 217 units become
    // 494 by 434. The names must match those that RhovelView loads, and row 1 of either button
    // bitmap is the "on" state.
    return editorImages(
        kArea, drawBackground, "OSKEL RHOVEL", "TAPE MACHINE",
        {
            knobFilmstrip("big_knob.png", 246, 101, kStart, kRange, kBigKnob, kBigRadius),
            knobFilmstrip("small_knob.png", 138, 101, kStart, kRange, kSmallKnob, kSmallRadius),
            knobFilmstrip("medium_knob.png", 180, 101, kStart, kRange, kMediumKnob, kMediumRadius),
            knobFilmstrip("trim.png", 56, 123, kStart, kRange, kTrim, kTrimRadius),
            cells("transport_buttons.png", 210, 166, 1, 2,
                  [](cairo_t* cr, int, int row) { drawTransport(cr, row == 1); }),
            cells("speed_buttons.png", 222, 166, 1, 2, [](cairo_t* cr, int, int row) { drawSpeed(cr, row == 1); }),
            cells("tape_animation.png", 494, 434, 2, kTapeFrames, drawTapeCell),
            picture("cassette_hood.png", 616, 424, drawHood),
        });
}

} // namespace Artwork
