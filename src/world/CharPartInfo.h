#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "net/MyHashTable.h"
#include "platform/DataInputStream.h"
#include "world/mPart.h"

// The cache of character part definitions by the decimal text of their id,
// and the small-image table that comes with the character-part data (data
// kind 23). A lookup of an unknown id asks the server for it (request -82)
// and leaves an empty entry; the part message fills it. The cache is
// bounded: entries unused for a while are purged by the world frame, and
// beyond kMaxParts the least recently used go. Main thread only.
class CharPartInfo {
public:
    using PartTable = MyHashTable<std::string, std::shared_ptr<mPart>>;

    static constexpr int8_t kTableKind = 23;
    static constexpr int32_t kMaxParts = 4096;
    // Lookups of an unanswered id between two requests.
    static constexpr int32_t kAskAgainAfter = 200;

    static inline PartTable partCache;

    // The definition of id, never null: on a miss an empty entry is put in
    // and the server asked; while it stays empty every 200th lookup asks
    // again. Stamps the entry's last use.
    static std::shared_ptr<mPart> getPart(int16_t id);
    // A definition from the part message: it replaces the entry under its id
    // and keeps that entry's last use (now when there was none), so that
    // the purge reaches it either way.
    static void putPart(std::shared_ptr<mPart> part);
    // Removes the entries looked up more than `seconds` ago (never-used
    // entries stay).
    static void checkDelHashCharPart(PartTable& table, int64_t seconds);
    // Now in whole seconds of the canvas clock.
    static int64_t nowSeconds();

    // The character-part block: the version (when mode is 0 or more), a
    // 32-bit length and a small-image table of that length. Mode 1 keeps the
    // version. Without a message it asks the server for data kind 23.
    static void LoadDataCharPart(std::optional<DataInputStream> in, int32_t mode);
    // Hands `length` bytes of `r` to the small-image table; refused when the
    // length does not fit in what is left.
    static void loadImage(myReader& r, int32_t length);

private:
    // Drops the least recently used entries but `keep` while the cache
    // holds more than kMaxParts.
    static void trim(const std::string& keep);
};
