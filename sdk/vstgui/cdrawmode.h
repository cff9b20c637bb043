#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

enum CDrawModeFlags : uint32
{
    kAliasing = 0,
    kAntiAliasing = 1,
    // Coordinates are used as given instead of being aligned to whole device pixels.
    kNonIntegralMode = 0xF000000
};

// Anti-aliasing and pixel alignment of the drawing operations.
class CDrawMode
{
public:
    CDrawMode(uint32 mode = kAliasing) : mode(mode) {}

    bool antiAliased() const { return (mode & kAntiAliasing) != 0; }
    bool integralMode() const { return (mode & kNonIntegralMode) == 0; }
    uint32 modeIgnoringIntegralMode() const { return mode & ~static_cast<uint32>(kNonIntegralMode); }
    bool operator==(const CDrawMode& other) const { return mode == other.mode; }
    bool operator!=(const CDrawMode& other) const { return mode != other.mode; }

private:
    uint32 mode;
};

inline CDrawMode operator|(CDrawModeFlags a, CDrawModeFlags b)
{
    return CDrawMode(static_cast<uint32>(a) | static_cast<uint32>(b));
}

} // namespace VSTGUI
