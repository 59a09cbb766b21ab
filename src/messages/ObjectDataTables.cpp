/*
 * Turns data blocks from the server or the record store into the in-memory reference tables, and
 * keeps the version numbers of the stored ones. A loader called without a reader asks the server
 * for the block; called with one, it reads the entries into locals, then the version when saving,
 * and only then changes the shared tables. That order matters because reads raise on short data,
 * so a broken block leaves tables and version as they were. The on-demand template loaders use the
 * same entry readers but carry no version.
 */
#include <utility>

#include "items/MainInfoItem.h"
#include "items/Potion.h"
#include "maps/ItemMap.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "ui/SaveRms.h"

namespace {
// Smallest wire size of one entry of each table, so that a count is checked
// against the bytes left before anything is made for it.
constexpr int32_t kAttributeBytes = 4;
constexpr int32_t kNameBytes = 2;
// Image 2, layer 1, dx 2, dy 2 and the cell count 1; the id is not in the bulk block.
constexpr int32_t kItemMapBytes = 8;
constexpr int32_t kCellBytes = 2;
// With empty texts both kinds take 24: the description id of a potion and the length of a crew
// item's text are two bytes each.
constexpr int32_t kPotionBytes = 24;

// The count must already be checked: a negative one would become a huge size in reserve. When a
// read raises, the partial vector is dropped with the exception.
template <class Read>
auto readEntries(myReader& r, int32_t count, Read read) {
    std::vector<decltype(read(r))> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) entries.push_back(read(r));
    return entries;
}

std::vector<std::string> readNames(myReader& r) {
    const int32_t count = MessageLimits::readShortCount(r, kNameBytes);
    return readEntries(r, count, [](myReader& in) { return in.readStringUTF(); });
}

std::shared_ptr<ItemMap> readItemMap(myReader& r, int16_t id) {
    auto item = std::make_shared<ItemMap>();
    item->templateId = id;
    item->imageId = r.readShort();
    item->layer = r.readSByte();
    item->dx = r.readShort();
    item->dy = r.readShort();
    const int32_t cells = MessageLimits::readByteCount(r, kCellBytes);
    item->blockedCells = readEntries(r, cells, [](myReader& in) {
        // Read in its own statement because C++ does not fix the order in which function arguments
        // are evaluated; two reads in one call could swap dx and dy.
        const int8_t dx = in.readSByte();
        return std::pair<int8_t, int8_t>(dx, in.readSByte());
    });
    item->loaded = true;
    return item;
}

std::shared_ptr<Potion> readPotion(myReader& r, int8_t kind) {
    // Each field goes into a local first, so the bytes are consumed in wire order and not in the
    // argument order of the call below.
    const int16_t id = r.readShort();
    const int16_t iconId = r.readShort();
    const std::string name = r.readStringUTF();
    // Potions fetch their description by its id; crew items carry it.
    const int16_t infoId = kind == Potion::kPotion ? r.readShort() : int16_t(-1);
    const std::string infoText = kind == Potion::kPotion ? std::string() : r.readStringUTF();
    const int32_t priceXu = r.readInt();
    const int16_t priceRuby = r.readShort();
    const int8_t lockState = r.readSByte();
    const int8_t potionKind = r.readSByte();
    const int16_t cooldownMs = r.readShort();
    const int16_t potionValue = r.readShort();
    const int16_t templateExtra = r.readShort();
    const std::string caption = r.readStringUTF();
    auto potion = Potion::Update_Potion_Tem(kind, id, iconId, name, infoText, lockState, priceXu, priceRuby,
                                            potionKind, cooldownMs, potionValue, templateExtra, caption);
    potion->infoId = infoId;
    return potion;
}

// Any kind other than kPotion selects the crew-item table.
MyHashTable<std::string, std::shared_ptr<Potion>>& templatesOf(int8_t kind) {
    return kind == Potion::kPotion ? ObjectData::potionTemplates : ObjectData::crewItemTemplates;
}

// The old entry is removed first, so the new value takes the place of one under the same id; when
// a block repeats an id, the last entry wins.
template <class Value>
void putReplacing(MyHashTable<std::string, Value>& table, int32_t id, Value value) {
    const std::string key = std::to_string(id);
    table.remove(key);
    table.put(key, std::move(value));
}

// The version that follows a table read for storing; none otherwise.
std::optional<int16_t> trailingVersion(myReader& r, bool save) {
    if (!save) return std::nullopt;
    return r.readShort();
}

void commitVersion(const ObjectData::StoredTable& table, std::optional<int16_t> version) {
    if (version) ObjectData::keepVersion(table, *version);
}
}  // namespace

// The adjacent literals join, so record "dataAttri" gets the version record "VerdataAttri". The
// version member is a reference, so writing through the const entry updates the variable named
// here.
#define STORED_TABLE(function, record, kind, version)                       \
    const ObjectData::StoredTable& ObjectData::function() {                 \
        static const StoredTable table{record, "Ver" record, kind, version}; \
        return table;                                                       \
    }
STORED_TABLE(attributeTable, "dataAttri", 2, SaveRms::verAttri)
STORED_TABLE(mapNameTable, "dataNameMap", 6, SaveRms::verNameMap)
STORED_TABLE(questItemNameTable, "dataNamePotionquest", 7, SaveRms::verNamePotionquest)
STORED_TABLE(itemMapTable, "dataItemMap", 9, SaveRms::verItemMap)
STORED_TABLE(upgradeTable, "dataUpgradeSave", 12, SaveRms::verUpgradeSave)
STORED_TABLE(monsterTable, "dataMon", 15, SaveRms::verMon)
STORED_TABLE(potionTable, "dataPotion", 28, SaveRms::verPotion)
STORED_TABLE(crewItemTable, "dataPotionClan", 29, ObjectData::verPotionClan)
STORED_TABLE(charPartTable, "dataCharPart", 23, SaveRms::verCharPart)
#undef STORED_TABLE

void ObjectData::loadVersions() { verPotionClan = SaveRms::loadVer(crewItemTable().versionRecord); }

void ObjectData::keepVersion(const StoredTable& table, int16_t version) {
    table.version = version;
    SaveRms::saveVer(version, table.versionRecord);
}

// For kinds 13, 17 and 19 the data itself is the mark: an empty table or an offset of exactly 0
// counts as not held, so the login may ask again.
bool ObjectData::holdsDataTable(int8_t kind) {
    switch (kind) {
        case 11: return materialsLoaded;
        case 13: return !seaRoutes.empty();
        case 17: return serverTimeOffset != 0;
        case 19: return !upgradeRates.empty();
        case 26: return hiddenSkillTextsLoaded;
        default: return false;
    }
}

void ObjectData::LoadNameAttribute(std::optional<DataInputStream> in, bool save) {
    if (!in) return GlobalService::gI().get_DATA(attributeTable().requestKind);
    myReader& r = in->r;
    const int32_t count = MessageLimits::readShortCount(r, kAttributeBytes);
    auto table = readEntries(r, count, [](myReader& e) {
        std::string name = e.readStringUTF();
        const int8_t color = e.readSByte();
        return MainInfoItem(std::move(name), color, e.readSByte());
    });
    const auto version = trailingVersion(r, save);
    attributeNames = std::move(table);
    commitVersion(attributeTable(), version);
}

void ObjectData::LoadNameMap(std::optional<DataInputStream> in, bool save) {
    if (!in) return GlobalService::gI().get_DATA(mapNameTable().requestKind);
    auto names = readNames(in->r);
    const auto version = trailingVersion(in->r, save);
    mapNames = std::move(names);
    commitVersion(mapNameTable(), version);
}

void ObjectData::LoadNamePotionQuest(std::optional<DataInputStream> in, bool save) {
    if (!in) return GlobalService::gI().get_DATA(questItemNameTable().requestKind);
    auto names = readNames(in->r);
    const auto version = trailingVersion(in->r, save);
    questItemNames = std::move(names);
    commitVersion(questItemNameTable(), version);
}

void ObjectData::load_Table_Map(std::optional<DataInputStream> in, bool save) {
    if (!in) return GlobalService::gI().get_DATA(itemMapTable().requestKind);
    myReader& r = in->r;
    const int32_t count = MessageLimits::readShortCount(r, kItemMapBytes);
    std::vector<std::shared_ptr<ItemMap>> items;
    items.reserve(static_cast<size_t>(count));
    // The id is the position in the block: the third entry becomes template 2.
    for (int32_t id = 0; id < count; ++id) items.push_back(readItemMap(r, static_cast<int16_t>(id)));
    const auto version = trailingVersion(r, save);
    // Entries are merged by id; an id beyond this block's count keeps its earlier template.
    for (auto& item : items) {
        // Copied before the move, because the argument order is open and item may be empty by the
        // time its id is read.
        const int16_t id = item->templateId;
        putReplacing(itemMapTemplates, id, std::move(item));
    }
    commitVersion(itemMapTable(), version);
}

void ObjectData::load_Table_Map(myReader& r) {
    const int16_t id = r.readShort();
    // The template is read completely before putReplacing removes the old one, so a short message
    // keeps it.
    putReplacing(itemMapTemplates, id, readItemMap(r, id));
}

void ObjectData::UpdateDataPotion(std::optional<DataInputStream> in, bool save, int8_t kind) {
    const StoredTable& stored = kind == Potion::kPotion ? potionTable() : crewItemTable();
    if (!in) return GlobalService::gI().get_DATA(stored.requestKind);
    myReader& r = in->r;
    const int32_t count = MessageLimits::readShortCount(r, kPotionBytes);
    auto potions = readEntries(r, count, [kind](myReader& e) { return readPotion(e, kind); });
    const auto version = trailingVersion(r, save);
    for (auto& potion : potions) {
        const int16_t id = potion->itemId;
        putReplacing(templatesOf(kind), id, std::move(potion));
    }
    commitVersion(stored, version);
}

void ObjectData::LoadDataPotionTemplate(myReader& r, int8_t kind) {
    auto potion = readPotion(r, kind);
    const int16_t id = potion->itemId;
    putReplacing(templatesOf(kind), id, std::move(potion));
}
