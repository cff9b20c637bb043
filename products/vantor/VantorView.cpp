/*
 * Builds the compressor's editor and keeps it in step with the controller. The constant tables
 * drive the layout: createControls walks them once there is a frame, adds the views from back to
 * front and keeps pointers to those that change later. updateControls then reads the Power value,
 * the wrapper type and the output bus to choose the lamp's column and to hide controls that do not
 * apply. Monitor edits take a route of their own: their gestures pass by the family class, and
 * valueChanged shows their callout.
 */
#include "products/vantor/VantorView.h"

#include "core/effect/ITarnEffect.h"
#include "core/entry/ProductContract.h"
#include "editor/controls/TarnBitmapCache.h"
#include "sdk/vstgui/cmoviebitmap.h"
#include "sdk/vstgui/coptionmenu.h"

#include "pluginterfaces/vst/ivstaudioprocessor.h"
#include "pluginterfaces/vst/vstspeaker.h"

#include "base/source/fstring.h"

#include <string>

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnLib {

namespace {

// The pictures hold two pixels per panel unit: the Power switch, 50 by 135 units, is cut from
// cells of 100 by 270 pixels.
constexpr double kBitmapScale = 2.0;

// The look and handling shared by the knobs of one size.
struct KnobGroup
{
    const char* bitmap;
    float startAngle;
    float rangeAngle;
    // Not above 0: the knob keeps VSTGUI's default.
    float wheelIncrement;
    // As with the wheel increment, a value not above 0 leaves the knob's own setting.
    float zoomFactor;
};

// The angles are radians, clockwise from three o'clock. This group starts at 120 degrees and turns
// through 300, the next two start at 150 and turn through 240, and the screw starts at 250 and
// turns through 40. Each range has its middle at 270 degrees, straight up. The filmstrips are
// drawn with the same angles, so both must change together.
constexpr KnobGroup kLargeKnob {"knob_large.png", 2.0943952f, 5.2359877f, 0.03f, 3.0f};
constexpr KnobGroup kMediumKnob {"knob_medium.png", 2.6179938f, 4.1887903f, 0.03f, 3.0f};
constexpr KnobGroup kSmallKnob {"knob_small.png", 2.6179938f, 4.1887903f, 0.03f, 3.0f};
constexpr KnobGroup kScrewKnob {"vu_screw.png", 4.3633232f, 0.69813168f, 0.f, 0.f};

// One knob of the panel, with its automation-highlight rectangle and mouse-sensitive area.
struct KnobRow
{
    int32 tag;
    const KnobGroup* group;
    CRect rect;
    CRect highlight;
    // Medium and small knobs take the mouse 10 units beyond their rectangle on every side; the
    // large ones leave out their lowest 10 units.
    CRect mouseArea;
};

// Drawing order; Link is created where the detector label is drawn below it.
const KnobRow kKnobsBeforeLink[] = {
    {'Inpt', &kLargeKnob, {385, 103, 498, 216}, {391, 109, 492, 200}, {385, 103, 498, 206}},
    {'Torq', &kLargeKnob, {603, 103, 716, 216}, {609, 109, 710, 200}, {603, 103, 716, 206}},
    {'Outp', &kLargeKnob, {822, 103, 935, 216}, {828, 109, 929, 200}, {822, 103, 935, 206}},
    {'Attk', &kMediumKnob, {511, 26, 589, 104}, {511, 26, 589, 98}, {501, 16, 599, 114}},
    {'Rels', &kMediumKnob, {511, 130, 589, 208}, {511, 130, 589, 202}, {501, 120, 599, 218}},
    {'ScSh', &kMediumKnob, {730, 26, 808, 104}, {730, 26, 808, 98}, {720, 16, 818, 114}},
    {'ScFq', &kMediumKnob, {730, 130, 808, 208}, {730, 130, 808, 202}, {720, 120, 818, 218}},
    {'Dens', &kMediumKnob, {292, 26, 370, 104}, {292, 26, 370, 98}, {282, 16, 380, 114}},
    {'Emph', &kMediumKnob, {292, 130, 370, 208}, {292, 130, 370, 202}, {282, 120, 380, 218}},
};
// A row of its own, because addKnobs keeps this knob's pointer for updateStereoLinkControls.
const KnobRow kLinkKnob {'Link', &kSmallKnob, {419, 30, 464, 75}, {419, 30, 464, 69}, {409, 20, 474, 85}};
const KnobRow kKnobsAfterLink[] = {
    {'DrWt', &kSmallKnob, {856, 30, 901, 75}, {856, 30, 901, 69}, {846, 20, 911, 85}},
    {'Metr', &kScrewKnob, {176, 156, 199, 179}, {176, 156, 199, 179}, {160, 140, 215, 195}},
};

// The artwork generator repeats this rectangle, the needle's and those of the knobs, so a control
// moved here has to be moved there too.
const CRect kDetectorLabelRect {413, 14, 470, 67};
const CRect kNeedleRect {136, 79, 239, 118};

// Callouts in the order they are added; the Monitor callout is kept for its own display.
struct CalloutRow
{
    int32 tag;
    CRect rect;
};
// Without the 'Lstn' row listenCallout would stay null and showMonitorCallout would return early.
const CalloutRow kCallouts[] = {
    {'Metr', {156, 134, 226, 152}}, {'Link', {406, 10, 476, 28}},   {'Inpt', {406, 76, 476, 94}},
    {'Lstn', {625, 10, 695, 28}},   {'Torq', {625, 76, 695, 94}},   {'DrWt', {844, 10, 914, 28}},
    {'Outp', {844, 76, 914, 94}},   {'Attk', {515, 93, 585, 111}},  {'Rels', {515, 197, 585, 215}},
    {'ScSh', {734, 93, 804, 111}},  {'ScFq', {734, 197, 804, 215}}, {'Dens', {296, 93, 366, 111}},
    {'Emph', {296, 197, 366, 215}},
};
const CColor kCalloutBackColor(226, 227, 224, 230);

const CRect kAboutClickRect {1035, 180, 1088, 215};

std::string toUtf8(const Vst::TChar* text)
{
    String converted(text);
    converted.toMultiByte(kCP_Utf8);
    // The returned std::string copies the bytes while `converted`, which owns them, still exists.
    return converted.text8();
}

void configureKnob(TarnAnimKnob* knob, const KnobRow& row)
{
    knob->setHighlightRect(row.highlight);
    knob->setMouseableArea(row.mouseArea);
    knob->setStartAngle(row.group->startAngle);
    knob->setRangeAngle(row.group->rangeAngle);
    if (row.group->wheelIncrement > 0.f)
        knob->setWheelInc(row.group->wheelIncrement);
    if (row.group->zoomFactor > 0.f)
        knob->setZoomFactor(row.group->zoomFactor);
}

// A knob of the panel with the filmstrip of its group; the container owns it.
TarnAnimKnob* addKnob(CViewContainer* area, IControlListener* listener, const KnobRow& row, TarnBitmapCache& filmstrips)
{
    auto* knob = new TarnAnimKnob(row.rect, listener, row.tag, filmstrips.get(row.group->bitmap));
    configureKnob(knob, row);
    area->addView(knob);
    return knob;
}

} // namespace

VantorView::VantorView(Vst::EditController* controller) : OskelView(controller)
{
    // The picture comes first because the editor's base size is taken from it.
    background = makeScaledBitmap("background.png", kBitmapScale);
    setBaseRect(
        ViewRect(0, 0, static_cast<int32>(background->getWidth()), static_cast<int32>(background->getHeight())));
}

VantorView::~VantorView()
{
    extScButton = nullptr;
    listenCallout = nullptr;
    listenLamp = nullptr;
    linkKnob = nullptr;
    detectorLabel = nullptr;
    background = nullptr;
}

//---building

void VantorView::createControls()
{
    if (!frame)
        return;
    CViewContainer* area = createProductArea();
    // The member counts a reference of its own besides the one handed to the toolbar, so
    // updateSidechainButton can use the button later.
    extScButton =
        new COnOffButton(CRect(0, 0, 24, 24), this, 'ExSc', makeScaledBitmap("ext_button.png", kBitmapScale), 0);
    addToolbarView(extScButton);
    addAboutPicture(area, kAboutClickRect);
    frame->addView(area);
    addToolbarView(createPreferencesButton());
    setPowerTag('Powr');
}

// The panel below the family toolbar with its controls and callouts, in drawing order.
CViewContainer* VantorView::createProductArea()
{
    CViewContainer* area = createProductPanel(background);

    auto* power =
        new TarnOnOffButton(CRect(955, 42, 1005, 177), this, 'Powr', makeScaledBitmap("power.png", kBitmapScale), 0);
    power->setHighlightRect(CRect(955, 52, 1005, 177));
    area->addView(power);

    listenLamp = new TarnOnOffButton(CRect(637, 24, 683, 79), this, 'Lstn',
                                     makeScaledBitmap("listen_lamp.png", kBitmapScale), 0);
    listenLamp->setHighlightRect(CRect(637, 24, 683, 72));
    area->addView(listenLamp);

    addKnobs(area);
    // Callouts are added last so that they are drawn over the controls they describe.
    addCallouts(area);
    return area;
}

void VantorView::addKnobs(CViewContainer* area)
{
    // Lives for this method only; knobs of one group ask it for the same file name.
    TarnBitmapCache filmstrips(kBitmapScale);
    for (const KnobRow& row : kKnobsBeforeLink)
        addKnob(area, this, row, filmstrips);

    detectorLabel = new CView(kDetectorLabelRect);
    detectorLabel->setBackground(makeScaledBitmap("detector_label.png", kBitmapScale));
    // The label's rectangle overlaps the Link knob's mouse area, so it must not take part in mouse
    // handling.
    detectorLabel->setMouseEnabled(false);
    area->addView(detectorLabel);

    linkKnob = addKnob(area, this, kLinkKnob, filmstrips);
    for (const KnobRow& row : kKnobsAfterLink)
        addKnob(area, this, row, filmstrips);

    // The needle is a display: its value picks one of the 101 frames of the strip, 0.5 the frame
    // at index 50, and the mouse cannot move it.
    auto* needle = new CMovieBitmap(kNeedleRect, this, 'MtVU', makeScaledBitmap("vu_needle.png", kBitmapScale));
    needle->setMouseEnabled(false);
    area->addView(needle);
}

void VantorView::addCallouts(CViewContainer* area)
{
    for (const CalloutRow& row : kCallouts) {
        TarnCallout* callout = createCallout(row.tag, row.rect, kCalloutBackColor);
        area->addView(callout);
        if (row.tag == 'Lstn')
            listenCallout = callout;
    }
}

//---idle rules

void VantorView::updateControls()
{
    updateListenLamp();
    updateSidechainButton();
    updateStereoLinkControls();
    OskelView::updateControls();
}

// The lamp shows its right column while Power is off.
void VantorView::updateListenLamp()
{
    if (!controller || !listenLamp)
        return;
    const bool powered = controller->getParamNormalized('Powr') > 0.5;
    // The offset is one cell, the control's own width of 683 - 637 = 46 units, and so selects the
    // second column.
    listenLamp->setBitmapOffset(CPoint(powered ? 0 : listenLamp->getWidth(), 0));
}

// VST2 hosts have no sidechain bus to switch.
void VantorView::updateSidechainButton()
{
    // A cross-cast: it succeeds only if the object behind the controller also implements
    // ITarnEffect. Otherwise the button keeps its state.
    auto* effect = dynamic_cast<ITarnEffect*>(getController());
    if (!effect || !extScButton)
        return;
    extScButton->setVisible(effect->getWrapperType() != kVst2);
}

// A mono output has no stereo link: the detector label and the Link knob hide.
void VantorView::updateStereoLinkControls()
{
    auto* processor = dynamic_cast<Vst::IAudioProcessor*>(getController());
    if (!processor || !linkKnob || !detectorLabel)
        return;
    Vst::SpeakerArrangement arrangement = 0;
    // When the bus cannot be read, both views stay as they were instead of being taken for mono.
    if (processor->getBusArrangement(Vst::kOutput, 0, arrangement) != kResultOk)
        return;
    const bool visible = arrangement != Vst::SpeakerArr::kMono;
    for (CView* view : {detectorLabel.get(), static_cast<CView*>(linkKnob.get())}) {
        // This runs with every refresh, so only a real change of visibility is passed on.
        if (view->isVisible() != visible)
            view->setVisible(visible);
    }
}

//---edits

void VantorView::beginEdit(int32 tag)
{
    // Naming VSTGUIEditor skips the family's override and with it the undo state. endEdit must
    // make the same choice, or a gesture would begin in one class and end in the other.
    if (tag == 'Lstn')
        VSTGUIEditor::beginEdit(tag);
    else
        OskelView::beginEdit(tag);
}

void VantorView::endEdit(int32 tag)
{
    if (tag == 'Lstn')
        VSTGUIEditor::endEdit(tag);
    else
        OskelView::endEdit(tag);
}

void VantorView::valueChanged(CControl* control)
{
    // A control handled as a view preference ends here and does not reach the family's handling.
    if (applyViewPreference(control))
        return;
    // Only the callout is special here; the Monitor value itself still goes through the family
    // class below.
    if (control && control->getTag() == 'Lstn')
        showMonitorCallout(control);
    OskelView::valueChanged(control);
}

// Monitor edits take no gesture callout: the value text flashes for the callout's hide delay.
void VantorView::showMonitorCallout(CControl* control)
{
    if (!controller || !listenCallout)
        return;
    Vst::String128 text {};
    if (controller->getParamStringByValue('Lstn', control->getValue(), text) == kResultFalse)
        return;
    // The text is set before the callout shows. Hiding follows at once because the callout itself
    // delays it.
    listenCallout->setText(toUtf8(text));
    listenCallout->setVisible(true);
    listenCallout->invalid();
    listenCallout->setVisible(false);
}

} // namespace TarnLib
