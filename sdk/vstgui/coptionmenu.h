#pragma once

#include "sdk/vstgui/cmenuitem.h"
#include "sdk/vstgui/cparamdisplay.h"

#include <vector>

namespace VSTGUI {

// A menu behind a control that shows the title of its current entry (or its bitmaps). A click
// pops the entries up over the frame; choosing one makes it the current entry of the menu it
// belongs to (a submenu's own listener hears a choice in a submenu).
class COptionMenu : public CParamDisplay
{
public:
    // Style bits, beside those of CParamDisplay.
    enum Style
    {
        // The current entry shows a check mark in the pop-up.
        kCheckStyle = 1 << 11,
        kPopupStyle = 1 << 12,
        // Entries keep their own check marks; each selection toggles the chosen entry's mark.
        kMultipleCheckStyle = kCheckStyle | (1 << 10)
    };

    COptionMenu();
    COptionMenu(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background = nullptr,
                CBitmap* bgWhenClick = nullptr, int32 style = 0);
    COptionMenu(const COptionMenu& other);

    // Adds an entry at index (the end when -1), taking over the caller's reference.
    CMenuItem* addEntry(CMenuItem* item, int32 index = -1);
    // Adds an entry; the title "-" adds a separator.
    CMenuItem* addEntry(const UTF8String& title, int32 index = -1, int32 itemFlags = CMenuItem::kNoFlags);
    CMenuItem* addEntry(COptionMenu* submenu, const UTF8String& title);
    CMenuItem* addSeparator(int32 index = -1);
    bool removeEntry(int32 index);
    bool removeAllEntry();
    // The entry at index, separators counted.
    CMenuItem* getEntry(int32 index) const;
    int32 getNbEntries() const { return static_cast<int32>(items.size()); }
    const std::vector<SharedPointer<CMenuItem>>& getItems() const { return items; }

    // Makes an entry current; with countSeparators false the index skips separators. False for
    // an index that names no entry or a separator.
    virtual bool setCurrent(int32 index, bool countSeparators = true);
    CMenuItem* getCurrent() const { return getEntry(currentIndex); }
    int32 getCurrentIndex(bool countSeparators = false) const;
    bool checkEntry(int32 index, bool state);
    // Checks the entry at index and unchecks all others.
    bool checkEntryAlone(int32 index);
    bool isCheckEntry(int32 index) const;

    // Opens the pop-up below the control; false without a frame or while another pop-up is open.
    virtual bool popup();
    bool isPopupOpen() const { return inPopup; }
    // The menu and index of the last choice made in the pop-up.
    COptionMenu* getLastItemMenu(int32& index) const;
    // Called by the pop-up when it closes, with the menu and index chosen (null: none).
    void popupClosed(COptionMenu* chosenMenu, int32 index);

    CBitmap* getBackgroundWhenClick() const { return bgWhenClick; }

    // An entry index as value: makes that entry current.
    void setValue(float val) override;
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CBaseObject* newCopy() const override { return new COptionMenu(*this); }

private:
    bool togglesChecks() const { return (getStyle() & (kMultipleCheckStyle & ~kCheckStyle)) != 0; }
    void selectEntry(int32 index);
    void updateRange();

    std::vector<SharedPointer<CMenuItem>> items;
    int32 currentIndex {-1};
    SharedPointer<CBitmap> bgWhenClick;
    bool inPopup {false};
    COptionMenu* lastMenu {nullptr};
    int32 lastResult {-1};
};

} // namespace VSTGUI
