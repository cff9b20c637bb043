/*
 * Supplies the Win32 event loop, a new object for each call.
 */
#include "core/platform/Win32HostEventLoop.h"

namespace TarnLib {

IHostEventLoop* createHostEventLoop()
{
    return new Win32HostEventLoop;
}

} // namespace TarnLib
