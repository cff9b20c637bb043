#pragma once

// The module entry of a plug-in library. The host calls InitDll/ExitDll (Windows) or
// ModuleEntry/ModuleExit (Linux); the first load calls InitModule, the last unload DeinitModule.
// The plug-in supplies those two.

bool InitModule();
bool DeinitModule();

#ifdef _WIN32
#include <windows.h>
// The module's instance handle, set when the library is attached to the process.
extern HINSTANCE ghInst;
#else
// The handle that the host passed to ModuleEntry, or null.
extern void* moduleHandle;
#endif
