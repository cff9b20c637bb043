#pragma once

#include "sdk/vstgui/ccolor.h"

#include <functional>
#include <vector>

namespace VSTGUITest {

// PNG bytes (RGBA, uncompressed deflate blocks) of an image whose pixels the function gives.
std::vector<unsigned char> makePng(VSTGUI::uint32 width, VSTGUI::uint32 height,
                                   const std::function<VSTGUI::CColor(VSTGUI::uint32 x, VSTGUI::uint32 y)>& pixel);

} // namespace VSTGUITest
