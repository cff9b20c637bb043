/*
 * Builds the editor panel from constant tables and keeps the cassette picture moving.
 * createControls fills one container with knobs, buttons, cassette and callouts from back to
 * front, then hands it to the frame; knobs and buttons report to the view as their listener, and
 * valueChanged separates preferences from the rest. On each refresh animateTape reads power, speed
 * and transport from the effect and the mode from the menu, picks the filmstrip column and frame,
 * and then moves the phase on. The references to the cassette and its menu stay null until
 * createControls has run with a frame.
 */
#include "products/rhovel/RhovelView.h"

#include "editor/controls/TarnAnimKnob.h"
#include "editor/controls/TarnBitmapCache.h"
#include "editor/controls/TarnOnOffButton.h"
#include "products/rhovel/RhovelEffect.h"
#include "sdk/vstgui/coptionmenu.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnLib {

namespace {

using Id = RhovelEffect::ParameterId;

// Knob and trim filmstrips.
enum KnobGroup
{
    kBigKnob,
    kSmallKnob,
    kMediumKnob,
    kTrim,
    kKnobGroupCount
};
// Indexed by KnobGroup, so the names must keep the order of the enumerators.
const char* const kKnobBitmaps[kKnobGroupCount] = {"big_knob.png", "small_knob.png", "medium_knob.png", "trim.png"};

// Every knob and trim turns over the same 300 degrees from 120 degrees.
constexpr float kStartAngle = 2.0943952f;
constexpr float kRangeAngle = 5.2359877f;
constexpr float kWheelIncrement = 0.03f;
constexpr float kFineZoomFactor = 3.0f;

// The knobs and trims in drawing order, in product-area coordinates. A positive reset radius
// makes a double-click near the centre reset and farther out set the clicked angle.
const struct
{
    Id tag;
    KnobGroup group;
    CRect rect;
    // For the big knobs this is the rect drawn in by 27 units on each side, 69 units across; the
    // other entries repeat their rect.
    CRect highlight;
    // May reach past the rect: 10 units to either side for the trims, 20 all round for Age. The
    // Age area therefore overlaps Dirt and Noise, and the trims lie on the big knobs. VSTGUI
    // offers a click to the view added last first, so the smaller controls must stay later in the
    // table.
    CRect mouseArea;
    double resetRadius;
} kKnobs[] = {
    {Id::kWowDepthId, kBigKnob, {67, 40, 190, 163}, {94, 67, 163, 136}, {67, 40, 190, 163}, 48},
    {Id::kFlutterDepthId, kBigKnob, {67, 176, 190, 299}, {94, 203, 163, 272}, {67, 176, 190, 299}, 48},
    {Id::kHighCutFreqId, kBigKnob, {368, 40, 491, 163}, {395, 67, 464, 136}, {368, 40, 491, 163}, 48},
    {Id::kLowCutFreqId, kBigKnob, {368, 176, 491, 299}, {395, 203, 464, 272}, {368, 176, 491, 299}, 48},
    {Id::kAgeId, kBigKnob, {218, 108, 341, 231}, {245, 135, 314, 204}, {198, 88, 361, 251}, 75},
    {Id::kDirtId, kSmallKnob, {245, 52, 314, 121}, {245, 52, 314, 121}, {245, 52, 314, 121}, 0},
    {Id::kNoiseId, kSmallKnob, {245, 214, 314, 283}, {245, 214, 314, 283}, {245, 214, 314, 283}, 0},
    {Id::kMixId, kMediumKnob, {34, 376, 124, 466}, {34, 376, 124, 466}, {34, 376, 124, 466}, 0},
    {Id::kLevelId, kMediumKnob, {134, 376, 224, 466}, {134, 376, 224, 466}, {134, 376, 224, 466}, 0},
    {Id::kWowSpeedId, kTrim, {114, 35, 142, 63}, {114, 35, 142, 63}, {104, 35, 152, 63}, 0},
    {Id::kFlutterSpeedId, kTrim, {114, 173, 142, 201}, {114, 173, 142, 201}, {104, 173, 152, 201}, 0},
    {Id::kHighCutQId, kTrim, {415, 35, 443, 63}, {415, 35, 443, 63}, {405, 35, 453, 63}, 0},
    {Id::kLowCutQId, kTrim, {415, 173, 443, 201}, {415, 173, 443, 201}, {405, 173, 453, 201}, 0},
};

// The value callouts, in the order they are added; those with a prefix are wider.
const struct
{
    Id tag;
    const char* prefix;
    CRect rect;
} kCallouts[] = {
    {Id::kWowSpeedId, "Speed", {83, 63, 173, 79}},       {Id::kWowDepthId, "Depth", {83, 163, 173, 179}},
    {Id::kFlutterSpeedId, "Speed", {83, 201, 173, 217}}, {Id::kFlutterDepthId, "Depth", {83, 301, 173, 317}},
    {Id::kDirtId, nullptr, {249, 127, 309, 143}},        {Id::kAgeId, nullptr, {249, 227, 309, 243}},
    {Id::kHighCutQId, "Res.", {385, 63, 475, 79}},       {Id::kHighCutFreqId, "Freq.", {385, 163, 475, 179}},
    {Id::kLowCutQId, "Res.", {385, 201, 475, 217}},      {Id::kLowCutFreqId, "Freq.", {385, 301, 475, 317}},
    {Id::kNoiseId, nullptr, {249, 291, 309, 307}},       {Id::kMixId, nullptr, {48, 468, 108, 484}},
    {Id::kLevelId, nullptr, {148, 468, 208, 484}},
};
const CColor kCalloutBack(216, 217, 214, 180);
const CColor kCalloutText(0, 0, 0, 255);

const CRect kPowerButtonRect(24, 514, 129, 597);
const CRect kSpeedButtonRect(129, 514, 240, 597);
// Starts 30 units above the hood's rect, so the two pictures overlap without sharing an origin.
const CRect kCassetteRect(262, 341, 509, 558);
const CRect kHoodRect(231, 371, 539, 583);
const CRect kAboutClickRect(482, 590, 528, 626);

// Bitmap pixels per panel unit: a big knob is 123 units wide and its filmstrip 246 pixels. The
// artwork must be drawn at the same factor.
constexpr double kBitmapScale = 2.0;
// Phase steps of one idle tick: one turn per second at "Fast", per two seconds at "Slow".
constexpr double kFastPhaseStep = 0.02;
constexpr double kSlowPhaseStep = 0.01;

SharedPointer<TarnBitmap> productBitmap(const char* name)
{
    return makeScaledBitmap(name, kBitmapScale);
}

} // namespace

RhovelView::RhovelView(Vst::EditController* controller)
: OskelView(controller), background(productBitmap("background.png"))
{
    // The panel size is read from the background, which is why that is loaded in the initialiser
    // list already.
    setBaseRect(
        ViewRect(0, 0, static_cast<int32>(background->getWidth()), static_cast<int32>(background->getHeight())));
    setIdleRate(kIdleRate);
}

RhovelView::~RhovelView()
{
    // The references go in the reverse of their declaration order, as the members' own destruction
    // would do it.
    tapeAnimation = nullptr;
    tapeAnimationMenu = nullptr;
    background = nullptr;
}

void PLUGIN_API RhovelView::close()
{
    stopPolling({tapeAnimationMenu.get()});
    OskelView::close();
}

void RhovelView::createControls()
{
    // Without a frame nothing is built; animateTape tests for this case before it touches the
    // cassette.
    if (!frame)
        return;
    CViewContainer* area = createProductPanel(background);
    // Views added later are drawn on top. The callouts come last because some lie across a knob:
    // the one for the wow speed, at y 63 to 79, sits on the wow depth knob, at y 40 to 163.
    addKnobs(area);
    addButtons(area);
    addCassette(area);
    addCallouts(area);
    addAboutPicture(area, kAboutClickRect);
    frame->addView(area);
    addToolbarView(createPreferencesMenu());
    setPowerTag(kPowerId);
}

void RhovelView::addKnobs(CViewContainer* area)
{
    // One cache serves the whole loop, as the thirteen entries ask for just four different
    // filmstrips.
    TarnBitmapCache filmstrips(kBitmapScale);
    for (const auto& entry : kKnobs) {
        auto* knob = new TarnAnimKnob(entry.rect, this, entry.tag, filmstrips.get(kKnobBitmaps[entry.group]));
        knob->setStartAngle(kStartAngle);
        knob->setRangeAngle(kRangeAngle);
        knob->setWheelInc(kWheelIncrement);
        knob->setZoomFactor(kFineZoomFactor);
        knob->setMouseableArea(entry.mouseArea);
        // An entry of 0 leaves the knob's own reset radius untouched.
        if (entry.resetRadius > 0)
            knob->setResetRadius(entry.resetRadius);
        knob->setHighlightRect(entry.highlight);
        area->addView(knob);
    }
}

void RhovelView::addButtons(CViewContainer* area)
{
    area->addView(new TarnOnOffButton(kPowerButtonRect, this, kPowerId, productBitmap("transport_buttons.png"), 0));
    area->addView(new TarnOnOffButton(kSpeedButtonRect, this, Id::kTapeSpeedId, productBitmap("speed_buttons.png"), 0));
}

// The cassette turns below its hood; neither takes the mouse.
void RhovelView::addCassette(CViewContainer* area)
{
    // No listener and tag -1: the cassette stands for no parameter, and animateTape alone sets its
    // value here.
    auto* animation = new RhovelTapeAnimation(kCassetteRect, nullptr, -1, productBitmap("tape_animation.png"));
    animation->setMouseEnabled(false);
    area->addView(animation);
    // The container takes over the reference from `new`; shared() adds a second one, so that
    // animateTape can go on using the pointer.
    tapeAnimation = VSTGUI::shared(animation);
    auto* hood = new CView(kHoodRect);
    hood->setBackground(productBitmap("cassette_hood.png"));
    hood->setMouseEnabled(false);
    area->addView(hood);
}

void RhovelView::addCallouts(CViewContainer* area)
{
    for (const auto& entry : kCallouts) {
        TarnCallout* callout = createCallout(entry.tag, entry.rect, kCalloutBack, entry.prefix);
        callout->setFontColor(kCalloutText);
        area->addView(callout);
    }
}

// The settings button with the size, quality, sensitivity and tape-animation submenus.
CView* RhovelView::createPreferencesMenu()
{
    COptionMenu* menu = createPreferencesButton();
    // The entries must keep the order of TapeAnimationMode, since animateTape compares the chosen
    // index with those enumerators.
    tapeAnimationMenu =
        createPreferenceMenu(" tape animation", 'TpAn', {"Off", "Always On", "Sync with DAW"}, kAnimationAlwaysOn);
    menu->addSeparator();
    menu->addEntry(tapeAnimationMenu, "Tape Animation");
    return menu;
}

void RhovelView::valueChanged(CControl* control)
{
    // The tape-animation choice needs no case here, because animateTape reads the menu's index
    // afresh at every refresh.
    if (!applyViewPreference(control))
        OskelView::valueChanged(control);
}

void RhovelView::updateControls()
{
    animateTape();
    OskelView::updateControls();
}

// The left column of the filmstrip is lit (Power on and, in "Sync with DAW", the host's
// transport running), the right one dimmed. The control shows the phase of the last tick; the
// phase moves on while the cassette turns.
void RhovelView::animateTape()
{
    // The cast gives null for a missing controller or one of another class, and the cassette then
    // stays as it is.
    auto* effect = dynamic_cast<RhovelEffect*>(controller);
    if (!frame || !effect)
        return;
    const bool powerOn = effect->getParamNormalized(kPowerId) > 0.5;
    const bool fast = effect->getParamNormalized(Id::kTapeSpeedId) > 0.5;
    const int32 mode = tapeAnimationMenu ? tapeAnimationMenu->getCurrentIndex() : kAnimationSyncWithDaw;
    const bool transportRunning = effect->isTransportRunning();
    if (tapeAnimation) {
        const bool lit = mode == kAnimationSyncWithDaw ? powerOn && transportRunning : powerOn;
        // The dimmed column starts one cell to the right, which is the width of the view, 247
        // units.
        tapeAnimation->setBackgroundOffset(CPoint(lit ? 0 : tapeAnimation->getWidth(), 0));
        if (static_cast<double>(tapeAnimation->getValue()) != tapePhase) {
            tapeAnimation->setValue(static_cast<float>(tapePhase));
            tapeAnimation->setDirty(true);
        }
    }
    // Turning and lit are separate: with "Off" and the power on, the cassette is lit but stands
    // still.
    const bool turning = mode == kAnimationAlwaysOn || (mode == kAnimationSyncWithDaw && transportRunning);
    if (!powerOn || !turning)
        return;
    // At 20 ms a tick, 0.02 completes a turn in 50 ticks and 0.01 in 100.
    tapePhase += fast ? kFastPhaseStep : kSlowPhaseStep;
    // One subtraction is enough to stay below 1, as a step is far smaller than a turn: 0.99 + 0.02
    // becomes 0.01. The remainder is kept, so the speed stays even across the wrap.
    if (tapePhase >= 1.0)
        tapePhase -= 1.0;
}

} // namespace TarnLib
