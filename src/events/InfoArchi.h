#pragma once
#include <cstdint>
#include <string>

// One row of the daily achievements: what it asks, how far the player is,
// its icon and whether its gift waits, was taken or is locked.
class InfoArchi {
public:
    static constexpr int8_t kInProgress = 0;
    static constexpr int8_t kClaimable = 1;
    static constexpr int8_t kClaimed = 2;
    // 255 on the wire; also the state of an entry not filled yet.
    static constexpr int8_t kLocked = -1;
    // Room left of a description column on wide screens, and the screen
    // width below which the column shrinks with the screen.
    static constexpr int32_t kColumnMargin = 130;
    static constexpr int32_t kNarrowScreen = 260;
    // Added to a description that overflows, so that the ticker ends with a gap.
    static constexpr int32_t kTickerGap = 30;

    std::string name;
    std::string description;
    int32_t progress = 0;
    int32_t target = 0;
    // In the dialog picture range.
    int16_t iconId = 0;
    int8_t state = kLocked;
    // How far the description is wider than its column (with the gap);
    // 0 or less: it fits.
    int32_t overflow = 0;

    InfoArchi() = default;
    InfoArchi(std::string name, std::string description, int32_t progress, int32_t target, int16_t iconId,
              int8_t state);

    // The width a description may take on the current screen.
    static int32_t descriptionColumn();
    // The overflow of a description `textWidth` pixels wide.
    static int32_t overflowOf(int32_t textWidth);
};
