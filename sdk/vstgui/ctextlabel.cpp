/*
 * Draws a text in place of a value and keeps a second, shortened string for a text wider than the
 * view. Changing the text, the truncate mode or the view size recomputes that string at once, so
 * drawing only has to pick one of the two.
 */
#include "sdk/vstgui/ctextlabel.h"

#include "sdk/vstgui/cdrawcontext.h"
#include "sdk/vstgui/platform/platformtext.h"

namespace VSTGUI {
namespace {

constexpr const char* kEllipsis = "..";

// Removes one UTF-8 character from the front or the back.
void dropCharacter(UTF8String& text, bool fromHead)
{
    if (text.empty())
        return;
    if (fromHead) {
        size_t length = 1;
        // Continuation bytes in UTF-8 look like 10xxxxxx, so a character of several bytes goes as
        // a whole: for C3 A9 the second byte gives A9 & C0 = 80 and length becomes 2.
        while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            ++length;
        text.erase(0, length);
        return;
    }
    size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80)
        --start;
    text.erase(start);
}

} // namespace

CTextLabel::CTextLabel(const CRect& size, UTF8StringPtr txt, CBitmap* background, int32 style)
: CParamDisplay(size, background, style), text(txt ? txt : "")
{}

void CTextLabel::setText(const UTF8String& txt)
{
    if (text == txt)
        return;
    text = txt;
    calculateTruncatedText();
    setDirty();
}

void CTextLabel::setTextTruncateMode(TextTruncateMode mode)
{
    if (textTruncateMode == mode)
        return;
    textTruncateMode = mode;
    calculateTruncatedText();
    setDirty();
}

void CTextLabel::setViewSize(const CRect& rect, bool invalidate)
{
    CParamDisplay::setViewSize(rect, invalidate);
    calculateTruncatedText();
}

void CTextLabel::calculateTruncatedText()
{
    truncatedText.clear();
    if (textTruncateMode == kTruncateNone || !getFont())
        return;
    // The inset counts on both sides: a width of 100 with an inset of 5 leaves 90.
    const CCoord available = getWidth() - 2. * getTextInset().x;
    if (measurePlatformText(*getFont(), text.c_str()).width <= available)
        return;
    const bool fromHead = textTruncateMode == kTruncateHead;
    UTF8String kept = text;
    auto shown = [&] { return fromHead ? kEllipsis + kept : kept + kEllipsis; };
    // The ellipsis is measured along with the text. The loop ends at the latest when nothing is
    // kept, which leaves the bare ellipsis even if that is still too wide.
    while (!kept.empty() && measurePlatformText(*getFont(), shown().c_str()).width > available)
        dropCharacter(kept, fromHead);
    truncatedText = shown();
}

void CTextLabel::draw(CDrawContext* context)
{
    drawBack(context);
    drawPlatformText(context, truncatedText.empty() ? text.c_str() : truncatedText.c_str());
    setDirty(false);
}

} // namespace VSTGUI
