#pragma once

#include "sdk/vstgui/cbitmap.h"
#include "sdk/vstgui/sharedpointer.h"

namespace TarnLib {

// A bitmap whose PNG image holds more pixels than its logical size: the image's scale factor is
// set at construction, so VSTGUI treats the logical size as the pixel size divided by it. Made
// from a PNG resource of the module or from PNG bytes in memory; without a decodable image it
// stays empty (size 0, draws nothing).
class TarnBitmap : public VSTGUI::CBitmap
{
public:
    // The module's PNG resource of that name (letter case ignored).
    TarnBitmap(VSTGUI::UTF8StringPtr resourceName, double scale);
    // Decodes the PNG bytes; they are not kept.
    TarnBitmap(const void* pngData, VSTGUI::uint32 byteCount, double scale);
    ~TarnBitmap() override = default;
};

// A new bitmap of a PNG resource; the pointer holds its only reference.
VSTGUI::SharedPointer<TarnBitmap> makeScaledBitmap(VSTGUI::UTF8StringPtr resourceName, double scale);
VSTGUI::SharedPointer<TarnBitmap> makeScaledBitmap(VSTGUI::UTF8StringPtr resourceName, VSTGUI::int32 scale);
// A new bitmap of PNG bytes; the pointer holds its only reference.
VSTGUI::SharedPointer<TarnBitmap> makeMemoryBitmap(const void* pngData, VSTGUI::uint32 byteCount, double scale);

} // namespace TarnLib
