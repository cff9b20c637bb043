#pragma once

#include "sdk/vstgui/ctextedit.h"

namespace TarnLib {

// The box that shows a parameter's value text with units while its control is edited. The editor
// binds it by tag, fills it and shows it when an edit begins; asked to hide when the edit ends,
// it stays up for its hide delay, and a new edit within that time keeps it up. It never takes
// clicks or keyboard focus.
class TarnCallout : public VSTGUI::CTextEdit
{
public:
    // Milliseconds the box stays after a hide request, unless changed.
    static constexpr VSTGUI::uint32 kDefaultHideDelay = 400;

    // `prefix` (may be null) is drawn before the value text, separated by one blank.
    TarnCallout(const VSTGUI::CRect& size, VSTGUI::int32 tag, VSTGUI::UTF8StringPtr prefix = nullptr);
    ~TarnCallout() override = default;

    // Milliseconds between a hide request and the hiding.
    virtual void setHideDelay(VSTGUI::uint32 milliseconds) { hideDelay = milliseconds; }
    VSTGUI::uint32 getHideDelay() const { return hideDelay; }
    const VSTGUI::UTF8String& getPrefix() const { return prefix; }
    // True while a hide request waits for its delay.
    bool isHidePending() const { return hideTick != 0; }

    //---CView
    void draw(VSTGUI::CDrawContext* context) override;
    // True shows the box at once and cancels a pending hide; false requests the delayed hide.
    void setVisible(bool state) override;
    // The mouse stays disabled whatever is asked.
    void setMouseEnabled(bool state) override;
    // Hides the box once the hide delay after a request has passed.
    void onIdle() override;
    VSTGUI::CBaseObject* newCopy() const override { return new TarnCallout(*this); }

private:
    void drawBackground(VSTGUI::CDrawContext* context);
    // The prefix, a blank and the shown text (the shortened text when there is one).
    VSTGUI::UTF8String shownText() const;

    VSTGUI::UTF8String prefix;
    VSTGUI::uint32 hideTick {0};
    VSTGUI::uint32 hideDelay {kDefaultHideDelay};
};

} // namespace TarnLib
