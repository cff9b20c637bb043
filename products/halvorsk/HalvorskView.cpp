#include "products/halvorsk/HalvorskView.h"

#include "core/entry/ProductConstants.h"
#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnCallout.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/cknob.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/conoffbutton.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/csplashscreen.h"

#include <map>
#include <string>
#include <vector>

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
constexpr double kUserScales[] = {1.0, 1.1, 1.25};
// Knob sensitivity "Higher": this share of the default mouse travel for the full range.
constexpr double kHigherSensitivity = 0.6;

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
constexpr int32 kRoundRectStyle = 32;
constexpr CCoord kCalloutRadius = 2.0;

const CRect kAboutClickRect {516, 474, 584, 521};

// The index of a menu's current entry as a table index, or -1 outside the table.
int32 indexWithin(const CControl* control, int32 count)
{
    const auto* menu = dynamic_cast<const COptionMenu*>(control);
    const int32 index = menu ? menu->getCurrentIndex() : -1;
    return index >= 0 && index < count ? index : -1;
}

// The bitmaps of one product area by name, so that each is decoded once however many controls
// draw it.
using BitmapCache = std::map<std::string, SharedPointer<TarnBitmap>>;

CBitmap* loadOnce(BitmapCache& loaded, const char* name)
{
    SharedPointer<TarnBitmap>& bitmap = loaded[name];
    if (!bitmap)
        bitmap = makeScaledBitmap(name, kBitmapScale);
    return bitmap;
}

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

void collectKnobs(const CViewContainer* container, std::vector<CKnobBase*>& knobs)
{
    container->getChildViewsOfType<CKnobBase>(knobs, false);
}

} // namespace

HalvorskView::HalvorskView(Vst::EditController* controller)
: OskelView(controller)
{
    background = makeScaledBitmap("background.png", kBitmapScale);
    setBaseRect(ViewRect(0, 0, static_cast<int32>(background->getWidth()), static_cast<int32>(background->getHeight())));
}

HalvorskView::~HalvorskView()
{
    sensitivityMenu = nullptr;
    sizeMenu = nullptr;
    qualityMenu = nullptr;
    background = nullptr;
}

void PLUGIN_API HalvorskView::close()
{
    for (TarnPreferenceMenu* menu : {qualityMenu.get(), sizeMenu.get(), sensitivityMenu.get()}) {
        if (menu)
            menu->stopPolling();
    }
    OskelView::close();
}

//---building

void HalvorskView::createControls()
{
    if (!frame)
        return;
    frame->addView(createProductArea());
    addToolbarView(createPreferencesMenu());
    setPowerTag('Powr');
}

// The panel below the family toolbar with its controls, callouts and about picture.
CViewContainer* HalvorskView::createProductArea()
{
    const CCoord top = kToolbarHeight();
    auto* area = new CViewContainer(CRect(0, top, background->getWidth(), background->getHeight() + top));
    area->setBackground(background);
    addControls(area);
    addCallouts(area);
    addAboutPicture(area);
    return area;
}

// In drawing order: the needle under its cover, the screw and the disc, the ring over the disc,
// the knobs and the power light.
void HalvorskView::addControls(CViewContainer* area)
{
    BitmapCache bitmaps;
    auto* needle = new CMovieBitmap(kNeedleRect, this, 'MtVU', loadOnce(bitmaps, "vu_needle.png"));
    needle->setMouseEnabled(false);
    area->addView(needle);
    area->addView(makePicture(kNeedleCoverRect, loadOnce(bitmaps, "needle_cover.png")));
    for (const KnobRow& row : kKnobsUnderRing)
        addKnob(area, this, row, loadOnce(bitmaps, row.bitmap));
    area->addView(makePicture(kRingRect, loadOnce(bitmaps, "bullseye.png")));
    for (const KnobRow& row : kKnobsOverRing)
        addKnob(area, this, row, loadOnce(bitmaps, row.bitmap));
    area->addView(new COnOffButton(kPowerLightRect, this, 'Powr', loadOnce(bitmaps, "power_light.png"), 0));
}

void HalvorskView::addCallouts(CViewContainer* area)
{
    for (const CalloutRow& row : kCallouts) {
        auto* callout = new TarnCallout(row.rect, row.tag);
        callout->setBackColor(kCalloutBackColor);
        callout->setStyle(kRoundRectStyle);
        callout->setRoundRectRadius(kCalloutRadius);
        area->addView(callout);
    }
}

// A click on the about area shows the picture over the whole product area; a click on the
// picture closes it.
void HalvorskView::addAboutPicture(CViewContainer* area)
{
    const CCoord top = kToolbarHeight();
    const CRect display(0, top, background->getWidth(), background->getHeight() + top);
    area->addView(new CSplashScreen(kAboutClickRect, this, -1, makeScaledBitmap("about.png", kBitmapScale), display));
}

// The settings button with the size, quality and sensitivity submenus; it draws no text itself.
CView* HalvorskView::createPreferencesMenu()
{
    auto* menu = new COptionMenu(CRect(0, 300, 24, 324), nullptr, -1, makeScaledBitmap("menu.png", kBitmapScale),
                                 makeScaledBitmap("menu_clicked.png", kBitmapScale), 0);
    menu->setFontColor(CColor(255, 255, 255, 0));
    sizeMenu = createPreferenceMenu(" ui size", 'UiSz', {"Normal (100%)", "Medium (110%)", "Big (125%)"}, 0);
    qualityMenu = createPreferenceMenu(" ui quality", 'UiQl', {"Default", "High"}, 1);
    sensitivityMenu = createPreferenceMenu(" mouse sensitivity", 'MsSn', {"Default", "Higher"}, -1);
    menu->addEntry(sizeMenu, "GUI Size");
    menu->addEntry(qualityMenu, "GUI Quality");
    menu->addSeparator();
    menu->addEntry(sensitivityMenu, "Mouse Sensitivity");
    return menu;
}

// Its first poll stores the fallback title when none is stored and applies a stored other one.
SharedPointer<TarnPreferenceMenu> HalvorskView::createPreferenceMenu(const char* keySuffix, int32 tag,
                                                                     std::initializer_list<const char*> entries,
                                                                     int defaultIndex)
{
    auto menu = VSTGUI::owned(new TarnPreferenceMenu(std::string(kProductName) + keySuffix, this));
    if (defaultIndex >= 0)
        menu->setDefaultValue(static_cast<float>(defaultIndex));
    for (const char* entry : entries)
        menu->addEntry(entry);
    menu->setTag(tag);
    menu->onIdle();
    return menu;
}

//---preferences

void HalvorskView::valueChanged(CControl* control)
{
    switch (control ? control->getTag() : -1) {
    case 'UiSz':
        applySize(indexWithin(control, 3));
        return;
    case 'UiQl':
        applyQuality(indexWithin(control, 2));
        return;
    case 'MsSn':
        applySensitivity(indexWithin(control, 2));
        return;
    default:
        OskelView::valueChanged(control);
    }
}

void HalvorskView::applySize(int32 index)
{
    if (index >= 0)
        setUserScale(kUserScales[index]);
}

// "Default" draws scaled bitmaps with nearest neighbours, "High" smoothly.
void HalvorskView::applyQuality(int32 index)
{
    if (index < 0 || !frame)
        return;
    frame->setBitmapInterpolationQuality(index == 0 ? BitmapInterpolationQuality::kLow
                                                    : BitmapInterpolationQuality::kHigh);
}

// Every knob among the frame's children and their direct children gets the mouse travel of the
// choice: VSTGUI's default knob range, or a share of it for "Higher".
void HalvorskView::applySensitivity(int32 index)
{
    if (index < 0 || !frame)
        return;
    auto reference = makeOwned<CKnob>(CRect(), nullptr, -1, nullptr, nullptr);
    const float defaultRange = reference->getKnobRange();
    const float range = index == 0 ? defaultRange : static_cast<float>(defaultRange * kHigherSensitivity);
    std::vector<CKnobBase*> knobs;
    collectKnobs(frame, knobs);
    std::vector<CViewContainer*> containers;
    frame->getChildViewsOfType<CViewContainer>(containers, false);
    for (const CViewContainer* container : containers)
        collectKnobs(container, knobs);
    for (CKnobBase* knob : knobs)
        knob->setKnobRange(range);
}

} // namespace TarnLib
