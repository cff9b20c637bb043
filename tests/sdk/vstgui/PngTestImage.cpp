/*
 * Builds PNG files in memory from a pixel function and has the drawing backend decode PNG bytes
 * into bitmaps. Pixels become rows of raw bytes, the rows are wrapped in an uncompressed zlib
 * stream, and that stream goes into a checksummed chunk between the header and end chunks.
 */
#include "tests/sdk/vstgui/PngTestImage.h"

#include <cstring>

namespace VSTGUITest {
namespace {

using Bytes = std::vector<unsigned char>;

// Works bit by bit, low bit first; the mask is all ones when the low bit is set, so the polynomial
// is applied without a branch. The final inversion is left to the caller.
VSTGUI::uint32 crc32(const unsigned char* data, size_t size, VSTGUI::uint32 crc = 0xFFFFFFFFu)
{
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

void putWord(Bytes& out, VSTGUI::uint32 word)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<unsigned char>(word >> shift));
}

// The length counts the payload alone, but the checksum covers the four type characters as well.
void putChunk(Bytes& out, const char* type, const Bytes& payload)
{
    putWord(out, static_cast<VSTGUI::uint32>(payload.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), payload.begin(), payload.end());
    out.insert(out.end(), typed.begin(), typed.end());
    putWord(out, crc32(typed.data(), typed.size()) ^ 0xFFFFFFFFu);
}

// A zlib stream of stored (uncompressed) blocks.
Bytes zlibStored(const Bytes& raw)
{
    // The two header bytes read as 0x7801 = 30721 = 31 * 991; zlib requires a multiple of 31.
    Bytes out {0x78, 0x01};
    size_t position = 0;
    // The body runs at least once, so empty input still gets its final block. 70000 bytes give a
    // block of 65535 with flag 0, then one of 4465 with flag 1.
    do {
        const size_t length = std::min<size_t>(65535, raw.size() - position);
        const bool last = position + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<unsigned char>(length & 0xFF));
        out.push_back(static_cast<unsigned char>(length >> 8));
        // A stored block repeats its length inverted, low byte first, unlike the big-endian words
        // elsewhere.
        out.push_back(static_cast<unsigned char>(~length & 0xFF));
        out.push_back(static_cast<unsigned char>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<long>(position),
                   raw.begin() + static_cast<long>(position + length));
        position += length;
    } while (position < raw.size());
    // Adler-32 of the uncompressed bytes, which ends the stream.
    VSTGUI::uint32 a = 1, b = 0;
    for (unsigned char byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    putWord(out, (b << 16) | a);
    return out;
}

} // namespace

Bytes makePng(VSTGUI::uint32 width, VSTGUI::uint32 height,
              const std::function<VSTGUI::CColor(VSTGUI::uint32, VSTGUI::uint32)>& pixel)
{
    Bytes out {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Bytes header;
    putWord(header, width);
    putWord(header, height);
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    putChunk(out, "IHDR", header);
    Bytes raw;
    for (VSTGUI::uint32 y = 0; y < height; ++y) {
        // Each row starts with filter type 0, so a row of two pixels takes 1 + 2 * 4 = 9 bytes.
        raw.push_back(0);
        for (VSTGUI::uint32 x = 0; x < width; ++x) {
            const VSTGUI::CColor c = pixel(x, y);
            raw.insert(raw.end(), {c.red, c.green, c.blue, c.alpha});
        }
    }
    putChunk(out, "IDAT", zlibStored(raw));
    putChunk(out, "IEND", {});
    return out;
}

VSTGUI::SharedPointer<VSTGUI::CBitmap> makeBitmap(const std::vector<unsigned char>& png, double scale)
{
    auto bitmap = VSTGUI::makeOwned<VSTGUI::CBitmap>();
    bitmap->setPlatformBitmap(
        VSTGUI::IPlatformBitmap::createFromMemory(png.data(), static_cast<VSTGUI::uint32>(png.size())));
    if (bitmap->getPlatformBitmap())
        bitmap->getPlatformBitmap()->setScaleFactor(scale);
    return bitmap;
}

} // namespace VSTGUITest
