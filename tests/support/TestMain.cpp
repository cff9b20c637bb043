#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    TarnTest::TestEnvironment::setUp();
    return RUN_ALL_TESTS();
}
