#include "sdk/vstgui/platform/platformtext.h"

#include "sdk/vstgui/cfontdesc.h"

#include <cstring>

namespace VSTGUI {

// Without a text backend the extent is estimated from the font size, so layouts stay stable.
TextMetrics measurePlatformText(const CFontDesc& font, UTF8StringPtr text)
{
    const CCoord size = font.getSize();
    return {0.5 * size * static_cast<CCoord>(text ? std::strlen(text) : 0), 0.8 * size, 0.2 * size};
}

} // namespace VSTGUI
