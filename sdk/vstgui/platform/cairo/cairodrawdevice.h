#pragma once

#include "sdk/vstgui/platform/iplatformdrawdevice.h"

#include <cairo.h>

namespace VSTGUI {

// Draws into a cairo surface.
class CairoDrawDevice : public IPlatformDrawDevice
{
public:
    // Takes a reference on the surface.
    explicit CairoDrawDevice(cairo_surface_t* surface);
    ~CairoDrawDevice() override;
    CairoDrawDevice(const CairoDrawDevice&) = delete;
    CairoDrawDevice& operator=(const CairoDrawDevice&) = delete;

    void fillPath(const CGraphicsPath& devicePath, const State& state, bool evenOdd) override;
    void strokePath(const CGraphicsPath& devicePath, const State& state) override;
    void drawBitmap(IPlatformBitmap& bitmap, const CRect& dest, const CPoint& offset, float alpha,
                    const State& state) override;
    void drawText(const CFontDesc& font, UTF8StringPtr text, const CPoint& baseline, bool antialias,
                  const State& state) override;

    // Selects the font on a cairo context (also used for measuring).
    static void selectFont(cairo_t* cr, const CFontDesc& font);

private:
    void begin(const State& state);
    void end();
    void setSourceColor(const CColor& color, float globalAlpha);
    void addPath(const CGraphicsPath& path);

    cairo_t* cr;
};

} // namespace VSTGUI
