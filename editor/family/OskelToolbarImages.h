#pragma once

#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/sharedpointer.h"

namespace TarnLib {

// A toolbar image compiled into the library ("toolbar_power.png", ...), made as a bitmap at scale
// factor 2; an empty bitmap for a name the library does not hold.
VSTGUI::SharedPointer<VSTGUI::CBitmap> makeToolbarBitmap(const char* name);

} // namespace TarnLib
