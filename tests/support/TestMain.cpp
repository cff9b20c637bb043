#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <objbase.h>
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
#ifdef _WIN32
    // As on a host's user-interface thread: COM is there for WIC and the shell.
    if (FAILED(CoInitialize(nullptr)))
        return 1;
#endif
    TarnTest::TestEnvironment::setUp();
    const int result = RUN_ALL_TESTS();
    TarnTest::TestEnvironment::tearDown();
    return result;
}
