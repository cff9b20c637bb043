#pragma once

#include "core/platform/IUtils.h"

namespace TarnLib {

// IUtils on Linux: POSIX for folders, processes and time, Xlib for the display and message box.
// Holds no state.
class LinuxUtils : public IUtils
{
public:
    //---IUtils---
    std::string getUserName() override;
    double getDisplayScale() override;
    void showMessage(void* parent, const std::string& title, const std::string& text) override;
    bool openUrl(const std::string& target) override;
    std::string getPath(PathKind kind) override;
    std::string getPathSeparator() override { return "/"; }
    uint32_t getTickCount() override;

private:
    // The folder named by the environment variable, else the fallback, followed by the separator.
    std::string installationFolder(const char* variable, const char* fallback);
    std::string vst3PresetsFolder();
};

} // namespace TarnLib
