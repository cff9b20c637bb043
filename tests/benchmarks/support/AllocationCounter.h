#pragma once

namespace TarnTest {

// Counts the calls of the global operator new in this executable (it replaces that operator
// and its delete), and the bytes that the allocations not yet deleted hold.
class AllocationCounter
{
public:
    static long count();
    static long liveBytes();
};

} // namespace TarnTest
