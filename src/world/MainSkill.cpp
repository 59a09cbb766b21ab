/*
 * Builds a skill record and turns its range index into a reach in pixels. The constructor stores
 * the index but leaves range at 0, so getData must run before range is read, and again after
 * rangeIndex changes.
 */
#include "world/MainSkill.h"

namespace {
constexpr int16_t kFirstSpecial = 1010;
constexpr int16_t kLastSpecial = 1014;
}  // namespace

const std::array<int16_t, MainSkill::kRangeCount> MainSkill::rangeTable{
    100, 120, 100, 32,  100, 100, 100, 120, 80,  100,  // 0
    120, 120, 120, 64,  48,  48,  48,  48,  120, 120,  // 10
    80,  48,  100, 48,  64,  48,  100, 100, 64,  100,  // 20
    32,  120, 48,  48,  100, 100, 120, 120, 48,  100,  // 30
    48,  100, 120, 120, 48,  48,  100, 100, 100, 120,  // 40
    120, 48,  48,  100, 100, 120, 120, 80,  80,  80,   // 50
    80,  120, 120, 100, 48,  60,  60,  60,  60,  60,   // 60
    60,  84,  84,  32,  48,  84,  48,  120, 32,  32,   // 70
    32,  60,  60,  60,  60,  60,  60,  60,  48,  60,   // 80
    32,  32,  84,  84,  48,  84,  84,  84,  84,  48,   // 90
    72,  72,  84,  48,  84,  48,  84,  48,  84,  84,   // 100
    84,  48,  48,  84,  84,  72,  48,  72,  48,  84,   // 110
    72,  60,  60,  60,  60,  60,  60,  60,  48,  48,   // 120
    48,  48,  48,  120, 120, 120, 120, 120, 120, 120,  // 130
    120, 120, 120, 60,  60,  120, 120, 360, 60,  60,   // 140
};

MainSkill::MainSkill(int16_t id, int16_t rangeIndexValue) : rangeIndex(rangeIndexValue), skillId(id) {
    // Both ends count: 1010 and 1014 are special, 1009 and 1015 keep the default 0.
    if (id >= kFirstSpecial && id <= kLastSpecial) special = 1;
}

int32_t MainSkill::rangeOf(int32_t index) {
    // Tested before the cast to size_t, which would turn a negative index into a huge one. Index
    // 147 gives 360; 150 gives 48.
    if (index < 0 || index >= kRangeCount) return kDefaultRange;
    return rangeTable[size_t(index)];
}

void MainSkill::getData() { range = rangeOf(rangeIndex); }
