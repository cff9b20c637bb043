#pragma once

#include "editor/controls/TarnBitmap.h"

#include <map>
#include <string>

namespace TarnLib {

// The bitmaps of one editor panel by resource name, each decoded once however many controls
// draw it (the filmstrips shared by the knobs of a group).
class TarnBitmapCache
{
public:
    explicit TarnBitmapCache(double scale);

    // The bitmap of the PNG resource, loaded at the first request; the cache holds a reference.
    VSTGUI::CBitmap* get(const char* resourceName);

private:
    double scale;
    std::map<std::string, VSTGUI::SharedPointer<TarnBitmap>> loaded;
};

} // namespace TarnLib
