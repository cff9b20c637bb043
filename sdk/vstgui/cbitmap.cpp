/*
 * Loads a picture from the PNG resource table, passes drawing on to the context and reports sizes
 * in logical units.
 */
#include "sdk/vstgui/cbitmap.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/pngresourcetable.h"

namespace VSTGUI {

CBitmap::CBitmap(const CResourceDescription& description) : resourceDescription(description)
{
    // Descriptions of another type leave the bitmap empty, without a lookup.
    if (description.type != CResourceDescription::kStringType)
        return;
    if (const PngResource* resource = PngResourceTable::instance().find(description.name.c_str()))
        platformBitmap = IPlatformBitmap::createFromMemory(resource->data, resource->size);
}

void CBitmap::draw(CDrawContext* context, const CRect& rect, const CPoint& offset, float alpha)
{
    if (context)
        context->drawBitmap(this, rect, offset, alpha);
}

CCoord CBitmap::getWidth() const
{
    // An image 200 pixels wide with scale factor 2 is 100 wide; an empty bitmap reports 0.
    return platformBitmap ? platformBitmap->getSize().x / platformBitmap->getScaleFactor() : 0.;
}

CCoord CBitmap::getHeight() const
{
    return platformBitmap ? platformBitmap->getSize().y / platformBitmap->getScaleFactor() : 0.;
}

} // namespace VSTGUI
