#pragma once

#include "sdk/vstgui/cparamdisplay.h"

namespace VSTGUI {

// Shows a text (UTF-8) instead of the value; a text too wide for the view can be shortened at
// its head or tail.
class CTextLabel : public CParamDisplay
{
public:
    enum TextTruncateMode
    {
        kTruncateNone = 0,
        kTruncateHead,
        kTruncateTail
    };

    CTextLabel(const CRect& size, UTF8StringPtr txt = nullptr, CBitmap* background = nullptr, int32 style = 0);

    virtual void setText(const UTF8String& txt);
    virtual const UTF8String& getText() const { return text; }
    virtual void setTextTruncateMode(TextTruncateMode mode);
    TextTruncateMode getTextTruncateMode() const { return textTruncateMode; }
    // The shortened text, empty when the text fits.
    const UTF8String& getTruncatedText() const { return truncatedText; }

    void draw(CDrawContext* context) override;
    void setViewSize(const CRect& rect, bool invalidate = true) override;
    CBaseObject* newCopy() const override { return new CTextLabel(*this); }

protected:
    void calculateTruncatedText();

private:
    UTF8String text;
    UTF8String truncatedText;
    TextTruncateMode textTruncateMode {kTruncateNone};
};

} // namespace VSTGUI
