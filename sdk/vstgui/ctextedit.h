#pragma once

#include "sdk/vstgui/ctextlabel.h"

namespace VSTGUI {

// A text label the user can type into: a click gives it the keyboard focus, typed characters
// and backspace edit a copy of the text, return (or losing the focus) takes the edited text
// (setText, valueChanged, within one edit gesture) and escape leaves it unchanged.
class CTextEdit : public CTextLabel
{
public:
    CTextEdit(const CRect& size, IControlListener* listener, int32 tag, UTF8StringPtr txt = nullptr,
              CBitmap* background = nullptr, int32 style = 0);

    // True when the last entry ended with return.
    bool bWasReturnPressed {false};
    bool isEditingText() const { return editingText; }
    // The text as typed so far while editing.
    const UTF8String& getEditedText() const { return editedText; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    int32 onKeyDown(VstKeyCode& keyCode) override;
    void takeFocus() override;
    void looseFocus() override;
    CBaseObject* newCopy() const override { return new CTextEdit(*this); }

private:
    void finishEditing(bool takeText);

    UTF8String editedText;
    bool editingText {false};
};

} // namespace VSTGUI
