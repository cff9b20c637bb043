#pragma once

#include <string>

namespace TarnTest {

// Points HOME, XDG_CONFIG_HOME, APPDATA and the program-files variables at fresh folders
// below one temporary root, so that no test reaches the real user's files.
class TestEnvironment
{
public:
    // Creates the root (from OSKEL_TEST_TMP, else a new folder in the system temp folder),
    // its subfolders, and sets the variables. Called once by the test main.
    static void setUp();
    // Removes a root that setUp made in the system temp folder; one given by OSKEL_TEST_TMP stays
    // for inspection.
    static void tearDown();
    // The temporary root of this test process, ending without a separator.
    static const std::string& root();
    // A new empty folder below the root, named after `name`.
    static std::string makeFolder(const std::string& name);
    // Sets (or with a null value removes) an environment variable for this process.
    static void setVariable(const char* name, const char* value);
    // True when a Windows build runs under wine (whose Direct2D draws shapes without antialiasing).
    static bool runsUnderWine();
};

} // namespace TarnTest
