/*
 * Measures text on a throwaway surface, with the same font selection that drawing uses.
 */
#include "sdk/vstgui/platform/platformtext.h"

#include "sdk/vstgui/cfontdesc.h"
#include "sdk/vstgui/platform/cairo/cairodrawdevice.h"

namespace VSTGUI {

TextMetrics measurePlatformText(const CFontDesc& font, UTF8StringPtr text)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    CairoDrawDevice::selectFont(cr, font);
    cairo_text_extents_t textExtents;
    cairo_text_extents(cr, text ? text : "", &textExtents);
    cairo_font_extents_t fontExtents;
    cairo_font_extents(cr, &fontExtents);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // The width is the advance, not the inked box, so trailing spaces count; null text measures as
    // empty.
    return {textExtents.x_advance, fontExtents.ascent, fontExtents.descent};
}

} // namespace VSTGUI
