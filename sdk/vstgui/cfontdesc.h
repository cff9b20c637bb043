#pragma once

#include "sdk/vstgui/cbaseobject.h"

namespace VSTGUI {

enum CTxtFace
{
    kNormalFace = 0,
    kBoldFace = 1 << 1,
    kItalicFace = 1 << 2,
    kUnderlineFace = 1 << 3,
    kStrikethroughFace = 1 << 4
};

// A font by family name, size in logical pixels and style bits (CTxtFace). On Linux the name is
// resolved through fontconfig ("Arial" finds a metric-compatible installed font).
class CFontDesc : public CBaseObject
{
public:
    CFontDesc(const UTF8String& name = "", CCoord size = 0, int32 style = kNormalFace)
    : name(name), size(size), style(style)
    {}

    const UTF8String& getName() const { return name; }
    CCoord getSize() const { return size; }
    int32 getStyle() const { return style; }
    void setName(const UTF8String& newName) { name = newName; }
    void setSize(CCoord newSize) { size = newSize; }
    void setStyle(int32 newStyle) { style = newStyle; }

    bool operator==(const CFontDesc& other) const
    {
        return name == other.name && size == other.size && style == other.style;
    }

    CBaseObject* newCopy() const override { return new CFontDesc(*this); }

private:
    UTF8String name;
    CCoord size;
    int32 style;
};

// The standard fonts, all of the family "Arial".
extern const CFontRef kSystemFont;
extern const CFontRef kNormalFontVeryBig;
extern const CFontRef kNormalFontBig;
extern const CFontRef kNormalFont;
extern const CFontRef kNormalFontSmall;
extern const CFontRef kNormalFontSmaller;
extern const CFontRef kNormalFontVerySmall;
extern const CFontRef kSymbolFont;

} // namespace VSTGUI
