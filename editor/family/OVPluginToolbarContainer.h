#pragma once

#include "sdk/vstgui/cautolayoutcontainerview.h"
#include "sdk/vstgui/ckickbutton.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/sharedpointer.h"

namespace TarnLib {

class OskelView;

// The distributor toolbar along the bottom edge of every editor: the distributor's logo at the
// left end, a button that opens its home page, and the help menu behind a question mark at the
// right end. Both report to the owning editor.
class OVPluginToolbarContainer : public VSTGUI::CAutoLayoutContainerView
{
public:
    // The help menu's entries, also the titles by which the editor acts on a choice.
    static const char* const kOpenManual;
    static const char* const kProductInfo;
    static const char* const kDownloadUpdates;
    static const char* const kLegalInfo;
    static const char* const kVendorWebsite;
    static const char* const kFamilyWebsite;

    // The strip is the last toolbar height of the owner's base rectangle (`width` wide at the
    // origin without an owner).
    OVPluginToolbarContainer(double width, OskelView* owner);
    ~OVPluginToolbarContainer() override;

    //---CAutoLayoutContainerView
    // Keeps the help menu at the right end.
    void layoutViews() override;
    VSTGUI::CBaseObject* newCopy() const override { return new OVPluginToolbarContainer(*this); }

private:
    void addLogo();
    void addHelpMenu();

    OskelView* owner;
    VSTGUI::SharedPointer<VSTGUI::CKickButton> logoButton;
    VSTGUI::SharedPointer<VSTGUI::COptionMenu> helpMenu;
};

} // namespace TarnLib
