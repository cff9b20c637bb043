/*
 * Turns a control's value into text and paints it over a bitmap or a filled shape with an optional
 * frame or bevel. The setters store one property of the look each and mark the view dirty, so that
 * a change shows at the next draw. draw paints the background first and the text on top;
 * subclasses can replace either step, and the style bits switch parts of them off.
 */
#include "sdk/vstgui/cparamdisplay.h"

#include "sdk/vstgui/cdrawcontext.h"

#include <cstdio>

namespace VSTGUI {

CParamDisplay::CParamDisplay(const CRect& size, CBitmap* background, int32 style)
: CControl(size, nullptr, -1, background), font(kNormalFont), style(style)
{}

// Fields are copied by hand, so a new one must be added here or newCopy loses it. The font object
// is shared with the original, not duplicated.
CParamDisplay::CParamDisplay(const CParamDisplay& other)
: CControl(other), font(other.font), fontColor(other.fontColor), backColor(other.backColor),
  frameColor(other.frameColor), shadowColor(other.shadowColor), horiTxtAlign(other.horiTxtAlign), style(other.style),
  textInset(other.textInset), roundRectRadius(other.roundRectRadius), frameWidth(other.frameWidth),
  antialias(other.antialias), valuePrecision(other.valuePrecision), valueToString(other.valueToString)
{}

void CParamDisplay::setFont(CFontRef newFont)
{
    // Null keeps the current font.
    if (!newFont)
        return;
    font = newFont;
    drawStyleChanged();
}

void CParamDisplay::setFontColor(const CColor& color)
{
    fontColor = color;
    drawStyleChanged();
}

void CParamDisplay::setBackColor(const CColor& color)
{
    backColor = color;
    drawStyleChanged();
}

void CParamDisplay::setFrameColor(const CColor& color)
{
    frameColor = color;
    drawStyleChanged();
}

void CParamDisplay::setShadowColor(const CColor& color)
{
    shadowColor = color;
    drawStyleChanged();
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign align)
{
    horiTxtAlign = align;
    drawStyleChanged();
}

void CParamDisplay::setStyle(int32 newStyle)
{
    style = newStyle;
    drawStyleChanged();
}

void CParamDisplay::setTextInset(const CPoint& inset)
{
    textInset = inset;
    drawStyleChanged();
}

void CParamDisplay::setRoundRectRadius(const CCoord& radius)
{
    roundRectRadius = radius;
    drawStyleChanged();
}

void CParamDisplay::setFrameWidth(const CCoord& width)
{
    frameWidth = width;
    drawStyleChanged();
}

void CParamDisplay::setAntialias(bool state)
{
    antialias = state;
    drawStyleChanged();
}

void CParamDisplay::setPrecision(uint8 precision)
{
    valuePrecision = precision;
    drawStyleChanged();
}

void CParamDisplay::setValueToStringFunction(const ValueToStringFunction& function)
{
    valueToString = function;
    drawStyleChanged();
}

UTF8String CParamDisplay::valueText() const
{
    char text[256] = {};
    // The function may return false to decline, and the number is then written instead: 0.5 with
    // precision 2 becomes "0.50". Text too long for the buffer is cut by snprintf.
    if (!valueToString || !valueToString(value, text, const_cast<CParamDisplay*>(this)))
        std::snprintf(text, sizeof(text), "%.*f", static_cast<int>(valuePrecision), static_cast<double>(value));
    return text;
}

void CParamDisplay::draw(CDrawContext* context)
{
    if (!(style & kNoDrawStyle)) {
        drawBack(context);
        drawPlatformText(context, valueText().c_str());
    }
    // Cleared even when the style suppresses all painting, as there is nothing left to draw.
    setDirty(false);
}

void CParamDisplay::drawBack(CDrawContext* context, CBitmap* newBack)
{
    // A bitmap passed in wins over the view's own; with either, colour, frame and bevel are all
    // skipped.
    if (CBitmap* bitmap = newBack ? newBack : getDrawBackground()) {
        bitmap->draw(context, size);
        return;
    }
    if (getTransparency())
        return;
    const CCoord lineWidth = frameWidth < 0 ? context->getHairlineSize() : frameWidth;
    // The 3D edges take the place of the frame line.
    const bool framed = !(style & (k3DIn | k3DOut | kNoFrame));
    // A stroke is centred on its path, so the path moves in by half the line width to stay within
    // the view. With width 1 on a view from 0 to 100 it runs from 0.5 to 99.5.
    CRect area = size;
    if (framed)
        area.inset(lineWidth * 0.5, lineWidth * 0.5);
    // The round path arrives complete, while the plain one is empty until the rectangle is added
    // below. owned takes over the created reference, so the path is released on return.
    SharedPointer<CGraphicsPath> path =
        owned(style & kRoundRectStyle ? context->createRoundRectGraphicsPath(area, roundRectRadius)
                                      : context->createGraphicsPath());
    if (!(style & kRoundRectStyle))
        path->addRect(area);
    context->setDrawMode(kAntiAliasing | kNonIntegralMode);
    context->setFillColor(backColor);
    context->drawGraphicsPath(path, CDrawContext::kPathFilled);
    if (framed) {
        context->setLineStyle(kLineSolid);
        context->setLineWidth(lineWidth);
        context->setFrameColor(frameColor);
        context->drawGraphicsPath(path, CDrawContext::kPathStroked);
    }
    if (style & (k3DIn | k3DOut)) {
        // A light and a dark edge give the raised or sunken look.
        const CColor light = kWhiteCColor;
        const CColor dark = frameColor;
        // Right and bottom lie outside the view's area, so the lines there are drawn one unit
        // further in.
        const CRect r(size.left, size.top, size.right - 1, size.bottom - 1);
        context->setLineWidth(1.);
        context->setDrawMode(kAliasing);
        // Dark at the top left looks sunken, light looks raised. With both bits set, k3DIn wins.
        context->setFrameColor(style & k3DIn ? dark : light);
        context->drawLine(CPoint(r.left, r.bottom), CPoint(r.left, r.top));
        context->drawLine(CPoint(r.left, r.top), CPoint(r.right, r.top));
        context->setFrameColor(style & k3DIn ? light : dark);
        context->drawLine(CPoint(r.right, r.top), CPoint(r.right, r.bottom));
        context->drawLine(CPoint(r.right, r.bottom), CPoint(r.left, r.bottom));
    }
}

void CParamDisplay::drawPlatformText(CDrawContext* context, UTF8StringPtr string)
{
    if (!string || !*string || (style & kNoTextStyle))
        return;
    CRect textRect = size;
    textRect.inset(textInset.x, textInset.y);
    context->setDrawMode(antialias ? kAntiAliasing : kAliasing);
    context->setFont(font);
    if (style & kShadowText) {
        // Drawn before the text, one unit right and down, so that the text covers it.
        CRect shadowRect = textRect;
        shadowRect.offset(1, 1);
        context->setFontColor(shadowColor);
        context->drawString(string, shadowRect, horiTxtAlign, antialias);
    }
    context->setFontColor(fontColor);
    context->drawString(string, textRect, horiTxtAlign, antialias);
}

} // namespace VSTGUI
