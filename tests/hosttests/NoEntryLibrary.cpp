// A shared library without any plug-in entry point, for the module loader's failure tests.
#ifdef _WIN32
#define NO_ENTRY_EXPORT __declspec(dllexport)
#else
#define NO_ENTRY_EXPORT __attribute__((visibility("default")))
#endif

extern "C" NO_ENTRY_EXPORT int oskelNoEntry()
{
    return 0;
}
