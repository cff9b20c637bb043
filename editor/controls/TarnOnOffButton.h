#pragma once

#include "editor/controls/BitmapOffset.h"
#include "editor/controls/TarnControlHighlight.h"
#include "sdk/vstgui/conoffbutton.h"

namespace TarnLib {

// A two-state button drawn from a bitmap with the off state above the on state, read from an
// offset (to pick one of several variants side by side), with the AAX automation highlight.
class TarnOnOffButton : public VSTGUI::COnOffButton, public TarnControlHighlight
{
public:
    TarnOnOffButton(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, VSTGUI::int32 tag,
                    VSTGUI::CBitmap* bitmap, VSTGUI::int32 style);
    ~TarnOnOffButton() override = default;

    // Moves the bitmap source position; redraws when it changes.
    virtual void setBitmapOffset(const VSTGUI::CPoint& offset) { moveBitmapOffset(*this, bitmapOffset, offset); }
    const VSTGUI::CPoint& getBitmapOffset() const { return bitmapOffset; }

    //---CView
    void draw(VSTGUI::CDrawContext* context) override;
    void setViewSize(const VSTGUI::CRect& rect, bool invalidate = true) override;
    VSTGUI::CBaseObject* newCopy() const override { return new TarnOnOffButton(*this); }

private:
    VSTGUI::CPoint bitmapOffset;
};

} // namespace TarnLib
