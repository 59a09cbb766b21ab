/*
 * Turns server data messages into the client's shared static tables: names, templates, skills,
 * prices, settings and a few HUD switches. A bulk message enters through getData, whose first byte
 * picks a reader from readerOfKind. That reader either decodes the fields here or passes the
 * remaining bytes to a table's loader through storeBlock, which also saves them as a record. The
 * other entry points handle single templates, potion texts, character parts and stored settings.
 * List readers build a local list first and publish it afterwards, so an exception during decoding
 * does not leave a half-filled list in a shared table.
 */
#include <array>
#include <utility>

#include "effects/skills/Plash.h"
#include "hud/Interface_Game.h"
#include "items/Item.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/TabInventory.h"
#include "items/TabSkill.h"
#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/GlobalService.h"
#include "messages/MainDataUpgrade.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "platform/T.h"
#include "platform/mSystem.h"
#include "ui/SaveRms.h"
#include "world/CharPartInfo.h"
#include "world/GameScreen.h"
#include "world/Player.h"
#include "world/Skill_Info.h"

namespace {
// Smallest wire sizes, so that counts are checked before anything is made.
constexpr int32_t kSkillBytes = 38;
constexpr int32_t kAttributeBytes = 3;
// The sum of a material's fields with an empty name: 1 + 2 + 1 + 1 + 4 + 2 + 1 = 12. Change it
// together with the reads in readMaterials.
constexpr int32_t kMaterialBytes = 12;
constexpr int32_t kSeaRouteBytes = 12;
constexpr int32_t kPieceBytes = 4;
constexpr int32_t kTextBytes = 2;

// Get_Skill_Player treats this kind and the next one alike: an unlearned skill of either raises
// the hint only while a passive slot is free.
constexpr int8_t kPassiveSkill = 3;
constexpr int8_t kClassSkill = 6;
constexpr int8_t kNotLearned = -1;
constexpr int8_t kOnlineTop = 12;
constexpr int8_t kHotKeySlot = 0;
constexpr int8_t kAskSetting = 0;
constexpr int32_t kTemplatePlacementFrames = 30;

// The first byte of a template message, on which getTemplate switches. Values not listed here are
// ignored.
enum Template : int8_t {
    kMonsterTemplate = 1,
    kPotionTemplate = 4,
    kHiddenSkillText = 96,
    kSplash = 97,
    kMapItemTemplate = 98,
};

// Calls read exactly count times, in wire order. The count must already be checked and not
// negative, because the cast to size_t would turn -1 into a huge reservation. If read throws, the
// partial list dies with this call and the caller's assignment never happens.
template <class Value, class Read>
std::vector<Value> readList(myReader& r, int32_t count, Read read) {
    std::vector<Value> values;
    values.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) values.push_back(read(r));
    return values;
}

// The two bytes per element passed to the count check are the size of one short, so the check
// matches what the lambda consumes.
std::vector<int16_t> readShorts(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, 2);
    return readList<int16_t>(r, count, [](myReader& in) { return in.readShort(); });
}

std::vector<std::string> readTexts(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kTextBytes);
    return readList<std::string>(r, count, [](myReader& in) { return in.readStringUTF(); });
}

// The rest of the message goes to the table's loader; once it has read
// whole, the same bytes become the table's record.
template <class Load>
void storeBlock(myReader& r, const ObjectData::StoredTable& table, Load load) {
    // The block takes everything left in the message, so no field can follow a table sent this
    // way. Loading comes before saving: if the loader throws, saveData is not reached and the
    // stored record stays as it was.
    std::vector<int8_t> block = MessageLimits::readRest(r);
    load(DataInputStream(block));
    SaveRms::saveData(block, table.record);
}

void readTileLimits(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, 1);
    ObjectData::tileLimits = readList<int8_t>(r, count, [](myReader& in) { return in.readSByte(); });
}

void readVillageMaps(myReader& r) { ObjectData::villageMapIds = readShorts(r); }

void readMaterials(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kMaterialBytes);
    auto materials = readList<std::shared_ptr<MainMaterial>>(r, count, [](myReader& in) {
        const int8_t id = in.readSByte();
        const std::string name = in.readStringUTF();
        const int8_t materialKind = in.readSByte();
        const int8_t iconId = in.readSByte();
        const int32_t priceXu = in.readInt();
        const int16_t priceRuby = in.readShort();
        // Only one read stands in the argument list. C++ does not fix the order in which arguments
        // are evaluated, so the other fields are read into named locals to keep the wire order.
        return std::make_shared<MainMaterial>(id, name, materialKind, iconId, priceXu, priceRuby, in.readSByte());
    });
    // The table is touched only after the whole list is decoded. Ids missing from the message keep
    // their old entry, and an id sent twice ends with the later one, since each put follows a
    // remove of the same key.
    for (auto& material : materials) {
        // The key is the id in decimal text, so id 7 is stored under "7". It is built before the
        // move, which leaves the pointer empty.
        const std::string key = std::to_string(material->itemId);
        ObjectData::materialTemplates.remove(key);
        ObjectData::materialTemplates.put(key, std::move(material));
    }
    ObjectData::materialsLoaded = true;
}

// One row is six shorts, 6 x 2 = 12 bytes, which is the size used to check the count.
void readSeaRoutes(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kSeaRouteBytes);
    ObjectData::seaRoutes = readList<std::array<int16_t, 6>>(r, count, [](myReader& in) {
        std::array<int16_t, 6> row{};
        for (int16_t& value : row) value = in.readShort();
        return row;
    });
}

// Stores server time minus local time, so adding the offset to the local clock gives server time.
// With a server value of 10000 and a local clock of 9400 the offset is 600; a local clock that
// runs ahead gives a negative offset.
void readServerTime(myReader& r) { ObjectData::serverTimeOffset = r.readLong() - mSystem::currentTimeMillis(); }

void readUpgradeRates(myReader& r) {
    // Both lists are read before either is assigned, so a message cut inside the second one leaves
    // the old pair together.
    auto first = readShorts(r);
    auto second = readShorts(r);
    ObjectData::upgradeRates = std::move(first);
    ObjectData::upgradeRates2 = std::move(second);
}

// The HUD's top controls and arena panel follow the new offset.
void readScreenTop(myReader& r) {
    GameScreen::hudTopOffset = r.readSByte() != 0 ? kOnlineTop : 0;
    Interface_Game::setYTouch();
    Interface_Game::loadPosTeamBattle();
}

// The two values act on different flags, each in one direction: 1 switches arenaNames on and 0
// switches showAllNames off. Other values change nothing.
void readNameSwitches(myReader& r) {
    const int8_t value = r.readSByte();
    if (value == 1) GameScreen::arenaNames = true;
    if (value == 0) GameScreen::showAllNames = false;
}

void readHiddenSkillTexts(myReader& r) {
    const std::vector<std::string> texts = readTexts(r);
    for (size_t i = 0; i < texts.size(); ++i) {
        // The key is the position in the list, so the first text goes under "0". getTemplate
        // replaces single texts under the same kind of key. Positions past the end of a shorter
        // new list keep their earlier text.
        const std::string key = std::to_string(i);
        ObjectData::hiddenSkillTexts.remove(key);
        ObjectData::hiddenSkillTexts.put(key, texts[i]);
    }
    ObjectData::hiddenSkillTextsLoaded = true;
}

void readGateLook(myReader& r) { ObjectData::gateLookOn = r.readSByte() == 1; }

void readEffectNames(myReader& r) { T::effectNames = readTexts(r); }

// These four wrappers fix the item kind, because a KindReader takes the reader and nothing else.
void readPotionTable(myReader& r) { ReadMessenge::Get_Potion_Tem(r, Potion::kPotion); }
void readCrewItemTable(myReader& r) { ReadMessenge::Get_Potion_Tem(r, Potion::kCrewItem); }
void updatePotionTable(myReader& r) { ReadMessenge::Update_Potion_Tem(r, Potion::kPotion); }
void updateCrewItemTable(myReader& r) { ReadMessenge::Update_Potion_Tem(r, Potion::kCrewItem); }

// The bag's sell-price table: three shorts, read whole before any is kept.
void readSellPrices(myReader& r) {
    const int16_t factor = r.readShort();
    const int16_t cap = r.readShort();
    const int16_t unit = r.readShort();
    TabInventory::equipSellFactor = factor;
    TabInventory::equipSellCap = cap;
    TabInventory::unitSellPrice = unit;
}

using KindReader = void (*)(myReader&);

// The readers of data message -7 by data kind; kinds without one (below
// 2, above 30, 14, 16, 20, 24) change nothing.
KindReader readerOfKind(int8_t kind) {
    // Each function returned here starts at the byte after the kind. A new kind needs a case here,
    // and its reader must have the KindReader signature.
    switch (kind) {
        case 2: return ReadMessenge::Get_Name_Attributes;
        case 3: return ReadMessenge::Get_Skill_Player;
        case 4: return readTileLimits;
        case 5:
        case 23: return ReadMessenge::Get_Data_Char_Part;
        case 6: return ReadMessenge::Get_Data_Name_Map;
        case 7: return ReadMessenge::Get_Data_Name_Potion_Quest;
        case 8: return readSellPrices;
        case 9: return ReadMessenge::Get_Data_Item_Map;
        case 10: return readVillageMaps;
        case 11: return readMaterials;
        case 12: return ReadMessenge::Get_Data_Upgrade;
        case 13: return readSeaRoutes;
        case 15: return ReadMessenge::Get_Monster_Tem;
        case 17: return readServerTime;
        case 18: return readCrewItemTable;
        case 19: return readUpgradeRates;
        case 21: return readScreenTop;
        case 22: return readNameSwitches;
        case 25: return readPotionTable;
        case 26: return readHiddenSkillTexts;
        case 27: return readGateLook;
        case 28: return updatePotionTable;
        case 29: return updateCrewItemTable;
        case 30: return readEffectNames;
        default: return nullptr;
    }
}

std::shared_ptr<mPart> readPart(myReader& r) {
    auto part = std::make_shared<mPart>();
    part->id = r.readShort();
    part->partKind = r.readSByte();
    // The piece count is not sent; it follows from the part kind. For a kind with 3 pieces, 3 x 4
    // = 12 bytes have to follow.
    const int32_t pieces = mPart::pieceCount(part->partKind);
    // A kind outside the six known ones has no piece count to read by.
    if (pieces == 0) throw MessageLimits::Refused();
    MessageLimits::count(pieces, r, kPieceBytes);
    part->pieces = readList<mPart::Piece>(r, pieces, [](myReader& in) {
        mPart::Piece piece;
        piece.imageId = in.readShort();
        piece.dx = in.readSByte();
        piece.dy = in.readSByte();
        return piece;
    });
    return part;
}
}  // namespace

void ReadMessenge::getData(Message& m) {
    guarded(m, [](myReader& r) {
        // The kind byte is consumed here, before the reader runs. A kind without a reader gives a
        // null pointer, and the rest of the message is left unread.
        if (KindReader read = readerOfKind(r.readSByte())) read(r);
    });
}

void ReadMessenge::Get_Name_Attributes(myReader& r) {
    storeBlock(r, ObjectData::attributeTable(),
               [](DataInputStream in) { ObjectData::LoadNameAttribute(std::move(in), true); });
}

void ReadMessenge::Get_Data_Char_Part(myReader& r) {
    storeBlock(r, ObjectData::charPartTable(),
               [](DataInputStream in) { CharPartInfo::LoadDataCharPart(std::move(in), 1); });
}

void ReadMessenge::Get_Data_Name_Map(myReader& r) {
    storeBlock(r, ObjectData::mapNameTable(), [](DataInputStream in) { ObjectData::LoadNameMap(std::move(in), true); });
}

void ReadMessenge::Get_Data_Name_Potion_Quest(myReader& r) {
    storeBlock(r, ObjectData::questItemNameTable(),
               [](DataInputStream in) { ObjectData::LoadNamePotionQuest(std::move(in), true); });
}

void ReadMessenge::Get_Data_Item_Map(myReader& r) {
    storeBlock(r, ObjectData::itemMapTable(),
               [](DataInputStream in) { ObjectData::load_Table_Map(std::move(in), true); });
}

void ReadMessenge::Get_Data_Upgrade(myReader& r) {
    storeBlock(r, ObjectData::upgradeTable(),
               [](DataInputStream in) { MainDataUpgrade::LoadDataUpgrade(std::move(in), true); });
}

void ReadMessenge::Get_Monster_Tem(myReader& r) {
    storeBlock(r, ObjectData::monsterTable(),
               [](DataInputStream in) { CatalogyMonster::LoadDataMon(std::move(in), true); });
}

void ReadMessenge::Get_Potion_Tem(myReader& r, int8_t kind) {
    // Any kind other than kPotion selects the crew item table. The same kind is handed to the
    // loader, so the record and the loaded table stay matched.
    const auto& table = kind == Potion::kPotion ? ObjectData::potionTable() : ObjectData::crewItemTable();
    storeBlock(r, table, [kind](DataInputStream in) { ObjectData::UpdateDataPotion(std::move(in), true, kind); });
}

// An update takes the same path as a full table, including the save, so data kinds 25 and 28 have
// the same effect, as do 18 and 29.
void ReadMessenge::Update_Potion_Tem(myReader& r, int8_t kind) { Get_Potion_Tem(r, kind); }

void ReadMessenge::Get_Skill_Player(myReader& r) {
    // The counter and the old list are cleared before reading, so if the read throws, the player's
    // skill list stays empty.
    skillIndexCounter = 0;
    Player::vecSkill.removeAllElements();
    // The 38 bytes are a skill with empty name and description, no attributes and no optional pair
    // of shorts. A field added to readSkillInfo must be added to that size too.
    const int32_t count = MessageLimits::readByteCount(r, kSkillBytes);
    auto skills = readList<std::shared_ptr<Skill_Info>>(r, count, readSkillInfo);
    // Only a list read whole asks for its splashes.
    for (auto& skill : skills) {
        // Keys follow the order of the message, not the order after SortVecItem: the third skill
        // received gets key 2 wherever it ends up in the list.
        skill->delayKey = skillIndexCounter++;
        skill->preloadSplash();
    }
    Player::vecSkill.list = std::move(skills);
    MainItem::SortVecItem(Player::vecSkill);
    // Sent without data, for slot 0. Slot data from the server is applied by the handler
    // Save_RMS_Server at the end of the document.
    GlobalService::gI().Save_RMS_Server(kAskSetting, kHotKeySlot, std::nullopt);
    // Passive and class skills are news only while passive slots are free.
    const bool passiveSlotFree = TabSkill::passiveLearned < Player::passiveSkillSlots;
    // The hint is lowered first and raised again by any matching skill. With 2 passives learned
    // and 3 slots, an unlearned passive raises it; with 3 of 3, only an unlearned skill of another
    // type does.
    Player::newSkillHint = false;
    for (const auto& skill : Player::vecSkill.list) {
        const bool passive = skill->skillType == kPassiveSkill || skill->skillType == kClassSkill;
        if (skill->level == kNotLearned && (!passive || passiveSlotFree)) Player::newSkillHint = true;
    }
    Player::setHotKeyBuff();
}

// The order of the reads is the wire layout. Values that are not kept are still read, because
// skipping one would shift every field after it and every later skill in the list.
std::shared_ptr<Skill_Info> ReadMessenge::readSkillInfo(myReader& r) {
    const int16_t learnId = r.readShort();
    const int16_t skillId = r.readShort();
    const int16_t iconId = r.readShort();
    const int8_t type = r.readSByte();
    const int8_t targetKind = r.readSByte();
    const std::string name = r.readStringUTF();
    const int16_t effectType = r.readShort();
    const int16_t range = r.readShort();
    const int8_t maxTargets = r.readSByte();
    const int16_t spreadRange = r.readShort();
    const int32_t damage = r.readInt();
    const int16_t manaCost = r.readShort();
    const int32_t cooldown = r.readInt();
    r.readSByte();
    std::string description = r.readStringUTF();
    const int8_t level = r.readSByte();
    r.readShort();
    auto skill = std::make_shared<Skill_Info>(learnId, skillId, iconId, type, targetKind, name, effectType, range, level);
    skill->maxTargets = maxTargets;
    skill->spreadRange = spreadRange;
    skill->damage = damage;
    skill->manaCost = manaCost;
    skill->cooldown = cooldown;
    skill->description = std::move(description);
    skill->group = r.readSByte();
    const int32_t attributes = MessageLimits::readByteCount(r, kAttributeBytes);
    for (int32_t i = 0; i < attributes; ++i) {
        // The code is read in its own statement so that it surely comes before the value; two
        // reads inside one call could run in either order.
        const int8_t code = r.readSByte();
        skill->attributes.emplace_back(code, r.readShort());
    }
    // The two shorts are present only when this byte is positive. They are read past so that the
    // mystic fields come from the right place.
    if (r.readSByte() > 0) {
        r.readShort();
        r.readShort();
    }
    skill->mysticLevel = r.readSByte();
    skill->mysticBonus = r.readSByte();
    return skill;
}

void ReadMessenge::getTemplate(Message& m) {
    guarded(m, [](myReader& r) {
        switch (r.readSByte()) {
            case kMonsterTemplate:
                CatalogyMonster::LoadDataMonTemplate(r);
                break;
            case kPotionTemplate:
                ObjectData::LoadDataPotionTemplate(r, Potion::kPotion);
                // Runs after the template is loaded, as it takes no argument and can only work
                // from shared state.
                Potion::CheckAddDataTemplate();
                break;
            case kHiddenSkillText: {
                const std::string key = std::to_string(r.readSByte());
                std::string text = r.readStringUTF();
                // The new text has to be in the table before Item::CheckAddDataKichAn runs, since
                // that call is not given the key or the text.
                ObjectData::hiddenSkillTexts.remove(key);
                ObjectData::hiddenSkillTexts.put(key, std::move(text));
                Item::CheckAddDataKichAn();
                break;
            }
            case kSplash:
                Plash::readDataPlash(r);
                break;
            case kMapItemTemplate:
                ObjectData::load_Table_Map(r);
                // The world places the waiting items when the count of
                // outstanding requests is back at its base, or at the
                // countdown's tenth frame.
                if (LoadMap::pendingTemplates > LoadMap::kPendingTemplatesBase) LoadMap::pendingTemplates -= 1;
                // Each answer restarts the countdown at 30, so it is timed from the latest one.
                // The guard above keeps an unexpected answer from pushing the count below its
                // base.
                LoadMap::templateCountdown = kTemplatePlacementFrames;
                break;
            default:
                break;
        }
    });
}

void ReadMessenge::getDataInfoPotion(Message& m) {
    guarded(m, [](myReader& r) {
        const int16_t id = r.readShort();
        const std::string text = r.readStringUTF();
        const std::string key = std::to_string(id);
        // An earlier text for the same id is replaced. The table is updated before checkVecNonInfo
        // is told of the id and text.
        Potion::infoTexts.remove(key);
        Potion::infoTexts.put(key, text);
        Potion::checkVecNonInfo(id, text);
    });
}

void ReadMessenge::ReadPartNew(Message& m) {
    guarded(m, [](myReader& r) {
        // The part is decoded in full before putPart is called, so a refused kind or a cut message
        // never reaches the part table.
        CharPartInfo::putPart(readPart(r));
    });
}

void ReadMessenge::Save_RMS_Server(Message& m) {
    guarded(m, [](myReader& r) {
        const int8_t slot = r.readSByte();
        const int16_t length = r.readShort();
        // A length of 0 or less carries no data; the slot is applied all the same.
        std::optional<std::vector<int8_t>> data;
        // The length is a signed short, so a block holds at most 32767 bytes. Without a block the
        // optional stays empty, which setLoadRMSServer can tell apart from an empty vector.
        if (length > 0) data = MessageLimits::readBlock(r, length);
        SaveRms::setLoadRMSServer(slot, data, Player::settingsSlots());
    });
}
