/*
 * Keeps the editor's requests to the platform in one process-wide object, which getUtils hands to
 * the code under test, so that tests can read the requests and set the answers. The object
 * outlives the single test, so records and changed answers stay until reset is called.
 */
#include "tests/editor/family/RecordingUtils.h"

namespace TarnTest {

RecordingUtils& RecordingUtils::instance()
{
    static RecordingUtils utils;
    return utils;
}

void RecordingUtils::reset()
{
    openedTargets.clear();
    messages.clear();
    programFiles = "/programs/";
    tick = 1000;
}

void RecordingUtils::showMessage(void* parent, const std::string& title, const std::string& text)
{
    messages.push_back({parent, title, text});
}

bool RecordingUtils::openUrl(const std::string& target)
{
    openedTargets.push_back(target);
    return true;
}

std::string RecordingUtils::getPath(TarnLib::PathKind kind)
{
    // Only the program files folder can be set by a test; the other kinds answer an empty string.
    return kind == TarnLib::kProgramFiles ? programFiles : std::string();
}

} // namespace TarnTest

// Replaces the platform's instance in this test executable.
TarnLib::IUtils* TarnLib::getUtils()
{
    return &TarnTest::RecordingUtils::instance();
}
