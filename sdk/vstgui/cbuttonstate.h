/*
 * Keeps the state of a mouse event in one integer and answers questions about it by masking bits.
 * It converts to and from int32 implicitly, so plain bit masks can be used in its place.
 */
#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

// The mouse buttons, modifier keys and double-click flag of one mouse event (CButton bits).
class CButtonState
{
public:
    CButtonState(int32 state = 0) : state(state) {}

    int32 getButtonState() const { return state & (kLButton | kMButton | kRButton | kButton4 | kButton5); }
    int32 getModifierState() const { return state & (kShift | kControl | kAlt | kApple); }
    // Other buttons may be down too: with left and right held, both this and isRightButton() are
    // true.
    bool isLeftButton() const { return (state & kLButton) != 0; }
    bool isRightButton() const { return (state & kRButton) != 0; }
    bool isDoubleClick() const { return (state & kDoubleClick) != 0; }

    int32 operator&(int32 mask) const { return state & mask; }
    CButtonState& operator|=(int32 bits)
    {
        state |= bits;
        return *this;
    }
    bool operator==(const CButtonState& other) const { return state == other.state; }
    bool operator!=(const CButtonState& other) const { return state != other.state; }
    operator int32() const { return state; }

private:
    int32 state;
};

} // namespace VSTGUI
