/*
 * Answers the platform questions of IUtils with Windows calls: user name, display scale, message
 * box, opening a target, folders and ticks. Folder requests go through getPath, which handles the
 * installation and preset folders here and passes the other kinds to vendorFolderPath. The folder
 * helpers try an environment variable first and a shell folder second, and use an empty buffer to
 * mean that nothing was found.
 */
#include "core/platform/Win32Utils.h"

#include "core/platform/DisplayScale.h"
#include "core/platform/FolderPath.h"

#include <windows.h>
#include <shellapi.h>
#include <shlobj.h>

#include <cstring>
#include <vector>

namespace TarnLib {

namespace {

constexpr DWORD kPathBufferSize = 260;     // MAX_PATH, terminator included
constexpr int kUrlBufferUnits = 1024;      // UTF-16 units, terminator included
constexpr DWORD kUserNameBufferSize = 257; // 256 characters and the terminator

// UTF-8 to UTF-16 for display; false when the text cannot be converted.
bool widenForDisplay(const std::string& text, std::vector<wchar_t>& wide)
{
    // The length -1 includes the terminator in the count, so "OK" needs 3 units and even an empty
    // text needs 1.
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (length <= 0)
        return false;
    wide.assign(static_cast<size_t>(length), 0);
    return MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), length) == length;
}

// The variable's value into the buffer; false when it is not set or does not fit.
bool readVariable(const char* variable, char (&buffer)[kPathBufferSize])
{
    const DWORD length = GetEnvironmentVariableA(variable, buffer, kPathBufferSize);
    // On success the length leaves out the terminator; when the buffer is too small it is the size
    // needed. A value of 259 characters gives 259 and passes, one of 260 gives 261 and is refused.
    if (length == 0 || length >= kPathBufferSize) {
        buffer[0] = 0;
        return false;
    }
    return true;
}

bool readSpecialFolder(int specialFolder, char (&buffer)[kPathBufferSize])
{
    if (SHGetSpecialFolderPathA(nullptr, buffer, specialFolder, FALSE))
        return true;
    buffer[0] = 0;
    return false;
}

} // namespace

IUtils* getUtils()
{
    static Win32Utils utils;
    return &utils;
}

std::string Win32Utils::getUserName()
{
    char name[kUserNameBufferSize] = {};
    DWORD size = kUserNameBufferSize;
    if (!GetUserNameA(name, &size))
        return "default";
    return name;
}

double Win32Utils::getDisplayScale()
{
    // Windows scales the output of a process that is not DPI aware by itself, so scaling here as
    // well would enlarge it twice.
    if (!IsProcessDPIAware())
        return 1.0;
    HDC screen = GetDC(nullptr);
    if (!screen)
        return 1.0;
    const double scale = displayScaleFromDpi(GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return scale;
}

void Win32Utils::showMessage(void* parent, const std::string& title, const std::string& text)
{
    std::vector<wchar_t> wideTitle;
    std::vector<wchar_t> wideText;
    if (!widenForDisplay(title, wideTitle) || !widenForDisplay(text, wideText))
        return;
    MessageBoxW(static_cast<HWND>(parent), wideText.data(), wideTitle.data(), MB_OK | MB_ICONINFORMATION);
}

bool Win32Utils::openUrl(const std::string& target)
{
    if (target.empty())
        return false;
    wchar_t wideTarget[kUrlBufferUnits] = {};
    if (MultiByteToWideChar(CP_UTF8, 0, target.c_str(), -1, wideTarget, kUrlBufferUnits) <= 0)
        return false;
    const auto result = ShellExecuteW(nullptr, L"open", wideTarget, nullptr, nullptr, SW_SHOWNORMAL);
    // ShellExecuteW reports success by a value above 32; the handle it returns is not a real one.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

std::string Win32Utils::getPath(PathKind kind)
{
    switch (kind) {
    // In a 32-bit process on 64-bit Windows the variable names the 64-bit folder, while the
    // special folder would be the 32-bit one. Where the variable is not set, the special folder is
    // used.
    case kProgramFiles: return installationFolder("ProgramW6432", CSIDL_PROGRAM_FILES);
    case kCommonProgramFiles: return installationFolder("CommonProgramW6432", CSIDL_PROGRAM_FILES_COMMON);
    case kVst3PresetsFolder: return vst3PresetsFolder();
    default: return vendorFolderPath(*this, kind);
    }
}

// Milliseconds since the system started, wrapping to zero after about 49.7 days; an unsigned
// difference of two readings stays right across one wrap.
uint32_t Win32Utils::getTickCount()
{
    return GetTickCount();
}

std::string Win32Utils::installationFolder(const char* variable, int specialFolder)
{
    char buffer[kPathBufferSize] = {};
    if (!readVariable(variable, buffer))
        readSpecialFolder(specialFolder, buffer);
    if (buffer[0] == 0)
        return {};
    return buffer + getPathSeparator();
}

std::string Win32Utils::vst3PresetsFolder()
{
    // These 13 characters leave room for a folder of at most 246, since 246 + 13 = 259 still fits
    // with the terminator.
    static const char kPresetsSubfolder[] = "\\VST3 Presets";
    char buffer[kPathBufferSize] = {};
    if (!readVariable("APPDATA", buffer) && !readSpecialFolder(CSIDL_APPDATA, buffer))
        return {};
    // A path that no longer fits would name another folder; give none instead.
    if (std::strlen(buffer) + std::strlen(kPresetsSubfolder) >= kPathBufferSize)
        return {};
    return buffer + std::string(kPresetsSubfolder) + getPathSeparator();
}

} // namespace TarnLib
