/*
 * Window handles are small integers cast to pointers and are not dereferenced: number turns a
 * handle back into the map key that find looks up. A window that was not added answers null, false
 * or a default size instead of failing.
 */
#include "tests/editor/view/FakeNativeWindows.h"

#include <cstdint>

namespace TarnTest {

void* FakeNativeWindows::handle(int window)
{
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(window));
}

int FakeNativeWindows::number(void* window)
{
    return static_cast<int>(reinterpret_cast<std::intptr_t>(window));
}

const FakeNativeWindows::Window* FakeNativeWindows::find(void* window) const
{
    const auto found = windows.find(number(window));
    return found == windows.end() ? nullptr : &found->second;
}

void* FakeNativeWindows::parentOf(void* window)
{
    const Window* found = find(window);
    // A top window's parent of 0 comes out as a null pointer, the same answer an unknown window
    // gives.
    return found ? handle(found->parent) : nullptr;
}

bool FakeNativeWindows::isMdiClient(void* window)
{
    const Window* found = find(window);
    return found && found->mdiClient;
}

TarnLib::INativeWindows::Size FakeNativeWindows::sizeOf(void* window)
{
    const Window* found = find(window);
    return found ? found->size : Size {};
}

void FakeNativeWindows::setSize(void* window, Steinberg::int32 width, Steinberg::int32 height)
{
    // Recorded before the lookup, so resizing a window that was not added still shows up in
    // getResizes.
    resizes.push_back({number(window), width, height});
    if (auto found = windows.find(number(window)); found != windows.end())
        found->second.size = {width, height};
}

} // namespace TarnTest
