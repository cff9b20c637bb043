#pragma once

#include "sdk/vstgui/platform/win32/direct2dfactories.h"
#include "sdk/vstgui/vstguifwd.h"

#include <string>

namespace VSTGUI {

class CFontDesc;

// Lays out one line of text with DirectWrite, in the installed family of the font's name or,
// where the system lacks it, in the first installed family of the fallbacks (the fonts the
// Linux drawing resolves "Arial" to, then the Windows user-interface font).
class DirectWriteText
{
public:
    // One line of UTF-8 text in the font; null when DirectWrite cannot lay it out.
    static ComPtr<IDWriteTextLayout> layoutOf(const CFontDesc& font, UTF8StringPtr text);
    // The distance from the layout's top to its baseline.
    static CCoord baselineOf(IDWriteTextLayout* layout);
    // UTF-16 of UTF-8 text.
    static std::wstring wideOf(UTF8StringPtr text);
    // The installed family that draws fonts of this name.
    static std::wstring familyOf(const std::string& name);
};

} // namespace VSTGUI
