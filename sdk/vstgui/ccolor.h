/*
 * Holds a colour as four bytes and defines common colours as compile-time constants. The constants
 * have internal linkage, so including the header in several sources causes no duplicate
 * definitions.
 */
#pragma once

#include "sdk/vstgui/vstguifwd.h"

namespace VSTGUI {

// A colour of four bytes: red, green, blue and alpha (255 is opaque).
struct CColor
{
    constexpr CColor() = default;
    constexpr CColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255)
    : red(red), green(green), blue(blue), alpha(alpha)
    {}

    // The alpha as a fraction of 1.
    double normAlpha() const { return alpha / 255.0; }

    // Alpha and the hidden colour count too: two fully transparent colours with different red
    // values are unequal.
    constexpr bool operator==(const CColor& other) const
    {
        return red == other.red && green == other.green && blue == other.blue && alpha == other.alpha;
    }
    constexpr bool operator!=(const CColor& other) const { return !(*this == other); }

    uint8 red {0};
    uint8 green {0};
    uint8 blue {0};
    // Opaque by default, so a default-constructed colour is solid black, not transparent.
    uint8 alpha {255};
};

constexpr CColor MakeCColor(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255)
{
    return CColor(red, green, blue, alpha);
}

// White with zero alpha, hence unequal to a transparent black.
constexpr CColor kTransparentCColor {255, 255, 255, 0};
constexpr CColor kBlackCColor {0, 0, 0, 255};
constexpr CColor kWhiteCColor {255, 255, 255, 255};
constexpr CColor kGreyCColor {127, 127, 127, 255};
constexpr CColor kRedCColor {255, 0, 0, 255};
constexpr CColor kGreenCColor {0, 255, 0, 255};
constexpr CColor kBlueCColor {0, 0, 255, 255};
constexpr CColor kYellowCColor {255, 255, 0, 255};
constexpr CColor kCyanCColor {0, 255, 255, 255};
constexpr CColor kMagentaCColor {255, 0, 255, 255};

} // namespace VSTGUI
