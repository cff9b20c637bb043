#pragma once

#include "sdk/vstgui/platform/iplatformframe.h"

namespace VSTGUI {

// The platform side of a frame without a window: it takes no redraw requests; images of the
// frame are rendered on demand (COffscreenImage).
class OffscreenPlatformFrame : public IPlatformFrame
{
public:
    void invalidRect(const CRect&) override {}
    void setSize(const CRect&) override {}
    void* getPlatformRepresentation() const override { return nullptr; }
    bool popupMenu(COptionMenu*, const CPoint&) override { return false; }
};

} // namespace VSTGUI
