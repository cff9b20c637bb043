#pragma once

#include "tests/host/TestModule.h"
#include "tests/products/support/ProductModule.h"

#include <gtest/gtest.h>

namespace TarnTest {

// A test of every product module, one row of the typed product test list a case: the row's
// module is loaded through its entry points before the test runs.
class ProductModuleTest : public testing::TestWithParam<ProductModule>
{
protected:
    void SetUp() override { ASSERT_TRUE(module.load(GetParam().path)) << module.errorMessage(); }

    TestModule module;
};

} // namespace TarnTest
