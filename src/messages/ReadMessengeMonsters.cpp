// Monster, NPC and ground item messages: monster details, revival and
// death out of view, the NPC list and NPC details, drops falling, picked up
// or flying to a giant boss, and their reservation. Each message is read
// whole before it changes the world.
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hud/MainHelp.h"
#include "items/MainQuest.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/ReadMessenge.h"
#include "messages/WorldMessageParts.h"
#include "net/Message.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/BigBossFeldmark.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainMonster.h"
#include "world/MainSkill.h"
#include "world/NPC.h"

namespace {
using worldmsg::isOwnPlayer;
using worldmsg::liveObject;

constexpr int32_t kCatchEffect = 32;
constexpr int16_t kNoSkill = -1;

// Smallest wire sizes of an NPC record and of a dropped item.
constexpr int32_t kNpcBytes = 17;
// The sum of an item with an empty name: id 2, kind 1, icon 2, colour 1 and the 2-byte string
// length make 8. A new field in readDrop must be added here too.
constexpr int32_t kDropBytes = 8;
// An empty slot is a lone flag byte. A filled one adds a short, so one byte is the least a slot
// can take.
constexpr int32_t kPartSlotBytes = 1;
// An NPC drawn from parts names at least the worn slots up to the leg.
constexpr size_t kWornSlots = 6;
constexpr int8_t kIslandCrewKind = 98;
constexpr int8_t kCrewDialogCommand = 63;
constexpr int32_t kNpcBodyWidth = 26;
constexpr int32_t kNpcShipWidth = 100;
constexpr int32_t kNpcBodyHeight = 52;

constexpr int8_t kGiantBossMap = 7;
constexpr int32_t kFallbackX = 456;
constexpr int32_t kFallbackY = 240;
// Up to this many drops are tossed from the drop point; more are scattered.
constexpr size_t kTossedDrops = 3;
constexpr int32_t kPickHelpStep = 9;
constexpr int32_t kPickHelpType = 8;
constexpr int8_t kNameKind = 5;
constexpr int8_t kStripColour = 5;
constexpr int32_t kStripFrame = 10;

// --- 4: monster details ---

struct MonsterDetails {
    int16_t id = 0;
    int16_t templateId = 0;
    int16_t x = 0;
    int16_t y = 0;
    int16_t level = 0;
    int32_t hp = 0;
    int32_t maxHp = 0;
    int16_t rangeIndex = 0;
    int16_t reviveTime = 0;
    int8_t elite = 0;
    // Empty when the message ends after the elite byte. That differs from a rank of zero, which
    // applyRank still stores.
    std::optional<int8_t> rank;
};

MonsterDetails readMonster(myReader& r) {
    MonsterDetails d;
    d.id = r.readShort();
    d.templateId = r.readShort();
    d.x = r.readShort();
    d.y = r.readShort();
    d.level = r.readShort();
    d.hp = r.readInt();
    d.maxHp = r.readInt();
    d.rangeIndex = r.readShort();
    d.reviveTime = r.readShort();
    d.elite = r.readSByte();
    if (r.available() > 0) d.rank = r.readSByte();
    return d;
}

// The automation reads the rank back from the name: " Bậc " and the rank.
void applyRank(MainMonster& monster, int8_t rank) {
    // Both fields take the rank even when it is zero or negative; the name grows only for a
    // positive one. setWName comes last so that it works on the finished name.
    monster.nameSuffix = rank;
    monster.maxLevelPoint = rank;
    if (rank <= 0) return;
    monster.name += T::monsterRankWord + std::to_string(rank);
    monster.setWName();
}

// Replaces a monster rather than updating it: the holder of the id is marked removed first, then a
// new object is built and filled. The fields are set before addObject, so the monster enters the
// world complete.
void applyMonster(const MonsterDetails& d) {
    if (const auto old = MainObject::get_Object(d.id, MainObject::kMonster)) old->removed = true;
    const auto monster = MainMonster::createMonster(d.id, d.x, d.y, d.templateId);
    if (!monster) return;
    monster->level = d.level;
    monster->hp = d.hp;
    monster->maxHp = d.maxHp;
    monster->attackSkill = std::make_shared<MainSkill>(kNoSkill, d.rangeIndex);
    monster->reviveSeconds = d.reviveTime;
    monster->eliteMark = d.elite;
    monster->infoReady = true;
    if (d.rank) applyRank(*monster, *d.rank);
    // A monster that was not added gets neither the catch effect nor the dead state below.
    if (!GameScreen::addObject(monster)) return;
    if (monster->catchMark > 0) {
        GameScreen::addEffectEnd_ObjTo(kCatchEffect, 0, monster->x, monster->y, monster->id, monster->category,
                                       monster->dir, monster);
    }
    // A monster that arrives with no health is put straight into the finished dead state.
    // beginDie, which readMonsterDie uses, would start a death now, while this one is already
    // over.
    if (monster->isTru() && monster->hp <= 0) {
        monster->action = MainObject::kDead;
        monster->dieDone = true;
        monster->deathTime = 0;
    }
}

void readMonsterInfo(myReader& r) {
    // Until the map data is ready the message is dropped unread, and no monster is created from it
    // later.
    if (!LoadMap::mapDataReady) return;
    applyMonster(readMonster(r));
}

// The cast gives null for an absent object and for one of another class alike, so callers need a
// single check.
std::shared_ptr<MainMonster> liveMonster(int16_t id) {
    return std::dynamic_pointer_cast<MainMonster>(liveObject(id, MainObject::kMonster));
}

void readMonsterNoneFocus(myReader& r) {
    const auto monster = liveMonster(r.readShort());
    if (!monster) return;
    if (monster->action == MainObject::kDead) {
        // A dead monster with a negative revive time stays dead. With -1 from applyMonster the
        // message ends here; with 0 or 30 the monster revives and goes on to the reset below.
        if (monster->reviveSeconds < 0) return;
        monster->Reveive();
    }
    monster->beginFire();
    // Reached by a monster that was alive as well as by one just revived: either way it loses its
    // combat mark, its target and its automatic move.
    monster->inCombat = 0;
    monster->focusTarget.reset();
    monster->autoMove.reset();
}

void readMonsterDie(myReader& r) {
    const auto monster = MainObject::get_Object(r.readShort(), MainObject::kMonster);
    if (!monster) return;
    const int32_t left = GameScreen::cameraMain.x;
    // A monster within the screen's width is left alone, both edges included; its height is not
    // looked at. With the camera at 300 and a width of 320, a monster at 620 is skipped and one at
    // 621 dies.
    if (monster->x >= left && monster->x <= left + GameCanvas::canvasWidth) return;
    monster->hp = 0;
    monster->beginDie(nullptr);
}

// --- 16, -24, 31, 41: NPCs ---

struct NpcRecord {
    int16_t id = 0;
    std::string name;
    std::string caption;
    std::string menuText;
    int16_t x = 0;
    int16_t y = 0;
    int8_t kind = 0;
    int8_t icon = 0;
    int8_t blockWidth = 0;
    int8_t blockHeight = 0;
    // Decides which of the fields below are on the wire: head, hair and parts when true, imageId
    // and frameMode when false. The other group keeps its defaults.
    bool hasParts = false;
    int16_t head = 0;
    int16_t hair = 0;
    std::vector<int16_t> parts;
    int8_t imageId = 0;
    int8_t frameMode = 0;
};

std::vector<int16_t> readPartSlots(myReader& r) {
    const int32_t k = MessageLimits::readByteCount(r, kPartSlotBytes);
    // Slots start as kNone, and a flag other than 1 leaves that value and reads no short. Two
    // slots sent as flag 1, value 7, flag 0 become 7 and kNone.
    std::vector<int16_t> parts(static_cast<size_t>(k), PartEffects::kNone);
    for (int16_t& part : parts) {
        if (r.readSByte() == 1) part = r.readShort();
    }
    return parts;
}

NpcRecord readNpc(myReader& r) {
    NpcRecord n;
    n.id = r.readShort();
    n.name = r.readStringUTF();
    n.caption = r.readStringUTF();
    n.menuText = r.readStringUTF();
    n.x = r.readShort();
    n.y = r.readShort();
    n.kind = r.readSByte();
    n.icon = r.readSByte();
    n.blockWidth = r.readSByte();
    n.blockHeight = r.readSByte();
    n.hasParts = r.readSByte() != 0;
    if (n.hasParts) {
        n.head = r.readShort();
        n.hair = r.readShort();
        n.parts = readPartSlots(r);
        // Five slots are refused and six accepted. The throw leaves readNpcList before it has
        // removed anyone, so the NPCs already on the map stay.
        if (n.parts.size() < kWornSlots) throw MessageLimits::Refused();
    } else {
        n.imageId = r.readSByte();
        n.frameMode = r.readSByte();
    }
    return n;
}

std::shared_ptr<NPC> makeNpc(const NpcRecord& n) {
    auto npc = std::make_shared<NPC>(n.name, n.caption, n.id, n.x, n.y, n.blockWidth, n.blockHeight,
                                     n.hasParts ? 1 : 0);
    npc->menuTitle = n.menuText;
    npc->npcKind = n.kind;
    npc->npcIcon = n.icon;
    if (n.hasParts) {
        npc->sethead(n.head);
        npc->sethair(n.hair);
        // The width depends on the map at the moment the NPC is made: 100 on a sea map, 26
        // elsewhere. The height is 52 on both.
        npc->w = worldmsg::onSeaMap() ? kNpcShipWidth : kNpcBodyWidth;
        npc->hone = kNpcBodyHeight;
        npc->setWearing(n.parts);
    } else {
        npc->setDataFrame(n.imageId, n.frameMode);
    }
    npc->removed = false;
    npc->infoReady = true;
    return npc;
}

void readNpcList(myReader& r) {
    // The 17 bytes run up to the parts flag: id 2, three empty strings 6, position 4 and five
    // single bytes. What follows the flag varies, so this is a lower bound.
    const int32_t count = MessageLimits::readByteCount(r, kNpcBytes);
    std::vector<NpcRecord> records(static_cast<size_t>(count));
    for (NpcRecord& record : records) record = readNpc(r);
    // The old NPCs go only once the whole new list has been read. An empty list is valid and
    // leaves the map without NPCs.
    GameScreen::RemoveAllNPC();
    bool crewAsked = false;
    for (const NpcRecord& record : records) {
        auto npc = makeNpc(record);
        // The first NPC that cannot be added ends the loop, so those after it in the list are not
        // tried.
        if (!GameScreen::addObject(npc)) break;
        npc->setTypeQuest();
        if (record.kind != kIslandCrewKind || crewAsked) continue;
        // One request per list, however many NPCs of this kind it holds. The flag is local, so the
        // next list asks again.
        crewAsked = true;
        GlobalService::gI().sendEmpty(kCrewDialogCommand);
    }
}

void readNpcInfo(myReader& r) {
    const auto npc = MainObject::get_Object(r.readShort(), MainObject::kNpc);
    if (!npc) return;
    // The four values are read into locals before the NPC is touched; a message that breaks off
    // among them leaves it with its old image and caption.
    const int16_t imageId = r.readShort();
    std::string caption = r.readStringUTF();
    const int8_t blockWidth = r.readSByte();
    const int8_t blockHeight = r.readSByte();
    npc->templateId = imageId;
    npc->npcTalk = std::move(caption);
    // The block is placed at the position the NPC already has, as the message carries none.
    // Without a loaded map this step is skipped, but the caption and image still change.
    if (const auto& map = GameCanvas::loadMap) map->setBlockNPC(npc->x, npc->y, blockWidth, blockHeight);
}

void readNpcName(myReader& r) {
    const auto npc = MainObject::get_Object(r.readShort(), MainObject::kNpc);
    if (!npc) return;
    npc->npcTalk = r.readStringUTF();
}

void readNpcEvent(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t event = r.readSByte();
    const auto npc = MainObject::get_Object(id, MainObject::kNpc);
    if (!npc) return;
    npc->eventType = event;
    npc->setPosEvent();
}

// --- 11, 12, 33, 42: ground items ---

struct DroppedItem {
    int16_t id = 0;
    int8_t kind = 0;
    int16_t iconId = 0;
    int8_t colour = 0;
    std::string name;
};

struct Drop {
    std::vector<DroppedItem> items;
    int16_t sourceId = 0;
    // Goes with sourceId: an object is looked up by id and category together, so the id alone
    // would not name the source.
    int8_t sourceCategory = 0;
    int16_t playerId = 0;
};

Drop readDrop(myReader& r) {
    Drop d;
    const int32_t n = MessageLimits::readByteCount(r, kDropBytes);
    d.items.resize(static_cast<size_t>(n));
    for (DroppedItem& item : d.items) {
        item.id = r.readShort();
        item.kind = r.readSByte();
        item.iconId = r.readShort();
        item.colour = r.readSByte();
        item.name = r.readStringUTF();
    }
    d.sourceId = r.readShort();
    d.sourceCategory = r.readSByte();
    d.playerId = r.readShort();
    return d;
}

// The source object's place, else the player's, else a fixed point.
std::pair<int32_t, int32_t> dropPoint(const Drop& d) {
    auto from = MainObject::get_Object(d.sourceId, d.sourceCategory);
    if (!from) from = MainObject::get_Object(d.playerId, MainObject::kPlayer);
    if (!from) return {kFallbackX, kFallbackY};
    return {from->x, from->y};
}

// The rings that many drops are scattered on, from the item index on: the
// radius, the angle step, and the range of the new random start angle.
struct Ring {
    size_t firstItem;
    int32_t radius;
    int32_t step;
};
// firstItem must rise, as applyDrop moves on one ring at a time. Eight items at 45 degrees close
// the first circle, twelve at 30 the second, and sixteen at 22 cover 352 degrees of the third. The
// last holds 24 at 15 degrees; from item 60 on, the angles repeat.
constexpr Ring kRings[] = {{0, 40, 45}, {8, 60, 30}, {20, 80, 22}, {36, 100, 15}};

std::shared_ptr<Item_Drop> tossed(const DroppedItem& item, std::pair<int32_t, int32_t> at) {
    return std::make_shared<Item_Drop>(item.id, item.kind, item.name, at.first, at.second, item.iconId, item.colour);
}

// The sine and cosine are scaled by 1024 and divided by 1000: the items
// land a little beyond the ring, as the server's layout expects.
std::shared_ptr<Item_Drop> scattered(const DroppedItem& item, std::pair<int32_t, int32_t> at, int32_t radius,
                                     int32_t angle) {
    // applyDrop keeps adding steps without wrapping the angle, so it is brought into range here,
    // before the table functions see it.
    const int32_t a = CRes::fixangle(angle);
    // The product is formed before the integer division, which drops the remainder. At a full
    // cosine of 1024, radius 100 gives 102, while radius 40 gives 40960 / 1000 = 40.
    const int32_t toX = at.first + radius * CRes::getcos(a) / 1000;
    const int32_t toY = at.second + radius * CRes::getsin(a) / 1000;
    return std::make_shared<Item_Drop>(item.id, item.kind, item.name, at.first, at.second, item.iconId,
                                       item.colour, toX, toY);
}

void applyDrop(const Drop& d) {
    const auto at = dropPoint(d);
    if (d.items.size() <= kTossedDrops) {
        for (const DroppedItem& item : d.items) GameScreen::addObject(tossed(item, at));
        return;
    }
    size_t ring = 0;
    int32_t angle = CRes::random(kRings[ring].step);
    for (size_t i = 0; i < d.items.size(); ++i) {
        // The test for a further ring comes first and keeps the index inside kRings. Equality is
        // enough because i grows by one: item 8 starts ring 1 at a fresh random angle, item 20
        // ring 2.
        if (ring + 1 < std::size(kRings) && kRings[ring + 1].firstItem == i) {
            ring += 1;
            angle = CRes::random(kRings[ring].step);
        }
        GameScreen::addObject(scattered(d.items[i], at, kRings[ring].radius, angle));
        angle += kRings[ring].step;
    }
}

void readItemDrop(myReader& r) { applyDrop(readDrop(r)); }

std::shared_ptr<Item_Drop> liveDrop(int16_t id, int8_t category) {
    return std::dynamic_pointer_cast<Item_Drop>(liveObject(id, category));
}

void showPickUp(const Item_Drop& item, const MainObject& picker) {
    // With low effects on, pick-ups by others show no text; the player's own still do.
    if (GameCanvas::lowEffect && !isOwnPlayer(&picker)) return;
    const int32_t x = picker.x;
    const int32_t y = picker.y - picker.hone / 2;
    const bool itemOrPotion = item.category == Item_Drop::kItem || item.category == Item_Drop::kPotion;
    // A positive type of an item or potion is negated to give the text kind: type 3 becomes -3.
    // Type 0 and the other categories, such as quest items, fall back to 5.
    const int8_t kind = itemOrPotion && item.itemType > 0 ? static_cast<int8_t>(-item.itemType) : kNameKind;
    if (item.category == Item_Drop::kPotion && item.itemType == kStripColour) {
        GameScreen::addEffectNumImage(item.name, x, y, kind, AvMainImages::money, kStripFrame);
        return;
    }
    GameScreen::addEffectNum(item.name, x, y, kind);
}

void readPickUp(myReader& r) {
    const int16_t itemId = r.readShort();
    const int8_t category = r.readSByte();
    const int16_t pickerId = r.readShort();
    const auto item = liveDrop(itemId, category);
    if (!item) return;
    const auto picker = liveObject(pickerId, MainObject::kPlayer);
    if (!picker) {
        // With no live picker there is nobody to fly to or show text over, so the item just goes.
        item->removed = true;
        return;
    }
    const bool own = isOwnPlayer(picker.get());
    if (own) {
        if (GameScreen::indexHelp == kPickHelpStep) MainHelp::setNextHelp(false);
        MainHelp::checkRemoveIndexHelp(kPickHelpType);
    }
    showPickUp(*item, *picker);
    // The item is not marked removed here; it stays in the world with its picker set.
    item->picker = picker;
    // Quest progress counts for the player's own pick-ups, and goes by the template of the item on
    // the ground, since the message does not carry it.
    if (own && category == Item_Drop::kQuestItem) MainQuest::updateDataQuestGetPotion(item->templateId);
}

void readPickUpByBoss(myReader& r) {
    if (LoadMap::mapType != kGiantBossMap) return;
    const int16_t itemId = r.readShort();
    const int8_t category = r.readSByte();
    const int8_t bossIndex = r.readSByte();
    const auto item = liveDrop(itemId, category);
    if (!item) return;
    for (const auto& boss : GameScreen::vecBigBoss.list) {
        // The byte is matched against the boss's kind, not its place in the list. Empty entries
        // are skipped and the first match takes the item.
        if (!boss || boss->kind != bossIndex) continue;
        item->bossTarget = boss;
        return;
    }
    // No boss matched, so the item is removed rather than left lying without a target.
    item->removed = true;
}

void readReservation(myReader& r) {
    constexpr int16_t kNoCountdown = -1;
    const int16_t itemId = r.readShort();
    const int8_t category = r.readSByte();
    const int16_t seconds = r.readShort();
    std::string owner = r.readStringUTF();
    const auto item = std::dynamic_pointer_cast<Item_Drop>(MainObject::get_Object(itemId, category));
    if (!item) return;
    item->protectSeconds = seconds;
    // A value of -1 leaves the item's remaining life as it was. Any other value, zero included,
    // replaces it.
    if (seconds != kNoCountdown) item->dropLife = seconds;
    item->protectTime = GameCanvas::clockMs;
    item->dropText = std::move(owner);
    // Set even when the owner's name is empty, so the flag tells that a reservation came, not that
    // there is text.
    item->hasDropText = true;
}
}  // namespace

// None of the readers above catches the refusal a bad record throws; it passes up through guarded,
// which is why each entry point goes through it.
void ReadMessenge::monsterInfo(Message& m) { guarded(m, readMonsterInfo); }

void ReadMessenge::MonsterNoneFocus(Message& m) { guarded(m, readMonsterNoneFocus); }

void ReadMessenge::MonsterDie(Message& m) { guarded(m, readMonsterDie); }

void ReadMessenge::List_NPC(Message& m) { guarded(m, readNpcList); }

void ReadMessenge::get_Info_NPC(Message& m) { guarded(m, readNpcInfo); }

void ReadMessenge::UpdateNameNPC(Message& m) { guarded(m, readNpcName); }

void ReadMessenge::TypeNpcEvent(Message& m) { guarded(m, readNpcEvent); }

// Within ReadMessenge the name Item_Drop means this method and hides the class, so code that needs
// the class belongs in the free functions above.
void ReadMessenge::Item_Drop(Message& m) { guarded(m, readItemDrop); }

void ReadMessenge::GetItemMap(Message& m) { guarded(m, readPickUp); }

void ReadMessenge::GetItemMapLittle(Message& m) { guarded(m, readPickUpByBoss); }

void ReadMessenge::TimeItemDrop(Message& m) { guarded(m, readReservation); }
