#pragma once

#include "editor/controls/TarnControlHighlight.h"
#include "sdk/vstgui/chorizontalswitch.h"

namespace TarnLib {

// The snapshot selector of the family toolbar: a horizontal switch whose filmstrip holds one
// image per position, framed by the AAX host's automation highlight.
class OskelHorizontalSwitch : public VSTGUI::CHorizontalSwitch, public TarnControlHighlight
{
public:
    OskelHorizontalSwitch(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, VSTGUI::int32 tag,
                          VSTGUI::int32 subPixmaps, VSTGUI::CCoord heightOfOneImage, VSTGUI::int32 maxPositions,
                          VSTGUI::CBitmap* background, const VSTGUI::CPoint& offset = VSTGUI::CPoint(0, 0));
    ~OskelHorizontalSwitch() override = default;

    //---CView
    // The current position's image, then the highlight brackets.
    void draw(VSTGUI::CDrawContext* context) override;
    // The highlight follows the view's rectangle.
    void setViewSize(const VSTGUI::CRect& rect, bool invalidate = true) override;
    VSTGUI::CBaseObject* newCopy() const override { return new OskelHorizontalSwitch(*this); }
};

} // namespace TarnLib
