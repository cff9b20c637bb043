#include "products/halvorsk/HalvorskView.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnBitmapCache.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/conoffbutton.h"
#include "sdk/vstgui/coptionmenu.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnLib {

namespace {

// The look and handling shared by the knobs of one kind; a value of 0 keeps VSTGUI's default.
struct KnobGroup
{
    float startAngle;
    float rangeAngle;
    float wheelIncrement;
    float zoomFactor;
    // Distance from the centre within which a double-click resets; 0: any double-click resets.
    double resetRadius;
};

// One knob of the product area; an empty mouse area or highlight means the control rectangle.
struct KnobRow
{
    int32 tag;
    const KnobGroup* group;
    const char* bitmap;
    CRect rect;
    CRect mouseArea;
    CRect highlight;
};

constexpr double kBitmapScale = 2.0;

constexpr KnobGroup kScrew {4.1887903f, 1.0471976f, 0.125f, 0.f, 0.};
constexpr KnobGroup kDisc {0.f, 0.f, 0.03f, 3.f, 0.};
constexpr KnobGroup kStandard {2.2689281f, 4.8869219f, 0.03f, 3.f, 44.};
constexpr KnobGroup kPointer {4.1015239f, 0.78539819f, 0.125f, 0.f, 38.};
constexpr KnobGroup kTrim {2.0943952f, 5.2359877f, 0.03f, 3.f, 0.};
constexpr KnobGroup kBig {2.2689281f, 4.8869219f, 0.03f, 3.f, 57.};
constexpr KnobGroup kPowerPointer {4.712389f, 0.34906584f, 0.25f, 0.f, 62.};

// The meter screw and the drive disc lie under the bull's-eye ring.
const KnobRow kKnobsUnderRing[] = {
    {'Metr', &kScrew, "meter_screw.png", {700, 202, 739, 241}, {}, {}},
    {'Driv', &kDisc, "drive_disc.png", {159, 104, 239, 154}, {}, {}},
};

// The knobs over the ring, in drawing order.
const KnobRow kKnobsOverRing[] = {
    {'Driv', &kStandard, "knob_no_dot.png", {144, 210, 252, 318}, {}, {}},
    {'LoEQ', &kStandard, "knob_small.png", {78, 349, 186, 457}, {}, {}},
    {'HiEQ', &kStandard, "knob_small.png", {213, 349, 321, 457}, {}, {}},
    {'ACTh', &kStandard, "knob_small.png", {326, 71, 434, 179}, {}, {}},
    {'DCTh', &kStandard, "knob_small.png", {462, 71, 570, 179}, {}, {}},
    {'MkUp', &kStandard, "knob_small.png", {394, 349, 502, 457}, {}, {}},
    {'Tmng', &kPointer, "pointer3.png", {326, 213, 434, 321}, {326, 203, 434, 321}, {}},
    {'CpMd', &kPointer, "pointer3.png", {462, 213, 570, 321}, {462, 203, 570, 321}, {}},
    {'Trvl', &kTrim, "trim.png", {702, 275, 738, 311}, {}, {}},
    {'Trim', &kBig, "knob_big.png", {577, 341, 703, 467}, {567, 331, 713, 477}, {}},
    {'DrWt', &kBig, "knob_big.png", {737, 341, 863, 467}, {727, 331, 873, 477}, {}},
    {'Powr', &kPowerPointer, "pointer_big.png", {862, 243, 1012, 393}, {872, 233, 1012, 393}, {886, 243, 988, 393}},
};

const CRect kNeedleRect {655, 123, 784, 195.5};
const CRect kNeedleCoverRect {708, 186, 731, 196};
const CRect kRingRect {132, 52, 268, 188};
const CRect kPowerLightRect {851, 135, 1021, 195};

struct CalloutRow
{
    int32 tag;
    CRect rect;
};
const CalloutRow kCallouts[] = {
    {'Driv', {163, 326, 233, 344}}, {'LoEQ', {97, 465, 167, 483}},  {'HiEQ', {233, 465, 303, 483}},
    {'ACTh', {345, 187, 415, 205}}, {'DCTh', {481, 187, 551, 205}}, {'Tmng', {345, 326, 415, 344}},
    {'CpMd', {481, 326, 551, 344}}, {'MkUp', {412, 465, 482, 483}}, {'Metr', {686, 240, 756, 258}},
    {'Trvl', {685, 326, 755, 344}}, {'Trim', {605, 476, 675, 494}}, {'DrWt', {763, 476, 833, 494}},
};
const CColor kCalloutBackColor(249, 245, 239, 200);

const CRect kAboutClickRect {516, 474, 584, 521};

// A picture drawn over the controls below it; it takes no clicks.
CView* makePicture(const CRect& rect, CBitmap* bitmap)
{
    auto* picture = new CView(rect);
    picture->setBackground(bitmap);
    picture->setMouseEnabled(false);
    return picture;
}

// A knob of the product area; the container owns it.
void addKnob(CViewContainer* area, IControlListener* listener, const KnobRow& row, CBitmap* filmstrip)
{
    auto* knob = new TarnAnimKnob(row.rect, listener, row.tag, filmstrip);
    knob->setHighlightRect(row.highlight.isEmpty() ? row.rect : row.highlight);
    if (!row.mouseArea.isEmpty())
        knob->setMouseableArea(row.mouseArea);
    const KnobGroup& group = *row.group;
    if (group.rangeAngle > 0.f) {
        knob->setStartAngle(group.startAngle);
        knob->setRangeAngle(group.rangeAngle);
    }
    knob->setWheelInc(group.wheelIncrement);
    if (group.zoomFactor > 0.f)
        knob->setZoomFactor(group.zoomFactor);
    if (group.resetRadius > 0.)
        knob->setResetRadius(group.resetRadius);
    area->addView(knob);
}

} // namespace

HalvorskView::HalvorskView(Vst::EditController* controller) : OskelView(controller)
{
    background = makeScaledBitmap("background.png", kBitmapScale);
    setBaseRect(
        ViewRect(0, 0, static_cast<int32>(background->getWidth()), static_cast<int32>(background->getHeight())));
}

HalvorskView::~HalvorskView()
{
    background = nullptr;
}

//---building

void HalvorskView::createControls()
{
    if (!frame)
        return;
    frame->addView(createProductArea());
    addToolbarView(createPreferencesButton());
    setPowerTag('Powr');
}

// The panel below the family toolbar with its controls, callouts and about picture.
CViewContainer* HalvorskView::createProductArea()
{
    CViewContainer* area = createProductPanel(background);
    addControls(area);
    addCallouts(area);
    addAboutPicture(area, kAboutClickRect);
    return area;
}

// In drawing order: the needle under its cover, the screw and the disc, the ring over the disc,
// the knobs and the power light.
void HalvorskView::addControls(CViewContainer* area)
{
    TarnBitmapCache bitmaps(kBitmapScale);
    auto* needle = new CMovieBitmap(kNeedleRect, this, 'MtVU', bitmaps.get("vu_needle.png"));
    needle->setMouseEnabled(false);
    area->addView(needle);
    area->addView(makePicture(kNeedleCoverRect, bitmaps.get("needle_cover.png")));
    for (const KnobRow& row : kKnobsUnderRing)
        addKnob(area, this, row, bitmaps.get(row.bitmap));
    area->addView(makePicture(kRingRect, bitmaps.get("bullseye.png")));
    for (const KnobRow& row : kKnobsOverRing)
        addKnob(area, this, row, bitmaps.get(row.bitmap));
    area->addView(new COnOffButton(kPowerLightRect, this, 'Powr', bitmaps.get("power_light.png"), 0));
}

void HalvorskView::addCallouts(CViewContainer* area)
{
    for (const CalloutRow& row : kCallouts) {
        area->addView(createCallout(row.tag, row.rect, kCalloutBackColor));
    }
}

//---preferences

void HalvorskView::valueChanged(CControl* control)
{
    if (!applyViewPreference(control))
        OskelView::valueChanged(control);
}

} // namespace TarnLib
