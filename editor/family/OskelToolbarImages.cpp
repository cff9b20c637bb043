/*
 * Finds a picture by its exact name in the compiled-in table and wraps its data as a bitmap.
 */
#include "editor/family/OskelToolbarImages.h"

#include "editor/controls/TarnBitmap.h"
#include "sdk/vstgui/pngresourcetable.h"

#include <cstring>

// The generated table of the images in editor/family/images.
extern const VSTGUI::PngResource kOskelToolbarImages[];

namespace TarnLib {

namespace {

constexpr double kImageScale = 2.0;

const VSTGUI::PngResource* findImage(const char* name)
{
    // An entry with a null name ends the search, so the generated table must close with one.
    for (const VSTGUI::PngResource* image = kOskelToolbarImages; image->name; ++image) {
        if (std::strcmp(image->name, name) == 0)
            return image;
    }
    return nullptr;
}

} // namespace

VSTGUI::SharedPointer<VSTGUI::CBitmap> makeToolbarBitmap(const char* name)
{
    const VSTGUI::PngResource* image = findImage(name);
    // The toolbar code reads the bitmap's size without a null check, so an unknown name still goes
    // through makeMemoryBitmap.
    if (!image)
        return makeMemoryBitmap(nullptr, 0, kImageScale);
    return makeMemoryBitmap(image->data, image->size, kImageScale);
}

} // namespace TarnLib
