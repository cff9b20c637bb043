/*
 * Answers the library's system questions from the account database, the X resources, the
 * environment and the monotonic clock, and opens documents through a separate program. getPath
 * resolves the base folders itself and passes the other kinds to vendorFolderPath, which calls
 * getPath again for the parent folder.
 */
#include "core/platform/LinuxUtils.h"

#include "core/platform/DisplayScale.h"
#include "core/platform/FolderPath.h"
#include "core/platform/X11MessageBox.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// POSIX leaves this declaration to the program; it passes the current environment on to the
// started program.
extern char** environ;

namespace TarnLib {

namespace {

constexpr size_t kMaxUserNameLength = 256;
constexpr size_t kMaxUrlUnits = 1023; // UTF-16 units, as on Windows

const char* variableOrNull(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// The number of UTF-16 units the UTF-8 text takes: one per character, two above U+FFFF.
size_t utf16Length(const std::string& text)
{
    size_t units = 0;
    for (const char byte : text) {
        const auto value = static_cast<unsigned char>(byte);
        // Continuation bytes have the form 10xxxxxx and add nothing, so each character counts
        // once, at its first byte.
        if ((value & 0xC0) != 0x80)
            units += 1;
        // A first byte 11110xxx begins a four-byte character, which needs a surrogate pair: an
        // emoji counts 2, while a two-byte é counts 1.
        if ((value & 0xF8) == 0xF0)
            units += 1;
    }
    return units;
}

// The Xft.dpi resource of the display, or 0 when it has none.
int xftDpi(Display* display)
{
    const char* resources = XResourceManagerString(display);
    if (!resources)
        return 0;
    XrmInitialize();
    XrmDatabase database = XrmGetStringDatabase(resources);
    if (!database)
        return 0;
    char* type = nullptr;
    XrmValue value {};
    int dpi = 0;
    // The value points into the database, so it is converted before the database is destroyed.
    // Text without a number converts to 0, which reads as no resource.
    if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr)
        dpi = static_cast<int>(std::lround(std::strtod(value.addr, nullptr)));
    XrmDestroyDatabase(database);
    return dpi;
}

// Starts the program with the arguments from a short-lived child, so the program is adopted by
// init and leaves no zombie behind; true when the program was started.
bool spawnDetached(char* const arguments[])
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        pid_t program = 0;
        // _exit ends the copy without running the host's exit handlers or flushing its buffered
        // output a second time.
        _exit(posix_spawnp(&program, arguments[0], nullptr, nullptr, arguments, environ) == 0 ? 0 : 1);
    }
    int status = 0;
    // This waits for the short-lived child only, not for the program, and starts over when a
    // signal interrupts it.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    // Status 0 says that the program could be started; how it ends later is not known here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

IUtils* getUtils()
{
    static LinuxUtils utils;
    return &utils;
}

std::string LinuxUtils::getUserName()
{
    // getpwuid_r puts the strings that entry points to in this buffer, so it must live until the
    // name is copied.
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return "default";
    return std::string(found->pw_name).substr(0, kMaxUserNameLength);
}

double LinuxUtils::getDisplayScale()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return 1.0;
    const int dpi = xftDpi(display);
    XCloseDisplay(display);
    // The one resource serves both axes: 120 dpi gives 240 / 192 = 1.25.
    return dpi > 0 ? displayScaleFromDpi(dpi, dpi) : 1.0;
}

void LinuxUtils::showMessage(void* parent, const std::string& title, const std::string& text)
{
    showX11MessageBox(reinterpret_cast<unsigned long>(parent), title, text);
}

bool LinuxUtils::openUrl(const std::string& target)
{
    if (target.empty() || utf16Length(target) > kMaxUrlUnits)
        return false;
    std::string program = "xdg-open";
    std::string argument = target;
    // The argument array needs writable strings, hence the local copies. No shell takes part, so
    // spaces and quotes in the target reach the program unchanged.
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    return spawnDetached(arguments);
}

std::string LinuxUtils::getPath(PathKind kind)
{
    switch (kind) {
    case kProgramFiles: return installationFolder("OSKEL_PROGRAM_FILES", "/opt");
    case kCommonProgramFiles: return installationFolder("OSKEL_COMMON_PROGRAM_FILES", "/usr/local/lib");
    case kVst3PresetsFolder: return vst3PresetsFolder();
    default: return vendorFolderPath(*this, kind);
    }
}

uint32_t LinuxUtils::getTickCount()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The sum is formed in 64 bits and then cut to its low 32, so the count wraps after about 49.7
    // days; unsigned differences stay right across one wrap.
    const auto milliseconds = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(milliseconds);
}

std::string LinuxUtils::installationFolder(const char* variable, const char* fallback)
{
    const char* folder = variableOrNull(variable);
    return std::string(folder ? folder : fallback) + getPathSeparator();
}

std::string LinuxUtils::vst3PresetsFolder()
{
    const char* home = variableOrNull("HOME");
    // Without HOME the parent is empty and so is the result, instead of a path starting at the
    // root. The name brings its own leading slash because HOME is used as it stands.
    return subfolderPath(home ? home : "", "/.vst3/presets", getPathSeparator());
}

} // namespace TarnLib
