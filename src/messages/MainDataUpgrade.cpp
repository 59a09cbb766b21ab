/*
 * Loads the table of upgrade levels from a stream, or asks the server for it when there is no
 * stream. Levels are read into a local list first, and the shared table in ObjectData is replaced
 * only after the last read.
 */
#include "messages/MainDataUpgrade.h"

#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"

namespace {
// Smallest level: 16 bytes of values plus the row count byte, with no rows.
constexpr int32_t kLevelBytes = 17;
constexpr int32_t kRowBytes = 4;

std::shared_ptr<MainDataUpgrade> readLevel(myReader& r) {
    auto level = std::make_shared<MainDataUpgrade>();
    level->value1 = r.readSByte();
    level->value2 = r.readShort();
    level->value3 = r.readSByte();
    level->value4 = r.readInt();
    level->value5 = r.readInt();
    level->value6 = r.readShort();
    level->value7 = r.readShort();
    const int32_t rows = MessageLimits::readByteCount(r, kRowBytes);
    level->materials.resize(static_cast<size_t>(rows));
    // The wire order of a row is filter, material, quantity.
    for (auto& row : level->materials) {
        row[MainDataUpgrade::kColorFilter] = r.readSByte();
        row[MainDataUpgrade::kMaterialId] = r.readSByte();
        row[MainDataUpgrade::kQuantity] = r.readShort();
    }
    return level;
}
}  // namespace

void MainDataUpgrade::LoadDataUpgrade(std::optional<DataInputStream> in, bool save) {
    if (!in) {
        GlobalService::gI().get_DATA(kTableKind);
        return;
    }
    myReader& r = in->r;
    const int32_t count = MessageLimits::readByteCount(r, kLevelBytes);
    std::vector<std::shared_ptr<MainDataUpgrade>> levels;
    levels.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) levels.push_back(readLevel(r));
    // The version follows the levels only when saving, and is read before the table is replaced so
    // that a failed read changes nothing.
    const std::optional<int16_t> version = save ? std::optional<int16_t>(r.readShort()) : std::nullopt;
    ObjectData::upgradeLevels = std::move(levels);
    if (version) ObjectData::keepVersion(ObjectData::upgradeTable(), *version);
}
