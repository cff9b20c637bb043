/*
 * Gives a test process its own folder tree and points environment variables for user and program
 * folders into it. setUp has to run first, since it fills the one static path that the other
 * folder functions read. That path comes from OSKEL_TEST_TMP or gets a random number in the
 * system's temporary folder, and the same variable decides in tearDown whether the tree is
 * removed.
 */
#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <random>

#ifdef _WIN32
#include <windows.h>
#endif

namespace TarnTest {

namespace {
std::string& rootStorage()
{
    static std::string path;
    return path;
}

const char* givenRoot()
{
    return std::getenv("OSKEL_TEST_TMP");
}

std::string newRoot()
{
    if (const char* given = givenRoot())
        return given;
    std::random_device device;
    return (std::filesystem::temp_directory_path() / ("oskel-test-" + std::to_string(device()))).string();
}
} // namespace

void TestEnvironment::setVariable(const char* name, const char* value)
{
#ifdef _WIN32
    // The C runtime keeps its own copy of the environment for getenv, so both are set. An empty
    // string removes the variable from that copy.
    SetEnvironmentVariableA(name, value);
    _putenv_s(name, value ? value : "");
#else
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
#endif
}

bool TestEnvironment::runsUnderWine()
{
#ifdef _WIN32
    const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

void TestEnvironment::setUp()
{
    rootStorage() = newRoot();
    // Whatever an earlier run left in a given root is deleted here.
    std::filesystem::remove_all(rootStorage());
    std::filesystem::create_directories(rootStorage());
    const auto set = [](const char* variable, const char* folder) {
        setVariable(variable, makeFolder(folder).c_str());
    };
    set("HOME", "home");
    set("XDG_CONFIG_HOME", "config");
    set("APPDATA", "appdata");
    set("OSKEL_PROGRAM_FILES", "programfiles");
    set("ProgramW6432", "programfiles");
    set("CommonProgramW6432", "commonprogramfiles");
}

void TestEnvironment::tearDown()
{
    if (givenRoot())
        return;
    std::error_code ignored;
    std::filesystem::remove_all(rootStorage(), ignored);
}

const std::string& TestEnvironment::root()
{
    return rootStorage();
}

std::string TestEnvironment::makeFolder(const std::string& name)
{
    const std::filesystem::path folder = std::filesystem::path(rootStorage()) / name;
    // An existing folder is no error, so two variables can share programfiles.
    std::filesystem::create_directories(folder);
    return folder.string();
}

} // namespace TarnTest
