#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DataInputStream.h"

class myReader;

// A monster template: what every monster of one template id shares. The
// server sends the whole table (data kind 15) or one template on demand.
class CatalogyMonster {
public:
    static constexpr int8_t kTableKind = 15;
    static constexpr int8_t kPartComposed = 1;

    // Worn part ids of a part-composed monster; -1 is an empty slot.
    std::vector<int16_t> partIds;
    std::string name;
    // Client time (ms) a missing template was last asked for; 0 once loaded.
    int64_t requestStamp = 0;
    int32_t id = 0;
    int32_t level = 0;
    int32_t maxHp = 0;
    int16_t head = -1;
    int16_t hair = -1;
    // The figure height of a part-composed monster.
    int16_t height = 0;
    int16_t imageId = -1;
    // The look type: frame table and frame count of a one-picture monster;
    // 19 is a tower.
    int8_t type = 0;
    // 1: drawn from parts (a MonsterHuman); else one picture (a MonsterWalk).
    int8_t kind = 0;
    // The boss level: 1 or 2 draw the boss aura under the monster.
    int8_t bossLevel = 0;
    bool loaded = false;

    // One template record as the server writes it.
    static std::shared_ptr<CatalogyMonster> read(myReader& r);
    // The whole table (count, records, then the version when saving). No
    // reader asks the server for the table. The table is replaced only when
    // every record reads; then the monster table is ready.
    static void LoadDataMon(std::optional<DataInputStream> in, bool save);
    // One template on demand: stored under its id, replacing.
    static void LoadDataMonTemplate(myReader& r);
};
