#pragma once

#include "sdk/vstgui/ccolor.h"
#include "sdk/vstgui/ccontrol.h"
#include "sdk/vstgui/cfontdesc.h"

#include <functional>

namespace VSTGUI {

// Styles of CParamDisplay and its subclasses.
enum CParamDisplayStyle
{
    kShadowText = 1 << 0,
    k3DIn = 1 << 1,
    k3DOut = 1 << 2,
    kNoTextStyle = 1 << 3,
    kNoDrawStyle = 1 << 4,
    kRoundRectStyle = 1 << 5,
    kNoFrame = 1 << 6
};

// Shows a value as text on a filled, framed background (or on its bitmap).
class CParamDisplay : public CControl
{
public:
    using ValueToStringFunction = std::function<bool(float value, char utf8String[256], CParamDisplay* display)>;

    CParamDisplay(const CRect& size, CBitmap* background = nullptr, int32 style = 0);
    CParamDisplay(const CParamDisplay& other);

    virtual void setFont(CFontRef newFont);
    CFontRef getFont() const { return font; }
    virtual void setFontColor(const CColor& color);
    CColor getFontColor() const { return fontColor; }
    virtual void setBackColor(const CColor& color);
    CColor getBackColor() const { return backColor; }
    virtual void setFrameColor(const CColor& color);
    CColor getFrameColor() const { return frameColor; }
    virtual void setShadowColor(const CColor& color);
    CColor getShadowColor() const { return shadowColor; }
    virtual void setHoriAlign(CHoriTxtAlign align);
    CHoriTxtAlign getHoriAlign() const { return horiTxtAlign; }
    virtual void setStyle(int32 newStyle);
    int32 getStyle() const { return style; }
    // Distance of the text from the left and right (x) and top and bottom (y) edges.
    virtual void setTextInset(const CPoint& inset);
    CPoint getTextInset() const { return textInset; }
    virtual void setRoundRectRadius(const CCoord& radius);
    CCoord getRoundRectRadius() const { return roundRectRadius; }
    // Width of the frame line; below 0 one device pixel.
    virtual void setFrameWidth(const CCoord& width);
    CCoord getFrameWidth() const { return frameWidth; }
    virtual void setAntialias(bool state);
    bool getAntialias() const { return antialias; }
    // Digits after the point of the default value text.
    virtual void setPrecision(uint8 precision);
    uint8 getPrecision() const { return valuePrecision; }
    void setValueToStringFunction(const ValueToStringFunction& function);

    void draw(CDrawContext* context) override;
    CBaseObject* newCopy() const override { return new CParamDisplay(*this); }

protected:
    // The value as text: through the value-to-string function, else with the precision.
    UTF8String valueText() const;
    // Paints the bitmap, else (unless transparent) the back colour and the frame.
    virtual void drawBack(CDrawContext* context, CBitmap* newBack = nullptr);
    // Draws one line of text into the view rectangle with font, colours, alignment and insets.
    virtual void drawPlatformText(CDrawContext* context, UTF8StringPtr string);
    void drawStyleChanged() { setDirty(); }

private:
    SharedPointer<CFontDesc> font;
    CColor fontColor {kWhiteCColor};
    CColor backColor {kBlackCColor};
    CColor frameColor {kBlackCColor};
    CColor shadowColor {kRedCColor};
    CHoriTxtAlign horiTxtAlign {kCenterText};
    int32 style;
    CPoint textInset;
    CCoord roundRectRadius {6.};
    CCoord frameWidth {1.};
    bool antialias {true};
    uint8 valuePrecision {2};
    ValueToStringFunction valueToString;
};

} // namespace VSTGUI
