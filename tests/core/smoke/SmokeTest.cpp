/*
 * Checks that a newly constructed memory stream reports a size of zero.
 */
#include "public.sdk/source/common/memorystream.h"
#include <gtest/gtest.h>
TEST(Smoke, MemoryStream) { Steinberg::MemoryStream s; EXPECT_EQ(s.getSize(), 0); }
