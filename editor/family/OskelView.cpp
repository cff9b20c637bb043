/*
 * Sits between a product's editor and TarnView and adds toolbars, undo, button actions and view
 * preferences. While open runs, createControls can queue toolbar views and set the power tag, and
 * createToolbars then uses both. Control events are sorted by tag: button tags run an action, the
 * help menu is matched by entry title and the rest goes on to TarnView. Edit gestures save an undo
 * state before TarnView hears of them.
 */
#include "editor/family/OskelView.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelEffect.h"
#include "core/platform/IUtils.h"
#include "editor/controls/TarnBitmap.h"
#include "editor/family/OVPluginToolbarContainer.h"
#include "editor/family/OskelPluginToolbarContainer.h"
#include "editor/family/OskelWebAddresses.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/cknob.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/csplashscreen.h"

#include <vector>

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnLib {

namespace {

const char* const kLegalInfoTitle = "Legal Info";
const char* const kLegalInfoText = "VST PlugIn (Interface) Technology by Steinberg Media Technologies";

constexpr double kBitmapScale = 2.0;
// The editor sizes of the size submenu's entries.
constexpr double kUserScales[] = {1.0, 1.1, 1.25};
// Knob sensitivity "Higher": this share of the default mouse travel for the full range, applied
// in double precision so that the single-precision range is exactly 120 pixels.
constexpr double kHigherSensitivity = 0.6;
const VSTGUI::CColor kNoText(255, 255, 255, 0);
constexpr VSTGUI::CCoord kCalloutRadius = 2.0;

// The index of a menu's current entry as a table index, or -1 outside the table.
int32 indexWithin(const CControl* control, int32 count)
{
    // A null control or one that is no menu also ends as -1, which the apply methods ignore.
    const auto* menu = dynamic_cast<const COptionMenu*>(control);
    const int32 index = menu ? menu->getCurrentIndex() : -1;
    return index >= 0 && index < count ? index : -1;
}

// The direct knobs of a container.
void collectKnobs(const CViewContainer* container, std::vector<CKnobBase*>& knobs)
{
    // The search is not deep, and hits are appended, so applySensitivity can fill one vector from
    // several containers.
    container->getChildViewsOfType<CKnobBase>(knobs, false);
}

} // namespace

OskelView::OskelView(Vst::EditController* controller) : TarnView(controller) {}

OskelView::~OskelView()
{
    toolbarViews.clear();
    sensitivityMenu = nullptr;
    sizeMenu = nullptr;
    qualityMenu = nullptr;
}

void PLUGIN_API OskelView::close()
{
    // The members keep the menus alive after the frame is gone, so their polling has to end before
    // it closes.
    stopPolling({qualityMenu.get(), sizeMenu.get(), sensitivityMenu.get()});
    TarnView::close();
}

void OskelView::setBaseRect(const ViewRect& rect)
{
    ViewRect panel = rect;
    // This adds the family toolbar's height, and TarnView::setBaseRect adds that of the lower
    // strip. With a toolbar height of 24, a panel bottom of 400 becomes 424 here and 448 there.
    panel.bottom = static_cast<int32>(rect.bottom + kToolbarHeight());
    TarnView::setBaseRect(panel);
}

void OskelView::refreshAllParameters()
{
    TarnView::refreshAllParameters();
    if (!frame)
        return;
    frame->invalid();
    frame->setDirty(false);
}

void OskelView::createToolbars()
{
    if (!frame)
        return;
    const double width = frame->getWidth();
    frame->addView(new OskelPluginToolbarContainer(width, this, powerTag, toolbarViews));
    // The toolbar owns these views now. Left in the queue, they would be added again, already
    // destroyed, if the editor were opened a second time.
    toolbarViews.clear();
    auto* strip = new OVPluginToolbarContainer(width, this);
    setToolbarStrip(strip);
    frame->addView(strip);
}

void OskelView::addToolbarView(CView* view)
{
    toolbarViews.push_back(view);
}

void OskelView::setPowerTag(int32 tag)
{
    // Read in createToolbars, so a later call does not change a toolbar that is already built.
    powerTag = tag;
}

OskelEffect* OskelView::effect() const
{
    return dynamic_cast<OskelEffect*>(getController());
}

// A tag without a parameter leaves the undo history untouched, and beginEdit and endEdit then drop
// the gesture instead of passing it to TarnView. A controller that is no OskelEffect has the same
// result.
bool OskelView::pushUndoStateFor(int32 tag, bool advance)
{
    OskelEffect* owner = effect();
    if (!owner || !owner->getParameterObject(static_cast<Vst::ParamID>(tag)))
        return false;
    owner->pushUndoState(advance);
    return true;
}

void OskelView::beginEdit(int32 tag)
{
    if (pushUndoStateFor(tag, false))
        TarnView::beginEdit(tag);
}

void OskelView::endEdit(int32 tag)
{
    if (pushUndoStateFor(tag, true))
        TarnView::endEdit(tag);
}

void OskelView::valueChanged(CControl* control)
{
    if (!control) {
        TarnView::valueChanged(control);
        return;
    }
    const int32 tag = control->getTag();
    // A momentary button reports going up and then coming back. The value must be above 0.5 to
    // act, so one click runs one action; the return to 0 falls through to TarnView, which ignores
    // controls it has not bound.
    if (control->getValue() > 0.5f && pressToolbarButton(tag))
        return;
    if (tag == 'OVHl')
        chooseHelpEntry(control);
    else
        TarnView::valueChanged(control);
}

bool OskelView::pressToolbarButton(int32 tag)
{
    struct EffectButton
    {
        int32 tag;
        void (OskelEffect::*action)();
    };
    // The tags must equal those given to addKickButton in OskelPluginToolbarContainer, or the
    // press finds no action.
    static const EffectButton kEffectButtons[] = {{'Rset', &OskelEffect::reset},
                                                  {'Copy', &OskelEffect::copySnapshot},
                                                  {'Pste', &OskelEffect::pasteSnapshot},
                                                  {'Undo', &OskelEffect::undo},
                                                  {'Redo', &OskelEffect::redo}};
    if (tag == 'OVLg') {
        getUtils()->openUrl(kVendorHomeUrl);
        return true;
    }
    for (const EffectButton& button : kEffectButtons) {
        if (button.tag != tag)
            continue;
        // Without an effect the press still counts as handled, so it is not passed on as a
        // parameter change.
        if (OskelEffect* owner = effect())
            (owner->*button.action)();
        return true;
    }
    return false;
}

void OskelView::chooseHelpEntry(CControl* control)
{
    auto* menu = dynamic_cast<COptionMenu*>(control);
    CMenuItem* entry = menu ? menu->getCurrent() : nullptr;
    if (!entry)
        return;
    // Matching by title leaves the order of the entries free, but the menu must be filled from the
    // same constants. An unknown title does nothing.
    const UTF8String& title = entry->getTitle();
    if (title == OVPluginToolbarContainer::kOpenManual)
        openManual();
    else if (title == OVPluginToolbarContainer::kProductInfo)
        getUtils()->openUrl(kProductInfoUrl);
    else if (title == OVPluginToolbarContainer::kDownloadUpdates)
        getUtils()->openUrl(kProductDownloadUrl);
    else if (title == OVPluginToolbarContainer::kLegalInfo)
        getUtils()->showMessage(platformWindow(), kLegalInfoTitle, kLegalInfoText);
    else if (title == OVPluginToolbarContainer::kVendorWebsite)
        getUtils()->openUrl(kVendorHomeUrl);
    else if (title == OVPluginToolbarContainer::kFamilyWebsite)
        getUtils()->openUrl(kFamilyHomeUrl);
}

// The product's manual in its folder inside the distributor's folder under the program files.
void OskelView::openManual()
{
    IUtils* utils = getUtils();
    const std::string programFiles = utils->getPath(kProgramFiles);
    if (programFiles.empty())
        return;
    const std::string separator = utils->getPathSeparator();
    // No separator is put after programFiles, so getPath has to return it with one at the end. For
    // a product named X the file is "X Manual.pdf" in folder X inside the distributor's folder.
    utils->openUrl(programFiles + kVendorName + separator + kProductName + separator + kProductName + " Manual.pdf");
}

//---product editor pieces

CViewContainer* OskelView::createProductPanel(CBitmap* background)
{
    const CCoord top = kToolbarHeight();
    // Adding top to the bottom edge keeps the picture's height: 400 high under a toolbar of 24
    // spans 24 to 424. The background must not be null.
    auto* panel = new CViewContainer(CRect(0, top, background->getWidth(), background->getHeight() + top));
    panel->setBackground(background);
    return panel;
}

SharedPointer<TarnPreferenceMenu> OskelView::createPreferenceMenu(const char* keySuffix, int32 tag,
                                                                  std::initializer_list<const char*> entries,
                                                                  int32 defaultIndex)
{
    auto menu = VSTGUI::owned(new TarnPreferenceMenu(std::string(kProductName) + keySuffix, this));
    if (defaultIndex >= 0)
        menu->setDefaultValue(static_cast<float>(defaultIndex));
    for (const char* entry : entries)
        menu->addEntry(entry);
    menu->setTag(tag);
    // This first poll can report a stored choice at once, and applyViewPreference recognises it by
    // tag, so entries and tag have to be set before.
    menu->onIdle();
    return menu;
}

COptionMenu* OskelView::createPreferencesButton()
{
    sizeMenu = createPreferenceMenu(" ui size", 'UiSz', {"Normal (100%)", "Medium (110%)", "Big (125%)"}, 0);
    qualityMenu = createPreferenceMenu(" ui quality", 'UiQl', {"Default", "High"}, 1);
    sensitivityMenu = createPreferenceMenu(" mouse sensitivity", 'MsSn', {"Default", "Higher"}, -1);
    auto* menu = new COptionMenu(CRect(0, 300, 24, 324), nullptr, -1, makeScaledBitmap("menu.png", kBitmapScale),
                                 makeScaledBitmap("menu_clicked.png", kBitmapScale), 0);
    menu->setFontColor(kNoText);
    menu->addEntry(sizeMenu, "GUI Size");
    menu->addEntry(qualityMenu, "GUI Quality");
    menu->addSeparator();
    menu->addEntry(sensitivityMenu, "Mouse Sensitivity");
    return menu;
}

bool OskelView::applyViewPreference(CControl* control)
{
    // A recognised tag answers true even when its index is out of range. The limits 3, 2 and 2 are
    // the entry counts in createPreferencesButton and must follow them.
    switch (control ? control->getTag() : -1) {
    case 'UiSz': applySize(indexWithin(control, 3)); return true;
    case 'UiQl': applyQuality(indexWithin(control, 2)); return true;
    case 'MsSn': applySensitivity(indexWithin(control, 2)); return true;
    default: return false;
    }
}

void OskelView::stopPolling(std::initializer_list<TarnPreferenceMenu*> menus)
{
    for (TarnPreferenceMenu* menu : menus) {
        if (menu)
            menu->stopPolling();
    }
}

// Given a parameter's tag and a place where bindControls finds it, the callout is filled and shown
// by TarnView::beginEdit and hidden again by endEdit.
TarnCallout* OskelView::createCallout(int32 tag, const CRect& rect, const CColor& backColor, UTF8StringPtr prefix)
{
    auto* callout = new TarnCallout(rect, tag, prefix);
    callout->setBackColor(backColor);
    callout->setStyle(kRoundRectStyle);
    callout->setRoundRectRadius(kCalloutRadius);
    return callout;
}

void OskelView::addAboutPicture(CViewContainer* area, const CRect& clickRect)
{
    area->addView(
        new CSplashScreen(clickRect, this, -1, makeScaledBitmap("about.png", kBitmapScale), area->getViewSize()));
}

void OskelView::applySize(int32 index)
{
    // The index follows the order of the size entries in createPreferencesButton, so 2 gives 1.25;
    // -1 leaves the size alone.
    if (index >= 0)
        setUserScale(kUserScales[index]);
}

// "Default" draws scaled bitmaps with nearest neighbours, "High" smoothly.
void OskelView::applyQuality(int32 index)
{
    if (index < 0 || !frame)
        return;
    frame->setBitmapInterpolationQuality(index == 0 ? BitmapInterpolationQuality::kLow
                                                    : BitmapInterpolationQuality::kHigh);
}

// Every knob among the frame's children and their direct children gets the mouse travel of the
// choice: VSTGUI's default knob range, or a share of it for "Higher".
void OskelView::applySensitivity(int32 index)
{
    if (index < 0 || !frame)
        return;
    // A throwaway knob supplies VSTGUI's own default. Scaling the knobs' current range instead
    // would shrink it again whenever "Higher" is applied.
    auto reference = makeOwned<CKnob>(CRect(), nullptr, -1, nullptr, nullptr);
    const float defaultRange = reference->getKnobRange();
    const float range = index == 0 ? defaultRange : static_cast<float>(defaultRange * kHigherSensitivity);
    std::vector<CKnobBase*> knobs;
    collectKnobs(frame, knobs);
    std::vector<CViewContainer*> containers;
    frame->getChildViewsOfType<CViewContainer>(containers, false);
    // Same depth as TarnView::bindControls. Knobs added after this call keep their range until the
    // preference is applied again.
    for (const CViewContainer* container : containers)
        collectKnobs(container, knobs);
    for (CKnobBase* knob : knobs)
        knob->setKnobRange(range);
}

} // namespace TarnLib
