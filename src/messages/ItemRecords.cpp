// The item wire records: readers (ReadMessenge) and the items made of them.
#include "messages/ItemRecords.h"

#include "items/Item.h"
#include "items/ItemBoat.h"
#include "items/ItemFashion.h"
#include "items/ItemHair.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "items/Quest_Potion.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"

namespace {
// Wire size of one attribute: an option byte and a value short, 1 + 2 = 3.
constexpr int32_t kAttributeBytes = 3;
constexpr int32_t kShortBytes = 2;
constexpr int8_t kStoneTagWithoutColour = 4;
constexpr int8_t kEquipmentGroup = 3;
constexpr int8_t kLockMarked = 1;

// n × (option id, value); an option outside the attribute table refuses
// the message.
std::vector<MainInfoItem> readAttributes(myReader& r, bool stones) {
    // The count is checked against the bytes left before anything is reserved: 5 attributes need
    // at least 15 more bytes.
    const int32_t count = MessageLimits::readByteCount(r, kAttributeBytes);
    std::vector<MainInfoItem> attributes;
    attributes.reserve(size_t(count));
    const auto& table = ObjectData::attributeNames;
    for (int32_t i = 0; i < count; ++i) {
        const int8_t option = r.readSByte();
        const int16_t value = r.readShort();
        // The option indexes the attribute table below, so a negative or too large one must stop
        // here. The table has to be filled before items arrive, or every attribute is refused.
        if (option < 0 || size_t(option) >= table.size()) throw MessageLimits::Refused();
        const int8_t colour = table[size_t(option)].color;
        // Base attributes all get the base tag. A stone attribute takes its table colour as the
        // tag, except that colour 0 becomes 4; colour 2 stays 2.
        const int8_t tag = !stones ? MainItem::kBaseAttributeTag : colour == 0 ? kStoneTagWithoutColour : colour;
        attributes.emplace_back(option, value, tag);
    }
    return attributes;
}

std::vector<int16_t> readShorts(myReader& r) {
    const int32_t count = MessageLimits::readByteCount(r, kShortBytes);
    std::vector<int16_t> values;
    values.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) values.push_back(r.readShort());
    return values;
}

std::shared_ptr<MainItem> makeItem(const EquipmentRecord& e) {
    auto item = std::make_shared<Item>();
    item->itemId = e.id;
    item->sourceId = e.id;
    item->name = e.name;
    item->iconId = e.iconId;
    // A lock mark of 1 overrides the state sent with it: state 0 with mark 1 gives state 1. With
    // another mark the sent state stands.
    item->lockState = e.lockMark == kLockMarked ? kLockMarked : e.lockState;
    item->lockMark = e.lockMark;
    item->specialSockets = e.specialSockets;
    item->sortGroup = kEquipmentGroup;
    item->setDataItem(e.levelRequire, e.classRequire, e.color, e.timeRemain, e.slot, e.upgradeLevel, e.socketCount,
                      e.inlaidGems, e.craftPoints, e.starMark, e.hiddenSkillId);
    // baseCount tells how many entries at the front of the merged list are base attributes.
    item->setInfoItem(e.attributes, e.baseCount);
    return item;
}

std::shared_ptr<MainItem> makeItem(const PotionRecord& p) {
    return Potion::fromRecord(p.kind, p.templateId, p.quantity, p.shopItem);
}

std::shared_ptr<MainItem> makeItem(const MaterialRecord& m) {
    // The record holds only id, quantity and shop flag; name, icon, prices and lock state come
    // from the template. readUpdateMaterial has already refused unknown ids, so null covers a
    // template that is missing by the time the item is made.
    const auto templ = ObjectData::materialTemplates.get(std::to_string(m.templateId));
    if (!templ) return nullptr;
    auto item =
        std::make_shared<MainMaterial>(MainItem::kMaterialKind, m.templateId, templ->name, templ->materialKind,
                                       templ->iconId, m.quantity, templ->priceXu, templ->priceRuby, templ->lockState);
    item->shopItem = m.shopItem;
    item->setInfoPotion(item->infoText);
    return item;
}

std::shared_ptr<MainItem> makeItem(const QuestItemRecord& q) {
    return std::make_shared<Quest_Potion>(q.id, q.name, q.quantity);
}

std::shared_ptr<MainItem> makeItem(const BoatPartRecord& b) {
    return std::make_shared<ItemBoat>(b.id, b.icon, b.value, b.name, b.slot);
}

std::shared_ptr<MainItem> makeItem(const HairRecord& h) {
    return std::make_shared<ItemHair>(h.kind, h.id, h.name, h.partId);
}

std::shared_ptr<MainItem> makeItem(const FashionRecord& f) {
    return std::make_shared<ItemFashion>(f.id, f.name, f.description, f.iconId, f.parts);
}
}  // namespace

std::shared_ptr<MainItem> ItemRecord::make() const {
    // The visitor calls the makeItem overload of the type held; a type added to the variant needs
    // its own overload or this line doesn't compile. The result can be null for a material without
    // a template.
    return std::visit([](const auto& r) { return makeItem(r); }, record);
}

// Each read moves the position, so the order of these lines is the wire layout, not the order of
// the struct.
ItemRecord ReadMessenge::readUpdateItem(myReader& r) {
    EquipmentRecord e;
    e.id = r.readShort();
    e.name = r.readStringUTF();
    e.classRequire = r.readSByte();
    e.slot = r.readSByte();
    e.iconId = r.readShort();
    e.levelRequire = r.readShort();
    e.upgradeLevel = r.readSByte();
    e.color = r.readSByte();
    e.lockState = r.readSByte();
    e.lockMark = r.readSByte();
    e.specialSockets = r.readSByte();
    e.timeRemain = r.readInt();
    e.craftPoints = r.readShort();
    e.starMark = r.readSByte();
    e.hiddenSkillId = r.readSByte();
    e.attributes = readAttributes(r, false);
    // Taken before the stones are appended: with 2 base and 3 stone attributes baseCount is 2 and
    // the list ends with 5 entries.
    e.baseCount = int32_t(e.attributes.size());
    std::vector<MainInfoItem> stones = readAttributes(r, true);
    e.attributes.insert(e.attributes.end(), stones.begin(), stones.end());
    e.socketCount = r.readSByte();
    e.inlaidGems = readShorts(r);
    return {e};
}

// kind and shopItem come from the caller; the wire carries just the template id and quantity.
ItemRecord ReadMessenge::readUpdatePotion(myReader& r, int8_t kind, bool shopItem) {
    PotionRecord p;
    p.kind = kind;
    p.templateId = r.readShort();
    p.quantity = r.readShort();
    p.shopItem = shopItem;
    // A crew item is only looked up: its template must be known.
    if (kind == Potion::kCrewItem && !ObjectData::crewItemTemplates.get(std::to_string(p.templateId))) {
        throw MessageLimits::Refused();
    }
    return {p};
}

ItemRecord ReadMessenge::readUpdateMaterial(myReader& r, bool shopItem) {
    MaterialRecord m;
    m.templateId = r.readSByte();
    m.quantity = r.readShort();
    m.shopItem = shopItem;
    if (!ObjectData::materialTemplates.get(std::to_string(m.templateId))) throw MessageLimits::Refused();
    return {m};
}

ItemRecord ReadMessenge::readUpdateQuestPotion(myReader& r) {
    QuestItemRecord q;
    q.id = r.readShort();
    q.name = r.readStringUTF();
    q.quantity = r.readShort();
    return {q};
}

ItemRecord ReadMessenge::readUpdateItemBoat(myReader& r) {
    BoatPartRecord b;
    b.id = r.readSByte();
    b.name = r.readStringUTF();
    b.slot = r.readSByte();
    b.value = r.readShort();
    b.icon = r.readShort();
    return {b};
}

ItemRecord ReadMessenge::readUpdateItemHair(myReader& r, int8_t kind) {
    HairRecord h;
    h.kind = kind;
    h.id = r.readSByte();
    h.name = r.readStringUTF();
    // Read and dropped: without this read partId would start one byte too early.
    r.readSByte();
    h.partId = r.readShort();
    // This short ends the record; left unread, it would be taken as the start of whatever the
    // caller reads next.
    r.readShort();
    return {h};
}

ItemRecord ReadMessenge::readUpdateItemFashion(myReader& r) {
    FashionRecord f;
    f.id = r.readSByte();
    f.name = r.readStringUTF();
    f.description = r.readStringUTF();
    f.iconId = r.readShort();
    // The part list has its own one-byte count; a count of 0 or less leaves parts empty.
    f.parts = readShorts(r);
    return {f};
}
