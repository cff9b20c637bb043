#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace TarnTest {

// The 32-bit word stored most significant byte first at `bytes`, as the state chunks store theirs.
inline uint32_t bigEndian32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
}

// The same word at `offset` of `bytes`.
inline uint32_t bigEndian32(const std::vector<uint8_t>& bytes, size_t offset)
{
    return bigEndian32(bytes.data() + offset);
}

} // namespace TarnTest
