#pragma once

#include "sdk/vstgui/coptionmenu.h"
#include "sdk/vstgui/cvstguitimer.h"

#include <string>

namespace TarnLib {

// An option menu whose current entry is a user preference: the chosen entry's title is stored
// under a value name in the process-wide preference store, and the menu polls the store once a
// second, so a choice made in one open editor reaches every other editor of the product. Exactly
// the current entry carries the check mark.
class TarnPreferenceMenu : public VSTGUI::COptionMenu
{
public:
    // Milliseconds between two polls of the store.
    static constexpr VSTGUI::uint32 kPollInterval = 1000;
    // Multiple-check style without the check bit: each selection toggles the chosen entry's mark.
    static constexpr VSTGUI::int32 kToggleCheckStyle = 1 << 10;

    // `key` is the preference's value name; polling starts at once.
    TarnPreferenceMenu(const std::string& key, VSTGUI::IControlListener* listener);
    TarnPreferenceMenu(const TarnPreferenceMenu& other);
    ~TarnPreferenceMenu() override;

    // Stops following the store; the product editor calls it when it closes.
    virtual void stopPolling();

    const std::string& getKey() const { return key; }
    bool isPolling() const { return pollTimer && pollTimer->isRunning(); }

    //---CBaseObject: the poll timer's ticks run onIdle.
    VSTGUI::CMessageResult notify(VSTGUI::CBaseObject* sender, VSTGUI::IdStringPtr message) override;
    VSTGUI::CBaseObject* newCopy() const override { return new TarnPreferenceMenu(*this); }

    //---CView: the poll. Selects the stored entry when it differs from the current one.
    void onIdle() override;

    //---COptionMenu
    // The entry chosen in the pop-up becomes current and is stored.
    void setValue(float value) override;
    // Selects, checks alone, stores the title and tells the listener; false when nested.
    bool setCurrent(VSTGUI::int32 index, bool countSeparators = true) override;

private:
    // The title of the entry that the default value names, or empty without one.
    std::string defaultTitle() const;
    // The first entry whose title equals `title` byte for byte, or -1.
    VSTGUI::int32 findEntry(const std::string& title) const;
    void rememberListener();

    VSTGUI::SharedPointer<VSTGUI::CVSTGUITimer> pollTimer;
    std::string key;
    VSTGUI::int32 reentry {0};
};

} // namespace TarnLib
