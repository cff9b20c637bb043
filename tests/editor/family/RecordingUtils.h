#pragma once

#include "core/platform/IUtils.h"

#include <string>
#include <vector>

namespace TarnTest {

// The platform services of the editor tests: records every page and document opened and every
// message box shown, and answers folders, separator and tick count as the test sets them. This
// test executable's getUtils returns it.
class RecordingUtils : public TarnLib::IUtils
{
public:
    struct Message
    {
        void* parent;
        std::string title;
        std::string text;
    };

    // The one instance of the process.
    static RecordingUtils& instance();

    // Forgets the records and restores the defaults.
    void reset();

    std::vector<std::string> openedTargets;
    std::vector<Message> messages;
    std::string programFiles {"/programs/"};
    uint32_t tick {1000};

    std::string getUserName() override { return "tester"; }
    double getDisplayScale() override { return 1.0; }
    void showMessage(void* parent, const std::string& title, const std::string& text) override;
    bool openUrl(const std::string& target) override;
    std::string getPath(TarnLib::PathKind kind) override;
    std::string getPathSeparator() override { return "/"; }
    uint32_t getTickCount() override { return tick; }
};

} // namespace TarnTest
