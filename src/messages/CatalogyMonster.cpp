/*
 * Decodes monster templates from the server's stream and files them in ObjectData under their id
 * written as decimal text. The whole table and a single template share the same record reader and
 * the same store step. The table loader reads everything, version included, before it stores
 * anything.
 */
#include "messages/CatalogyMonster.h"

#include <utility>

#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"

namespace {
// id, name count, level, range, hp, three bytes, one short at least.
constexpr int32_t kRecordBytes = 17;
// An empty slot is just its flag byte, so one byte is the least a slot can take.
constexpr int32_t kSlotBytes = 1;

void store(std::shared_ptr<CatalogyMonster> monster) {
    const std::string key = std::to_string(monster->id);
    // The old entry goes first, so when an id repeats the later record stands.
    ObjectData::monsterTemplates.remove(key);
    ObjectData::monsterTemplates.put(key, std::move(monster));
}
}  // namespace

// The reads follow the wire order and must not be rearranged; kind has to be known before the
// tail, which differs by kind.
std::shared_ptr<CatalogyMonster> CatalogyMonster::read(myReader& r) {
    auto monster = std::make_shared<CatalogyMonster>();
    monster->id = r.readShort();
    monster->name = r.readStringUTF();
    monster->level = r.readShort();
    monster->height = r.readShort();
    monster->maxHp = r.readInt();
    monster->type = r.readSByte();
    monster->kind = r.readSByte();
    monster->bossLevel = r.readSByte();
    if (monster->kind == kPartComposed) {
        monster->head = r.readShort();
        monster->hair = r.readShort();
        const int32_t slots = MessageLimits::readByteCount(r, kSlotBytes);
        monster->partIds.assign(static_cast<size_t>(slots), -1);
        for (int16_t& part : monster->partIds) {
            // A part id follows only a flag of 1. Flags 1 and 0 with the id 5 give 5, -1.
            if (r.readSByte() == 1) part = r.readShort();
        }
    } else {
        monster->imageId = r.readShort();
    }
    monster->loaded = true;
    return monster;
}

void CatalogyMonster::LoadDataMon(std::optional<DataInputStream> in, bool save) {
    if (!in) {
        GlobalService::gI().get_DATA(kTableKind);
        return;
    }
    myReader& r = in->r;
    const int32_t count = MessageLimits::readShortCount(r, kRecordBytes);
    std::vector<std::shared_ptr<CatalogyMonster>> monsters;
    monsters.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) monsters.push_back(read(r));
    // The version sits after the last record, so it can only be read here.
    const std::optional<int16_t> version = save ? std::optional<int16_t>(r.readShort()) : std::nullopt;
    // Stored id by id: templates whose ids are not in this message stay as they were.
    for (auto& monster : monsters) store(std::move(monster));
    ObjectData::tablesReady = true;
    if (version) ObjectData::keepVersion(ObjectData::monsterTable(), *version);
}

void CatalogyMonster::LoadDataMonTemplate(myReader& r) { store(read(r)); }
