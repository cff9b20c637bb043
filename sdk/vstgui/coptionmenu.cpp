/*
 * Keeps a list of menu entries together with the index of the current one, and runs the pop-up
 * that chooses among them. A click calls popup, which tries the platform's menu first and falls
 * back to a modal view in the frame; popupClosed then passes the choice to the menu that owns the
 * entry. The value is the entry's full index, separators included, so edits to the list also
 * adjust the range and the current index.
 */
#include "sdk/vstgui/coptionmenu.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"
#include "sdk/vstgui/coptionmenupopup.h"

namespace VSTGUI {

COptionMenu::COptionMenu() : COptionMenu(CRect(), nullptr, -1) {}

COptionMenu::COptionMenu(const CRect& size, IControlListener* listener, int32 tag, CBitmap* background,
                         CBitmap* bgWhenClick, int32 style)
: CParamDisplay(size, background, style), bgWhenClick(bgWhenClick)
{
    // The base constructor used here takes neither listener nor tag, so both are set afterwards.
    setListener(listener);
    setTag(tag);
    updateRange();
}

COptionMenu::COptionMenu(const COptionMenu& other)
: CParamDisplay(other), currentIndex(other.currentIndex), bgWhenClick(other.bgWhenClick)
{
    // Each item is copied, so titles and check marks become independent, though submenus stay
    // shared. The pop-up state and last choice start afresh.
    for (const auto& item : other.items)
        items.push_back(owned(new CMenuItem(*item)));
}

void COptionMenu::updateRange()
{
    setMin(0.f);
    // Three entries give a range of 0 to 2; an empty menu has 0 to 0.
    setMax(items.empty() ? 0.f : static_cast<float>(items.size() - 1));
}

CMenuItem* COptionMenu::addEntry(CMenuItem* item, int32 index)
{
    if (!item)
        return nullptr;
    // Any index outside the list, not just -1, appends.
    if (index < 0 || index > getNbEntries())
        items.push_back(owned(item));
    else
        items.insert(items.begin() + index, owned(item));
    // Keeps the same entry current: with entry 2 current, inserting at 1 moves it to 3. Without a
    // current entry, -1 stays as it is.
    if (index >= 0 && index <= currentIndex)
        ++currentIndex;
    updateRange();
    return item;
}

CMenuItem* COptionMenu::addEntry(const UTF8String& title, int32 index, int32 itemFlags)
{
    // The given flags are dropped for a separator.
    if (title == "-")
        return addSeparator(index);
    return addEntry(new CMenuItem(title, itemFlags), index);
}

CMenuItem* COptionMenu::addEntry(COptionMenu* submenu, const UTF8String& title)
{
    return addEntry(new CMenuItem(title, submenu));
}

CMenuItem* COptionMenu::addSeparator(int32 index)
{
    return addEntry(new CMenuItem("", CMenuItem::kSeparator), index);
}

bool COptionMenu::removeEntry(int32 index)
{
    if (index < 0 || index >= getNbEntries())
        return false;
    items.erase(items.begin() + index);
    // Removing the current entry leaves none current; removing one before it moves the index down,
    // for example from 3 to 2.
    if (currentIndex == index)
        currentIndex = -1;
    else if (currentIndex > index)
        --currentIndex;
    updateRange();
    return true;
}

bool COptionMenu::removeAllEntry()
{
    items.clear();
    currentIndex = -1;
    updateRange();
    return true;
}

CMenuItem* COptionMenu::getEntry(int32 index) const
{
    return index >= 0 && index < getNbEntries() ? items[static_cast<size_t>(index)].get() : nullptr;
}

void COptionMenu::selectEntry(int32 index)
{
    // The index must already be valid, as the list is accessed unchecked below; both callers test
    // it first.
    currentIndex = index;
    if (togglesChecks())
        items[static_cast<size_t>(index)]->setChecked(!items[static_cast<size_t>(index)]->isChecked());
    setDirty();
}

bool COptionMenu::setCurrent(int32 index, bool countSeparators)
{
    int32 full = index;
    if (!countSeparators) {
        full = -1;
        // Translates an index without separators to a full one: in A, separator, B, index 1
        // becomes 2. If nothing matches, full stays -1 and getEntry returns null.
        for (int32 i = 0, visible = 0; i < getNbEntries(); ++i) {
            if (items[static_cast<size_t>(i)]->isSeparator())
                continue;
            if (visible++ == index) {
                full = i;
                break;
            }
        }
    }
    CMenuItem* item = getEntry(full);
    if (!item || item->isSeparator())
        return false;
    selectEntry(full);
    // Written directly because setValue would call selectEntry again and toggle a multiple-check
    // mark back. The listener is not notified here.
    value = static_cast<float>(full);
    return true;
}

int32 COptionMenu::getCurrentIndex(bool countSeparators) const
{
    if (countSeparators || currentIndex < 0)
        return currentIndex;
    int32 visible = 0;
    // The reverse of the translation in setCurrent: with B current in A, separator, B, one visible
    // entry precedes it, so the result is 1.
    for (int32 i = 0; i < currentIndex; ++i) {
        if (!items[static_cast<size_t>(i)]->isSeparator())
            ++visible;
    }
    return visible;
}

bool COptionMenu::checkEntry(int32 index, bool state)
{
    CMenuItem* item = getEntry(index);
    if (!item || item->isSeparator())
        return false;
    item->setChecked(state);
    return true;
}

bool COptionMenu::checkEntryAlone(int32 index)
{
    // Checked before the loop, so that a bad index leaves the existing marks alone.
    if (!getEntry(index))
        return false;
    for (int32 i = 0; i < getNbEntries(); ++i)
        items[static_cast<size_t>(i)]->setChecked(i == index);
    return true;
}

bool COptionMenu::isCheckEntry(int32 index) const
{
    CMenuItem* item = getEntry(index);
    return item && item->isChecked();
}

void COptionMenu::setValue(float val)
{
    // Truncates, so 1.9 selects entry 1. An index out of range changes nothing.
    const auto index = static_cast<int32>(val);
    if (index < 0 || index >= getNbEntries())
        return;
    selectEntry(index);
    CParamDisplay::setValue(val);
    invalid();
}

bool COptionMenu::popup()
{
    CFrame* frame = getFrame();
    if (!frame || frame->getModalView() || items.empty())
        return false;
    CPoint anchor(size.left, size.bottom);
    localToFrame(anchor);
    CPoint windowPoint = anchor;
    IPlatformFrame* platformFrame = frame->getPlatformFrame();
    // When the platform takes the menu, inPopup is not set here; it marks only the modal view
    // opened below.
    if (platformFrame && platformFrame->popupMenu(this, frame->toParent(windowPoint)))
        return true;
    auto popupView = owned(new COptionMenuPopup(this, anchor));
    if (!frame->setModalView(popupView))
        return false;
    inPopup = true;
    invalid();
    return true;
}

void COptionMenu::popupClosed(COptionMenu* chosenMenu, int32 index)
{
    // The listener may release this menu while handling the choice; the extra reference keeps it
    // alive until the matching forget.
    remember();
    inPopup = false;
    invalid();
    if (chosenMenu) {
        lastMenu = chosenMenu;
        lastResult = index;
        // The gesture and notification belong to chosenMenu, which may be a submenu with its own
        // listener. A null menu skips this and leaves the last result unchanged.
        chosenMenu->beginEdit();
        chosenMenu->setValue(static_cast<float>(index));
        chosenMenu->valueChanged();
        chosenMenu->endEdit();
    }
    forget();
}

COptionMenu* COptionMenu::getLastItemMenu(int32& index) const
{
    index = lastResult;
    return lastMenu;
}

void COptionMenu::draw(CDrawContext* context)
{
    // Without a click bitmap, the normal background stays while the pop-up is open.
    CBitmap* shown = inPopup && bgWhenClick ? bgWhenClick.get() : getDrawBackground();
    drawBack(context, shown);
    if (CMenuItem* item = getCurrent())
        drawPlatformText(context, item->getTitle().c_str());
    setDirty(false);
}

CMouseEventResult COptionMenu::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!(buttons & (kLButton | kRButton | kApple)))
        return kMouseEventNotHandled;
    // The result is ignored, so the click is consumed even if no menu could open.
    popup();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

} // namespace VSTGUI
