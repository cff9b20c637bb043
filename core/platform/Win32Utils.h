#pragma once

#include "core/platform/IUtils.h"

namespace TarnLib {

// IUtils on the Windows API. Holds no state.
class Win32Utils : public IUtils
{
public:
    //---IUtils---
    std::string getUserName() override;
    double getDisplayScale() override;
    void showMessage(void* parent, const std::string& title, const std::string& text) override;
    bool openUrl(const std::string& target) override;
    std::string getPath(PathKind kind) override;
    std::string getPathSeparator() override { return "\\"; }
    uint32_t getTickCount() override;

private:
    // The environment variable, else the special folder, followed by the separator; or empty.
    std::string installationFolder(const char* variable, int specialFolder);
    std::string vst3PresetsFolder();
};

} // namespace TarnLib
