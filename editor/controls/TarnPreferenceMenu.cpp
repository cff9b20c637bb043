/*
 * Keeps a menu's current entry and a stored preference in step in both directions. A choice passes
 * through setValue to setCurrent, which marks the entry, stores its title and calls the listener.
 * In the other direction the timer's tick reaches onIdle through notify, and a differing stored
 * title is selected through the same setCurrent.
 */
#include "editor/controls/TarnPreferenceMenu.h"

#include "core/platform/IPreference.h"

namespace TarnLib {

using namespace VSTGUI;

TarnPreferenceMenu::TarnPreferenceMenu(const std::string& key, IControlListener* listener)
: COptionMenu(), pollTimer(makeOwned<CVSTGUITimer>(this, kPollInterval, true)), key(key)
{
    setListener(listener);
    setStyle(kToggleCheckStyle);
    rememberListener();
}

// The copy polls on a timer of its own: a timer shared with the original would keep notifying
// the original after it is gone.
TarnPreferenceMenu::TarnPreferenceMenu(const TarnPreferenceMenu& other)
: COptionMenu(other), pollTimer(makeOwned<CVSTGUITimer>(this, kPollInterval, other.isPolling())), key(other.key),
  reentry(other.reentry)
{
    rememberListener();
}

TarnPreferenceMenu::~TarnPreferenceMenu()
{
    // This matches the reference taken at construction, so the listener has to stay the same
    // object for the menu's whole life.
    if (auto* object = dynamic_cast<CBaseObject*>(getListener()))
        object->forget();
    stopPolling();
}

void TarnPreferenceMenu::rememberListener()
{
    // A listener that is not a CBaseObject has no reference count; it is left alone and must
    // outlive the menu.
    if (auto* object = dynamic_cast<CBaseObject*>(getListener()))
        object->remember();
}

void TarnPreferenceMenu::stopPolling()
{
    if (pollTimer)
        pollTimer->stop();
}

CMessageResult TarnPreferenceMenu::notify(CBaseObject* sender, IdStringPtr)
{
    if (sender != pollTimer.get())
        return kMessageUnknown;
    onIdle();
    return kMessageNotified;
}

void TarnPreferenceMenu::setValue(float value)
{
    COptionMenu::setValue(value);
    setCurrent(static_cast<int32>(value), true);
}

bool TarnPreferenceMenu::setCurrent(int32 index, bool countSeparators)
{
    bool result = false;
    // The counter lets only the outermost call act. If the listener sets the menu again from
    // within valueChanged, that nested call returns false and stores nothing.
    if (++reentry == 1) {
        result = COptionMenu::setCurrent(index, countSeparators);
        // An index that names no entry leaves no title to store or report.
        if (result) {
            // The index is read back with separators counted, because getEntry counts them too,
            // whatever countSeparators was.
            const int32 entry = getCurrentIndex(true);
            checkEntryAlone(entry);
            // Storing comes before the report, so a listener that reads the preference finds the
            // new title.
            getDefaultPreference()->setValue(key, getEntry(entry)->getTitle());
            valueChanged();
        }
    }
    --reentry;
    return result;
}

void TarnPreferenceMenu::onIdle()
{
    const std::string fallback = defaultTitle();
    if (fallback.empty())
        return;
    // A stored title that matches no entry gives -1 and leaves the selection as it is.
    const int32 found = findEntry(getDefaultPreference()->getValue(key, fallback));
    if (found >= 0 && found != getCurrentIndex())
        setCurrent(found, true);
}

std::string TarnPreferenceMenu::defaultTitle() const
{
    // The default value serves as an entry index: 2 names the third entry.
    const CMenuItem* entry = getEntry(static_cast<int32>(getDefaultValue()));
    return entry ? entry->getTitle() : std::string();
}

int32 TarnPreferenceMenu::findEntry(const std::string& title) const
{
    for (int32 i = 0; i < getNbEntries(); ++i) {
        if (getEntry(i)->getTitle() == title)
            return i;
    }
    return -1;
}

} // namespace TarnLib
