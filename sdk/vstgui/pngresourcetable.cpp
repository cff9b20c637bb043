/*
 * Looks up PNG images by name in two stages. Tables registered through add are searched first, in
 * the order they were added. On Windows a miss goes on to the module's own "PNG" resources, and
 * each one found there is kept, so that a later request for it needs no system call. The pointers
 * handed out stay valid because the table never removes an entry.
 */
#include "sdk/vstgui/pngresourcetable.h"

#include <cctype>

#ifdef _WIN32
#include <windows.h>
#endif

namespace VSTGUI {
namespace {

bool equalIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    // Equal only when both strings ended together: "knob.png" against "knob.png2" stops with the
    // terminator facing '2' and gives false.
    return *a == *b;
}

#ifdef _WIN32
// The module that holds this code: the plug-in's own module, not the host's program.
HMODULE ownModule()
{
    HMODULE module = nullptr;
    // The address of this function selects the module, and the unchanged reference count means
    // that no FreeLibrary has to follow.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&ownModule), &module);
    return module;
}
#endif

} // namespace

PngResourceTable& PngResourceTable::instance()
{
    // Built on the first call, so registrars of static objects can use it whatever order the files
    // are initialised in.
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
    // With two entries of the same name, the one registered first wins.
    for (const PngResource* resource : resources) {
        if (resource->name && equalIgnoringCase(resource->name, name))
            return resource;
    }
#ifdef _WIN32
    return findModuleResource(name);
#else
    return nullptr;
#endif
}

#ifdef _WIN32
namespace {

BOOL CALLBACK addResourceName(HMODULE, LPCSTR, LPSTR name, LONG_PTR names)
{
    // A resource with an integer identifier has no string behind the pointer, so reading it as
    // text would be invalid.
    if (!IS_INTRESOURCE(name))
        reinterpret_cast<std::vector<std::string>*>(names)->emplace_back(name);
    // TRUE keeps the enumeration going.
    return TRUE;
}

} // namespace
#endif

std::vector<std::string> PngResourceTable::names() const
{
    std::vector<std::string> found;
    for (const PngResource* resource : resources) {
        if (resource->name)
            found.emplace_back(resource->name);
    }
#ifdef _WIN32
    if (HMODULE module = ownModule())
        EnumResourceNamesA(module, "PNG", addResourceName, reinterpret_cast<LONG_PTR>(&found));
#endif
    return found;
}

#ifdef _WIN32
const PngResource* PngResourceTable::findModuleResource(UTF8StringPtr name) const
{
    for (const PngResource& resource : moduleResources) {
        if (equalIgnoringCase(resource.name, name))
            return &resource;
    }
    // Resource names are compared without regard to case by the system as well.
    HMODULE module = ownModule();
    HRSRC found = module ? FindResourceA(module, name, "PNG") : nullptr;
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return nullptr;
    // A deque's push_back leaves existing elements in place, so earlier results and the c_str
    // pointers into the names stay valid. A vector could move both. The name is stored first
    // because the entry points into it.
    moduleResourceNames.emplace_back(name);
    moduleResources.push_back({moduleResourceNames.back().c_str(), static_cast<const unsigned char*>(data),
                               static_cast<uint32>(SizeofResource(module, found))});
    return &moduleResources.back();
}
#endif

} // namespace VSTGUI
