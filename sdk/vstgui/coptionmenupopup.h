#pragma once

#include "sdk/vstgui/cview.h"

#include <vector>

namespace VSTGUI {

class COptionMenu;

// The opened entries of an option menu, drawn over the whole frame as its modal view: one column
// per open menu level. A click on an entry chooses it (or opens its submenu beside it); a click
// outside every column, or escape, closes the pop-up without a choice.
class COptionMenuPopup : public CView
{
public:
    static constexpr CCoord kEntryHeight = 18.;
    static constexpr CCoord kSeparatorHeight = 8.;

    // Opens the menu's entries with the first column's top-left corner at anchor (frame
    // coordinates); the pop-up covers the frame.
    COptionMenuPopup(COptionMenu* menu, const CPoint& anchor);
    ~COptionMenuPopup() override;

    uint32 getColumnCount() const { return static_cast<uint32>(columns.size()); }
    // The rectangle of an entry of an open column in frame coordinates (empty when none).
    CRect getEntryRect(uint32 column, int32 index) const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    int32 onKeyDown(VstKeyCode& keyCode) override;
    bool attached(CView* parent) override;

private:
    struct Column
    {
        COptionMenu* menu;
        CRect rect;
    };
    struct Hit
    {
        int32 column {-1};
        int32 index {-1};
    };

    void openColumn(COptionMenu* menu, CPoint topLeft);
    Hit hitAt(const CPoint& where) const;
    // Opens the submenu of a hovered or clicked entry (closing deeper columns).
    void showSubmenuOf(const Hit& hit);
    void drawColumn(CDrawContext* context, const Column& column, int32 columnIndex) const;
    void finish(COptionMenu* chosenMenu, int32 index);

    COptionMenu* root;
    CPoint anchor;
    std::vector<Column> columns;
    Hit hover;
};

} // namespace VSTGUI
