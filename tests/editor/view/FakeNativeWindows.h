#pragma once

#include "core/platform/INativeWindows.h"

#include <map>
#include <vector>

namespace TarnTest {

// A tree of pretend windows for the host window walk: each window has a parent, a size and
// whether it is a multiple-document client; every setSize is recorded (and applied).
class FakeNativeWindows : public TarnLib::INativeWindows
{
public:
    struct Window
    {
        int parent;
        bool mdiClient;
        Size size;
    };
    struct Resize
    {
        int window;
        Steinberg::int32 width;
        Steinberg::int32 height;

        bool operator==(const Resize& other) const
        {
            return window == other.window && width == other.width && height == other.height;
        }
    };

    // Windows are numbered from 1; 0 is no window.
    static void* handle(int window);

    explicit FakeNativeWindows(Steinberg::int32 border) : border(border) {}

    void add(int window, const Window& description) { windows[window] = description; }
    const std::vector<Resize>& getResizes() const { return resizes; }

    Steinberg::int32 fixedFrameBorder() override { return border; }
    void* parentOf(void* window) override;
    bool isMdiClient(void* window) override;
    Size sizeOf(void* window) override;
    void setSize(void* window, Steinberg::int32 width, Steinberg::int32 height) override;

private:
    static int number(void* window);
    const Window* find(void* window) const;

    Steinberg::int32 border;
    std::map<int, Window> windows;
    std::vector<Resize> resizes;
};

} // namespace TarnTest
