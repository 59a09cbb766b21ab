/*
 * Builds a complete PNG in memory, so tests need no image files of their own. encodePng turns the
 * pixels into RGBA rows, wraps these in a zlib stream and writes signature, header, data and end
 * chunks in that order. asString hands the bytes on as a string.
 */
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Minimal PNG encoder for test fixtures: 8-bit RGBA, no filtering, stored
// (uncompressed) deflate blocks. Pixels are straight 0xAARRGGBB, row by row.
inline std::vector<uint8_t> encodePng(int width, int height, const std::vector<uint32_t>& argb) {
    // CRC-32 of each single byte value, so that chunk can work byte by byte.
    auto crcTable = [] {
        std::array<uint32_t, 256> table{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        return table;
    }();
    // PNG integers are big-endian: 258 becomes 00 00 01 02.
    auto put32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
    };
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        put32(png, static_cast<uint32_t>(data.size()));
        // The CRC covers type and data but not the length, so both are gathered here first.
        std::vector<uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        uint32_t crc = 0xFFFFFFFFu;
        for (uint8_t byte : body) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
        png.insert(png.end(), body.begin(), body.end());
        put32(png, crc ^ 0xFFFFFFFFu);
    };
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(width));
    put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk("IHDR", header);

    std::vector<uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            // argb must hold width * height pixels. Alpha moves from the top byte to the end:
            // 0x80112233 becomes 11 22 33 80.
            const uint32_t p = argb[static_cast<size_t>(y) * width + x];
            raw.insert(raw.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                   static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)});
        }
    }
    std::vector<uint8_t> zlib = {0x78, 0x01};
    // A stored block has a 16-bit length, so 70000 raw bytes become blocks of 65535 and 4465. The
    // pos == 0 test gives empty data its one final block.
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        const size_t length = std::min<size_t>(65535, raw.size() - pos);
        zlib.push_back(pos + length >= raw.size() ? 1 : 0);
        zlib.push_back(static_cast<uint8_t>(length));
        zlib.push_back(static_cast<uint8_t>(length >> 8));
        // The length is repeated as its one's complement, low byte first.
        zlib.push_back(static_cast<uint8_t>(~length));
        zlib.push_back(static_cast<uint8_t>(~length >> 8));
        zlib.insert(zlib.end(), raw.begin() + static_cast<long>(pos), raw.begin() + static_cast<long>(pos + length));
        if (raw.empty()) break;
    }
    // Adler-32 over the uncompressed rows, which ends the zlib stream.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(zlib, (b << 16) | a);
    chunk("IDAT", zlib);
    chunk("IEND", {});
    return png;
}

inline std::string asString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }
