/*
 * Lays out, draws and hit-tests the open levels of an option menu as a stack of columns, then
 * reports the outcome to the root menu. Attaching sizes the view to the frame and opens the first
 * column; mouse moves and clicks go through hitAt to showSubmenuOf, which cuts the stack back and
 * pushes the submenu's column. Drawing and hit testing both take entry positions from
 * getEntryRect, so the painted and the clickable areas agree. A choice, a click outside and escape
 * all end in finish.
 */
#include "sdk/vstgui/coptionmenupopup.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/platform/platformtext.h"

#include <algorithm>

namespace VSTGUI {
namespace {

constexpr CCoord kTextInset = 6.;
// Room between the inset and the text for the check mark, which is 9 units wide.
constexpr CCoord kCheckWidth = 16.;
constexpr CCoord kArrowWidth = 14.;
constexpr CCoord kMinimumWidth = 80.;
constexpr CColor kPopupBackColor {245, 245, 245, 255};
constexpr CColor kPopupFrameColor {120, 120, 120, 255};
constexpr CColor kHoverColor {60, 120, 215, 255};
constexpr CColor kTextColor {20, 20, 20, 255};
constexpr CColor kDisabledTextColor {150, 150, 150, 255};

CCoord entryHeight(const CMenuItem& item)
{
    return item.isSeparator() ? COptionMenuPopup::kSeparatorHeight : COptionMenuPopup::kEntryHeight;
}

// Decides both the hover highlight and whether a click may choose the entry.
bool selectable(const CMenuItem& item)
{
    return !item.isSeparator() && !item.isTitle() && item.isEnabled();
}

} // namespace

COptionMenuPopup::COptionMenuPopup(COptionMenu* menu, const CPoint& anchor) : CView(CRect()), root(menu), anchor(anchor)
{
    // Held until the destructor, so that finish can still reach the root menu however long the
    // pop-up lives.
    root->remember();
}

COptionMenuPopup::~COptionMenuPopup()
{
    root->forget();
}

bool COptionMenuPopup::attached(CView* parent)
{
    if (!CView::attached(parent))
        return false;
    // The pop-up takes the whole frame, so that every click reaches it.
    if (auto* frame = getFrame())
        size = mouseableArea = frame->getLocalBounds();
    // The size must be set by now, because openColumn clamps against it. Columns left from an
    // earlier attach are kept.
    if (columns.empty())
        openColumn(root, anchor);
    return true;
}

// Makes the column as wide as its widest title needs and as high as its entries together, then
// pushes it as the deepest level. Three plain entries and a separator give 2 + 3 * 18 + 8 = 64.
void COptionMenuPopup::openColumn(COptionMenu* menu, CPoint topLeft)
{
    CCoord width = kMinimumWidth;
    // One unit above and one below the entries; getEntryRect starts one unit down to match.
    CCoord height = 2.;
    for (const auto& item : menu->getItems()) {
        const CCoord textWidth = measurePlatformText(*kSystemFont, item->getTitle().c_str()).width;
        width = std::max(width, textWidth + kCheckWidth + kArrowWidth + 2. * kTextInset);
        height += entryHeight(*item);
    }
    // Keep the column inside the frame where it fits.
    topLeft.x = std::max(size.left, std::min(topLeft.x, size.right - width));
    // The outer max wins when the column is too tall: in a frame from 0 to 300, a height of 400
    // gives min = -100 and then top = 0, so the first entries stay visible.
    topLeft.y = std::max(size.top, std::min(topLeft.y, size.bottom - height));
    columns.push_back({menu, CRect(topLeft, CPoint(width, height))});
    invalid();
}

// Adds up the heights of the entries before the index, as separators are lower than the rest. In a
// column with top 100, a plain entry and a separator put index 2 at 101 + 18 + 8 = 127.
CRect COptionMenuPopup::getEntryRect(uint32 column, int32 index) const
{
    if (column >= columns.size())
        return {};
    const Column& c = columns[column];
    CCoord top = c.rect.top + 1.;
    for (int32 i = 0; i < c.menu->getNbEntries(); ++i) {
        const CCoord height = entryHeight(*c.menu->getEntry(i));
        if (i == index)
            return CRect(c.rect.left + 1., top, c.rect.right - 1., top + height);
        top += height;
    }
    return {};
}

COptionMenuPopup::Hit COptionMenuPopup::hitAt(const CPoint& where) const
{
    // Deepest column first: it is drawn last and may cover its parents.
    for (auto column = static_cast<int32>(columns.size()); column-- > 0;) {
        if (!columns[static_cast<size_t>(column)].rect.pointInside(where))
            continue;
        for (int32 i = 0; i < columns[static_cast<size_t>(column)].menu->getNbEntries(); ++i) {
            if (getEntryRect(static_cast<uint32>(column), i).pointInside(where))
                return {column, i};
        }
        // On the column's border but on no entry. The column is still reported, so a click here
        // does not close the pop-up.
        return {column, -1};
    }
    return {};
}

void COptionMenuPopup::showSubmenuOf(const Hit& hit)
{
    if (hit.column < 0 || hit.index < 0)
        return;
    CMenuItem* item = columns[static_cast<size_t>(hit.column)].menu->getEntry(hit.index);
    // A disabled entry counts as having no submenu, so hovering it closes the deeper columns.
    COptionMenu* submenu = item && item->isEnabled() ? item->getSubmenu() : nullptr;
    const auto next = static_cast<size_t>(hit.column) + 1;
    // This submenu is already open beside the entry; rebuilding it would also close the levels
    // below it.
    if (next < columns.size() && columns[next].menu == submenu)
        return;
    // Keeps the hit column and its parents and drops all deeper ones.
    columns.resize(next);
    invalid();
    if (submenu && submenu->getNbEntries() > 0) {
        const CRect entry = getEntryRect(static_cast<uint32>(hit.column), hit.index);
        // One unit to the left lets the two borders overlap; one unit up lines the submenu's first
        // entry up with its parent entry, unless clamping moves the column.
        openColumn(submenu, CPoint(columns[next - 1].rect.right - 1., entry.top - 1.));
    }
}

CMouseEventResult COptionMenuPopup::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    // finish takes the view off the frame, which may release the last other reference; this one
    // keeps the object alive until the method is done.
    remember();
    const Hit hit = hitAt(where);
    if (hit.column < 0) {
        finish(nullptr, -1);
    } else if (hit.index >= 0 && (buttons & (kLButton | kRButton))) {
        COptionMenu* menu = columns[static_cast<size_t>(hit.column)].menu;
        CMenuItem* item = menu->getEntry(hit.index);
        // An entry with a submenu is not itself chosen.
        if (item->getSubmenu())
            showSubmenuOf(hit);
        else if (selectable(*item))
            finish(menu, hit.index);
    }
    forget();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

CMouseEventResult COptionMenuPopup::onMouseMoved(CPoint& where, const CButtonState&)
{
    const Hit hit = hitAt(where);
    // Moves within one entry change nothing, so they cause no repaint.
    if (hit.column != hover.column || hit.index != hover.index) {
        hover = hit;
        showSubmenuOf(hit);
        invalid();
    }
    return kMouseEventHandled;
}

int32 COptionMenuPopup::onKeyDown(VstKeyCode& keyCode)
{
    if (keyCode.virt != VKEY_ESCAPE)
        return -1;
    remember();
    finish(nullptr, -1);
    forget();
    return 1;
}

// A null menu with index -1 means no choice. Callers must hold a reference, since root is read
// after the frame has let go of the view.
void COptionMenuPopup::finish(COptionMenu* chosenMenu, int32 index)
{
    if (CFrame* frame = getFrame())
        frame->setModalView(nullptr);
    root->popupClosed(chosenMenu, index);
}

void COptionMenuPopup::draw(CDrawContext* context)
{
    for (size_t i = 0; i < columns.size(); ++i)
        drawColumn(context, columns[i], static_cast<int32>(i));
    setDirty(false);
}

void COptionMenuPopup::drawColumn(CDrawContext* context, const Column& column, int32 columnIndex) const
{
    context->setDrawMode(kAliasing);
    context->setFillColor(kPopupBackColor);
    context->setFrameColor(kPopupFrameColor);
    context->setLineWidth(1.);
    context->drawRect(column.rect, kDrawFilledAndStroked);
    context->setFont(kSystemFont);
    const bool checkCurrent = (column.menu->getStyle() & COptionMenu::kCheckStyle) != 0;
    for (int32 i = 0; i < column.menu->getNbEntries(); ++i) {
        const CMenuItem& item = *column.menu->getEntry(i);
        const CRect entry = getEntryRect(static_cast<uint32>(columnIndex), i);
        if (item.isSeparator()) {
            // Set again because the entries drawn before leave their own draw mode and frame
            // colour behind.
            context->setDrawMode(kAliasing);
            context->setFrameColor(kPopupFrameColor);
            const CCoord y = entry.top + entry.getHeight() * 0.5;
            context->drawLine(CPoint(entry.left + 2., y), CPoint(entry.right - 2., y));
            continue;
        }
        const bool hovered = hover.column == columnIndex && hover.index == i && selectable(item);
        if (hovered) {
            context->setFillColor(kHoverColor);
            context->drawRect(entry, kDrawFilled);
        }
        const CColor textColor = hovered ? kWhiteCColor : item.isEnabled() ? kTextColor : kDisabledTextColor;
        context->setFontColor(textColor);
        // The check mark is stroked with the frame colour, so it has to follow the text colour.
        context->setFrameColor(textColor);
        if (item.isChecked() || (checkCurrent && column.menu->getCurrentIndex(true) == i)) {
            // A check mark in the left margin.
            const CCoord x = entry.left + kTextInset, y = entry.top + entry.getHeight() * 0.5;
            context->setDrawMode(kAntiAliasing | kNonIntegralMode);
            context->setLineWidth(1.5);
            // For an entry at left 1 and top 1 with height 18, the points are (7, 10), (10, 13.5)
            // and (16, 6), clear of the text, which starts at 23.
            context->drawPolygon({CPoint(x, y), CPoint(x + 3., y + 3.5), CPoint(x + 9., y - 4.)});
        }
        CRect textRect = entry;
        textRect.left += kTextInset + kCheckWidth;
        context->setDrawMode(kAntiAliasing);
        context->drawString(item.getTitle().c_str(), textRect, kLeftText);
        if (item.getSubmenu()) {
            const CCoord x = entry.right - kTextInset, y = entry.top + entry.getHeight() * 0.5;
            context->setFillColor(textColor);
            context->drawPolygon({CPoint(x - 5., y - 4.), CPoint(x, y), CPoint(x - 5., y + 4.)}, kDrawFilled);
        }
    }
}

} // namespace VSTGUI
