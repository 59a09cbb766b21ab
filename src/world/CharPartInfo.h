#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/MyHashTable.h"
#include "platform/DataInputStream.h"
#include "world/mPart.h"

// The cache of character part definitions and the small-image table that
// comes with the character-part data (data kinds 5 and 23). So far only
// what the data messages fill.
class CharPartInfo {
public:
    static constexpr int8_t kTableKind = 23;

    static inline MyHashTable<std::string, std::shared_ptr<mPart>> partCache;

    // The character-part block: the version (when mode is 0 or more), a
    // 32-bit length and a small-image table of that length. Mode 1 keeps the
    // version. No reader asks the server for data kind 23.
    static void LoadDataCharPart(std::optional<DataInputStream> in, int32_t mode);
    // Hands `length` bytes of `r` to the small-image table; refused when the
    // length does not fit in what is left.
    static void loadImage(myReader& r, int32_t length);
    // Drops the part definitions unused for `seconds`. Seam: definitions
    // keep their last use once part-composed drawing uses them.
    static void checkDelHashCharPart(int64_t /*seconds*/) {}
};
