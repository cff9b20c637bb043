#pragma once

#include "sdk/vstgui/vstguifwd.h"

#include <string>
#include <vector>
#ifdef _WIN32
#include <deque>
#endif

namespace VSTGUI {

// One PNG image compiled into the module, found by its file name.
struct PngResource
{
    const char* name;
    const unsigned char* data;
    uint32 size;
};

// The PNG resources of this module. The module's generated resource files register their tables
// at start-up (PngResourceRegistrar); on Windows the module's own resources of type "PNG" (named
// by upper-case file names) are found as well. Bitmaps look names up without regard to letter
// case.
class PngResourceTable
{
public:
    static PngResourceTable& instance();

    // Adds entries; the table keeps pointers to them, so they must live as long as the module.
    void add(const PngResource* entries, uint32 count);
    // The resource of that name, or null: a registered one first, else on Windows one of the
    // module's resources.
    const PngResource* find(UTF8StringPtr name) const;
    // The names of all resources, registered ones first.
    std::vector<std::string> names() const;

private:
    std::vector<const PngResource*> resources;
#ifdef _WIN32
    const PngResource* findModuleResource(UTF8StringPtr name) const;

    // The module's resources found so far, with their names; they live as long as the module.
    mutable std::deque<std::string> moduleResourceNames;
    mutable std::deque<PngResource> moduleResources;
#endif
};

// Registers a generated table from a static object of the generated file.
struct PngResourceRegistrar
{
    PngResourceRegistrar(const PngResource* entries, uint32 count) { PngResourceTable::instance().add(entries, count); }
};

} // namespace VSTGUI
