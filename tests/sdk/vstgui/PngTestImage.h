#pragma once

#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/ccolor.h"

#include <functional>
#include <vector>

namespace VSTGUITest {

// PNG bytes (RGBA, uncompressed deflate blocks) of an image whose pixels the function gives.
std::vector<unsigned char> makePng(VSTGUI::uint32 width, VSTGUI::uint32 height,
                                   const std::function<VSTGUI::CColor(VSTGUI::uint32 x, VSTGUI::uint32 y)>& pixel);

// A bitmap decoded from PNG bytes by the drawing backend, at an image scale factor; empty when
// the backend refuses the bytes.
VSTGUI::SharedPointer<VSTGUI::CBitmap> makeBitmap(const std::vector<unsigned char>& png, double scale = 1.);

} // namespace VSTGUITest
