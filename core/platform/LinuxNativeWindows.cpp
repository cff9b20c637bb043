/*
 * Provides the process's single window-function object, built on the first call.
 */
#include "core/platform/LinuxNativeWindows.h"

namespace TarnLib {

INativeWindows* getNativeWindows()
{
    static LinuxNativeWindows windows;
    return &windows;
}

} // namespace TarnLib
