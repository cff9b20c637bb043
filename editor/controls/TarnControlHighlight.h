#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/crect.h"

namespace VSTGUI {
class CDrawContext;
}

namespace TarnLib {

// The frame of coloured corner brackets in which an AAX host shows that a control's parameter is
// automated, touched or selected. A mix-in of the controls that can show it; the colour comes
// from the editor's idle refresh.
class TarnControlHighlight
{
public:
    // The colour that draws nothing; every control starts with it.
    static constexpr VSTGUI::CColor kNoHighlight {255, 255, 255, 0};

    explicit TarnControlHighlight(const VSTGUI::CRect& rect) : highlightRect(rect) {}

    // The rectangle on which the brackets are drawn; no redraw.
    virtual void setHighlightRect(const VSTGUI::CRect& rect) { highlightRect = rect; }
    // Draws the brackets after the control's own picture; nothing with kNoHighlight.
    virtual void drawHighlight(VSTGUI::CDrawContext* context);
    // Stores a new colour; false when it equals the stored one. The caller redraws on true.
    virtual bool setHighlightColor(const VSTGUI::CColor& color);

    const VSTGUI::CColor& getHighlightColor() const { return highlightColor; }
    const VSTGUI::CRect& getHighlightRect() const { return highlightRect; }

protected:
    ~TarnControlHighlight() = default;

private:
    VSTGUI::CColor highlightColor {kNoHighlight};
    VSTGUI::CRect highlightRect;
};

} // namespace TarnLib
