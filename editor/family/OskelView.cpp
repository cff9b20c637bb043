#include "editor/family/OskelView.h"

#include "core/entry/ProductContract.h"
#include "core/family/OskelEffect.h"
#include "core/platform/IUtils.h"
#include "editor/family/OVPluginToolbarContainer.h"
#include "editor/family/OskelPluginToolbarContainer.h"
#include "editor/family/OskelWebAddresses.h"
#include "sdk/vstgui/coptionmenu.h"

using namespace Steinberg;
using namespace VSTGUI;

namespace TarnLib {

namespace {

const char* const kLegalInfoTitle = "Legal Info";
const char* const kLegalInfoText = "VST PlugIn (Interface) Technology by Steinberg Media Technologies";

} // namespace

OskelView::OskelView(Vst::EditController* controller)
: TarnView(controller)
{
}

OskelView::~OskelView()
{
    toolbarViews.clear();
}

void OskelView::setBaseRect(const ViewRect& rect)
{
    ViewRect panel = rect;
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
    powerTag = tag;
}

OskelEffect* OskelView::effect() const
{
    return dynamic_cast<OskelEffect*>(getController());
}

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
    utils->openUrl(programFiles + kVendorName + separator + kProductName + separator + kProductName + " Manual.pdf");
}

} // namespace TarnLib
