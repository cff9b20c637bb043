/*
 * Replaces the global operator new and delete to count allocations and the bytes still held. Each
 * block carries its size in front, so that delete can subtract exactly what new added. The
 * counters are atomic because any thread may allocate, and relaxed order is enough for plain
 * totals.
 */
#include "tests/benchmarks/support/AllocationCounter.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations {0};
std::atomic<long> bytes {0};
// Each allocation starts with its size, kept in front of the memory handed out.
constexpr std::size_t kHeader = alignof(std::max_align_t);

void release(void* memory) noexcept
{
    if (!memory)
        return;
    // Steps back from the caller's pointer to the address malloc returned, where the size is
    // stored.
    char* block = static_cast<char*>(memory) - kHeader;
    bytes.fetch_sub(static_cast<long>(*reinterpret_cast<std::size_t*>(block)), std::memory_order_relaxed);
    std::free(block);
}
} // namespace

namespace TarnTest {

long AllocationCounter::count()
{
    return allocations.load(std::memory_order_relaxed);
}

long AllocationCounter::liveBytes()
{
    return bytes.load(std::memory_order_relaxed);
}

} // namespace TarnTest

void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (char* block = static_cast<char*>(std::malloc(size + kHeader))) {
        *reinterpret_cast<std::size_t*>(block) = size;
        bytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
        // The header is as long as the strictest fundamental alignment, so the memory behind it
        // stays as well aligned as malloc's own.
        return block + kHeader;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    release(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    // The size argument is not needed, since the header already holds it.
    release(memory);
}
