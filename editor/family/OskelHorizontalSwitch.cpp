/*
 * Adds the highlight brackets to a horizontal switch and leaves image choice and input to the base
 * class.
 */
#include "editor/family/OskelHorizontalSwitch.h"

using namespace VSTGUI;

namespace TarnLib {

OskelHorizontalSwitch::OskelHorizontalSwitch(const CRect& size, IControlListener* listener, int32 tag, int32 subPixmaps,
                                             CCoord heightOfOneImage, int32 maxPositions, CBitmap* background,
                                             const CPoint& offset)
: CHorizontalSwitch(size, listener, tag, subPixmaps, heightOfOneImage, maxPositions, background, offset),
  TarnControlHighlight(size)
{}

void OskelHorizontalSwitch::draw(CDrawContext* context)
{
    // The base class paints the image first, since it would cover brackets drawn before it.
    CHorizontalSwitch::draw(context);
    drawHighlight(context);
}

void OskelHorizontalSwitch::setViewSize(const CRect& rect, bool invalidate)
{
    CHorizontalSwitch::setViewSize(rect, invalidate);
    // Without this the brackets would keep the rectangle given at construction.
    setHighlightRect(rect);
}

} // namespace TarnLib
