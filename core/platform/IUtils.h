#pragma once

#include <cstdint>
#include <string>

namespace TarnLib {

// Folder kinds asked of IUtils::getPath. Any other value is valid input and yields an empty path.
enum PathKind : int32_t
{
    kProgramFiles = 0,
    kCommonProgramFiles = 1,
    kVendorFolder = 2,
    kManualsFolder = 3,
    kVst3PresetsFolder = 4
};

// The operating-system services the library uses: folders, display scale, message box, opening
// documents and web pages, path separator and a millisecond tick count.
class IUtils
{
public:
    // The name of the user of the calling thread, at most 256 characters; "default" when unknown.
    virtual std::string getUserName() = 0;
    // The scale factor of the main display (1.0, 1.25, 1.5, ...), never below 1.0.
    virtual double getDisplayScale() = 0;
    // A modal information box with an OK button, owned by the native window `parent` (may be null).
    virtual void showMessage(void* parent, const std::string& title, const std::string& text) = 0;
    // Opens a document path or web address with the default handler; true when it was accepted.
    virtual bool openUrl(const std::string& target) = 0;
    // A folder path ending with the path separator, or an empty string.
    virtual std::string getPath(PathKind kind) = 0;
    // The separator between path components.
    virtual std::string getPathSeparator() = 0;
    // Milliseconds of a monotonic clock, wrapping at 2^32.
    virtual uint32_t getTickCount() = 0;

    virtual ~IUtils() = default;
};

// The process-wide instance, created on the first call; never freed by callers.
IUtils* getUtils();

// 32-bit FNV-1a of the string's bytes, each byte sign-extended before the XOR; bytes of 0x80 and
// above therefore hash differently from the published FNV-1a, and derived identifiers rely on it.
uint32_t fnv1a32(const std::string& text);

} // namespace TarnLib
