/*
 * Lets the user type into a label: keys change a separate buffer, which replaces the label's text
 * only when the edit is accepted. takeFocus fills the buffer and starts editing; return, enter or
 * losing the focus accepts it, and escape drops it, all through finishEditing.
 */
#include "sdk/vstgui/ctextedit.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/cframe.h"

namespace VSTGUI {
namespace {

// Writes the code point as one to four bytes: 0xE9 takes the second branch and becomes 0xC3 0xA9.
// Values from 0x110000 on add nothing.
void appendUtf8(UTF8String& text, uint32 code)
{
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

void eraseLastCharacter(UTF8String& text)
{
    while (!text.empty()) {
        const auto last = static_cast<unsigned char>(text.back());
        text.pop_back();
        // Bytes of the form 10xxxxxx continue a character, so popping goes on until its first byte
        // is gone.
        if ((last & 0xC0) != 0x80)
            break;
    }
}

} // namespace

CTextEdit::CTextEdit(const CRect& size, IControlListener* listener, int32 tag, UTF8StringPtr txt, CBitmap* background,
                     int32 style)
: CTextLabel(size, txt, background, style)
{
    setListener(listener);
    setTag(tag);
    setWantsFocus(true);
}

void CTextEdit::draw(CDrawContext* context)
{
    if (!editingText) {
        CTextLabel::draw(context);
        return;
    }
    drawBack(context);
    drawPlatformText(context, editedText.c_str());
    setDirty(false);
}

CMouseEventResult CTextEdit::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (CFrame* frame = getFrame(); frame && frame->getFocusView() != this)
        frame->setFocusView(this);
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

int32 CTextEdit::onKeyDown(VstKeyCode& keyCode)
{
    if (!editingText)
        return -1;
    switch (keyCode.virt) {
    case VKEY_RETURN:
    case VKEY_ENTER:
        // Set before finishing, so that it already holds when valueChanged runs.
        bWasReturnPressed = true;
        finishEditing(true);
        return 1;
    case VKEY_ESCAPE: finishEditing(false); return 1;
    case VKEY_BACK:
        eraseLastCharacter(editedText);
        invalid();
        return 1;
    case VKEY_SPACE:
        editedText += ' ';
        invalid();
        return 1;
    case 0:
        // Control characters and shortcuts are left unhandled.
        if (keyCode.character < 0x20 || (keyCode.modifier & (MODIFIER_CONTROL | MODIFIER_COMMAND)))
            return -1;
        appendUtf8(editedText, static_cast<uint32>(keyCode.character));
        invalid();
        return 1;
    default: return -1;
    }
}

void CTextEdit::takeFocus()
{
    editingText = true;
    bWasReturnPressed = false;
    editedText = getText();
    invalid();
}

void CTextEdit::looseFocus()
{
    if (editingText)
        finishEditing(true);
}

void CTextEdit::finishEditing(bool takeText)
{
    // The listener or the focus change may release this view.
    remember();
    // Cleared before the focus is given up: a looseFocus call made from there would otherwise
    // finish again and accept text that escape has dropped.
    editingText = false;
    if (CFrame* frame = getFrame(); frame && frame->getFocusView() == this)
        frame->setFocusView(nullptr);
    // Unchanged text is not reported to the listener.
    if (takeText && editedText != getText()) {
        beginEdit();
        setText(editedText);
        valueChanged();
        endEdit();
    }
    invalid();
    forget();
}

} // namespace VSTGUI
