/*
 * Builds the toolbar strip with its logo button and help menu, and keeps the menu at the right
 * end. The constructor derives the strip from the owner's base rectangle and then adds both
 * controls, each created at the origin. The logo stays there, while layoutViews moves the menu
 * into place from the strip's current width.
 */
#include "editor/family/OVPluginToolbarContainer.h"

#include "editor/family/OskelToolbarImages.h"
#include "editor/family/OskelView.h"

#include <cmath>

using namespace VSTGUI;

namespace TarnLib {

const char* const OVPluginToolbarContainer::kOpenManual = "Open manual...";
const char* const OVPluginToolbarContainer::kProductInfo = "Product Info...";
const char* const OVPluginToolbarContainer::kDownloadUpdates = "Download Updates...";
const char* const OVPluginToolbarContainer::kLegalInfo = "Legal Info...";
const char* const OVPluginToolbarContainer::kVendorWebsite = "Orvale Website...";
const char* const OVPluginToolbarContainer::kFamilyWebsite = "Oskel Website...";

namespace {

CRect stripRect(double width, const OskelView* owner)
{
    if (!owner)
        return CRect(0, 0, width, kToolbarHeight());
    const Steinberg::ViewRect& base = owner->baseRect();
    // The strip is measured up from the bottom edge: with a bottom of 600 and a toolbar height of
    // 30 it would run from 570 to 600.
    return CRect(base.left, base.bottom - kToolbarHeight(), base.right, base.bottom);
}

double roundPixel(double coordinate)
{
    // Halves go up, so 10.5 becomes 11 and -10.5 becomes -10.
    return std::floor(coordinate + 0.5);
}

} // namespace

OVPluginToolbarContainer::OVPluginToolbarContainer(double width, OskelView* owner)
: CAutoLayoutContainerView(stripRect(width, owner)), owner(owner)
{
    setMouseableArea(getViewSize());
    setBackgroundColor(CColor(0, 0, 0, 255));
    addLogo();
    addHelpMenu();
}

OVPluginToolbarContainer::~OVPluginToolbarContainer() = default;

void OVPluginToolbarContainer::addLogo()
{
    const SharedPointer<CBitmap> logo = makeToolbarBitmap("toolbar_logo.png");
    // The logo bitmap holds two button images one above the other, so the button is half as high
    // as the bitmap.
    auto* button = new CKickButton(CRect(0, 0, logo->getWidth(), logo->getHeight() / 2), owner, 'OVLg', logo);
    // The member takes a reference of its own; the one from new passes to the container in
    // addView.
    logoButton = button;
    addView(button);
}

void OVPluginToolbarContainer::addHelpMenu()
{
    const SharedPointer<CBitmap> icon = makeToolbarBitmap("toolbar_help.png");
    const SharedPointer<CBitmap> iconClicked = makeToolbarBitmap("toolbar_help_clicked.png");
    auto* menu = new COptionMenu(CRect(0, 0, icon->getWidth(), icon->getHeight()), owner, 'OVHl', icon, iconClicked, 0);
    // The menu shows only its icon, never the title of its current entry.
    menu->setFontColor(CColor(255, 255, 255, 0));
    menu->addEntry(kOpenManual);
    menu->addSeparator();
    menu->addEntry(kProductInfo);
    menu->addEntry(kDownloadUpdates);
    menu->addEntry(kLegalInfo);
    menu->addEntry(kVendorWebsite);
    menu->addSeparator();
    menu->addEntry(kFamilyWebsite);
    helpMenu = menu;
    addView(menu);
}

void OVPluginToolbarContainer::layoutViews()
{
    // There is nothing to place until addHelpMenu has run.
    if (!helpMenu)
        return;
    const double width = getWidth();
    // Both edges are rounded to whole pixels: a width of 800.4 and a menu 24 wide give 776 to 800.
    const CRect rect(roundPixel(width - helpMenu->getWidth()), 0, roundPixel(width), roundPixel(helpMenu->getHeight()));
    helpMenu->setViewSize(rect, true);
    // The clickable area is separate from the view size and would otherwise stay at the old
    // position.
    helpMenu->setMouseableArea(rect);
}

} // namespace TarnLib
