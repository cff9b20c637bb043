#pragma once

namespace TarnTest {

// Counts the calls of the global operator new in this executable (it replaces that operator).
class AllocationCounter
{
public:
    static long count();
};

} // namespace TarnTest
