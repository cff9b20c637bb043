#pragma once

#include "sdk/vstgui/platform/iplatformdrawdevice.h"

namespace VSTGUI {

// A draw device that draws nothing (the platform has no drawing backend yet).
class NullDrawDevice : public IPlatformDrawDevice
{
public:
    void fillPath(const CGraphicsPath&, const State&, bool) override {}
    void strokePath(const CGraphicsPath&, const State&) override {}
    void drawBitmap(IPlatformBitmap&, const CRect&, const CPoint&, float, const State&) override {}
    void drawText(const CFontDesc&, UTF8StringPtr, const CPoint&, bool, const State&) override {}
};

} // namespace VSTGUI
