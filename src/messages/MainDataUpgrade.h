#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/DataInputStream.h"

// One upgrade level of the upgrade table (data kind 12): the materials the
// level asks for, and seven values carried with it that nothing reads.
class MainDataUpgrade {
public:
    static constexpr int8_t kTableKind = 12;
    static constexpr int kMaterialId = 0;
    static constexpr int kQuantity = 1;
    // The item colour a row applies to; -1 any.
    static constexpr int kColorFilter = 2;

    std::vector<std::array<int16_t, 3>> materials;
    int8_t value1 = 0;
    int16_t value2 = 0;
    int8_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
    int16_t value6 = 0;
    int16_t value7 = 0;

    // The table (levels in order, then the version when saving); replaced
    // only when it reads whole. No reader asks the server for it.
    static void LoadDataUpgrade(std::optional<DataInputStream> in, bool save);
};
