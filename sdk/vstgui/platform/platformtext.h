#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

class CFontDesc;

// Extent of one line of text in logical pixels.
struct TextMetrics
{
    CCoord width {0};
    CCoord ascent {0};
    CCoord descent {0};
};

// Measures text in a font as the drawing backend will draw it.
TextMetrics measurePlatformText(const CFontDesc& font, UTF8StringPtr text);

} // namespace VSTGUI
