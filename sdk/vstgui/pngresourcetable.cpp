#include "sdk/vstgui/pngresourcetable.h"

#include <cctype>

namespace VSTGUI {
namespace {

bool equalIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

} // namespace

PngResourceTable& PngResourceTable::instance()
{
    static PngResourceTable table;
    return table;
}

void PngResourceTable::add(const PngResource* entries, uint32 count)
{
    for (uint32 i = 0; entries && i < count; ++i)
        resources.push_back(&entries[i]);
}

const PngResource* PngResourceTable::find(UTF8StringPtr name) const
{
    if (!name)
        return nullptr;
    for (const PngResource* resource : resources) {
        if (resource->name && equalIgnoringCase(resource->name, name))
            return resource;
    }
    return nullptr;
}

} // namespace VSTGUI
