#pragma once

#include "editor/controls/BitmapOffset.h"
#include "sdk/vstgui/cmoviebitmap.h"

namespace TarnLib {

// The turning cassette: a filmstrip of the cassette's frames in two columns side by side (lit for
// "Power" on, dimmed for "Power" off). The control value is the turning phase; the column is
// chosen through the background offset, which redraws only when it really changes.
class RhovelTapeAnimation : public VSTGUI::CMovieBitmap
{
public:
    RhovelTapeAnimation(const VSTGUI::CRect& size, VSTGUI::IControlListener* listener, VSTGUI::int32 tag,
                        VSTGUI::CBitmap* filmstrip, const VSTGUI::CPoint& offset = VSTGUI::CPoint(0, 0));
    ~RhovelTapeAnimation() override;

    //---CView: the frame of the phase, from the chosen column.
    void draw(VSTGUI::CDrawContext* context) override;

    //---CMovieBitmap: selects the column; redraws only when the column changes.
    void setBackgroundOffset(const VSTGUI::CPoint& newOffset) override
    {
        moveBitmapOffset(*this, backgroundOffset, newOffset);
    }

    // The column offset set last.
    const VSTGUI::CPoint& getColumnOffset() const { return backgroundOffset; }
    // The frame that the phase shows.
    VSTGUI::int32 shownFrame() const;

    VSTGUI::CBaseObject* newCopy() const override { return new RhovelTapeAnimation(*this); }

private:
    VSTGUI::CPoint backgroundOffset;
};

} // namespace TarnLib
