#pragma once

#include "sdk/vstgui/cbuttonstate.h"

namespace VSTGUI {

// Receives the value changes and edit gestures of controls.
class IControlListener
{
public:
    virtual ~IControlListener() = default;

    virtual void valueChanged(CControl* control) = 0;
    // A click with modifiers; answering non-zero stops the control's own handling.
    virtual int32 controlModifierClicked(CControl* /*control*/, CButtonState /*button*/) { return 0; }
    virtual void controlBeginEdit(CControl* /*control*/) {}
    virtual void controlEndEdit(CControl* /*control*/) {}
};

} // namespace VSTGUI
