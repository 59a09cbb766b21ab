#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "effects/MainFrameEff.h"
#include "effects/MainPartImage.h"
#include "net/MyHashTable.h"

class mImage;
class myReader;

// A decoration template the server sends on request (message -44): a small
// picture, its pieces, the frames built of them and the sequence of frame
// numbers. The placeholder (made while the server is asked) has no pieces
// and no picture. Main thread only.
class MainEffectAuto {
public:
    // The templates by the decimal text of their id. Decorations keep their
    // own template, so an entry may go when the cache is full (one that
    // arrived before one that waits).
    static inline MyHashTable<std::string, std::shared_ptr<MainEffectAuto>> templateCache;
    static constexpr int32_t kCacheLimit = 64;
    // A template picture larger than this on a side is not kept.
    static constexpr int32_t kLargestPicture = 256;

    MyHashTable<std::string, MainPartImage> hashPartImage;
    std::vector<MainFrameEff> arrFrameEff;
    // Unset while the data ended before the sequence.
    std::optional<std::vector<int16_t>> arrSequence;
    std::shared_ptr<mImage> imgEffAuto;
    // Made while the server is asked; the answer replaces it.
    bool placeholder = true;

    // The placeholder.
    MainEffectAuto() = default;

    // Parses a template data block and makes the picture from its bytes;
    // none when a count of frames, parts or sequence entries is negative.
    // A block shorter than its counts keeps what was read.
    static std::shared_ptr<MainEffectAuto> parse(myReader& data, const std::vector<int8_t>& picture);
    // Stores `effect` under `id`, making room in a full cache first.
    static void store(int16_t id, std::shared_ptr<MainEffectAuto> effect);

    // The frame of animation step `step`, or none.
    const MainFrameEff* frameAt(size_t step) const;

private:
    // False on a negative count; a read past the end stops quietly.
    bool setEffAuto(myReader& r);
};
