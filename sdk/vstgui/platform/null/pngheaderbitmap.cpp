/*
 * Makes a bitmap from PNG data by checking the signature and the first chunk's name and then
 * reading two numbers, the width and height; no pixel is decoded and data past the first 24 bytes
 * is not looked at.
 */
#include "sdk/vstgui/platform/null/pngheaderbitmap.h"

#include <cstring>

namespace VSTGUI {
namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, chunk length, "IHDR", width and height.
constexpr uint32 kHeaderBytes = 24;

// PNG stores its numbers with the highest byte first: 00 00 01 02 gives 258, whatever the host's
// byte order.
uint32 readBigEndian(const unsigned char* bytes)
{
    return (uint32(bytes[0]) << 24) | (uint32(bytes[1]) << 16) | (uint32(bytes[2]) << 8) | uint32(bytes[3]);
}

} // namespace

SharedPointer<IPlatformBitmap> IPlatformBitmap::createFromMemory(const void* data, uint32 size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || size < kHeaderBytes || std::memcmp(bytes, kPngSignature, sizeof(kPngSignature)) != 0
        || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return {};
    const uint32 width = readBigEndian(bytes + 16);
    const uint32 height = readBigEndian(bytes + 20);
    if (width == 0 || height == 0)
        return {};
    return owned<IPlatformBitmap>(new PngHeaderBitmap(CPoint(width, height)));
}

} // namespace VSTGUI
