// Player and character object messages: moves, details and worn parts of
// other characters, their removal, death, revival and teleports, the ships
// of sea maps and the local player's ghost state. Each message is read
// whole before it changes the world; a message about an object that is not
// in the world is read only as far as needed and changes nothing.
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hud/InfoShowNotify.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/MainTabShop.h"
#include "items/Uniform.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/ItemRecords.h"
#include "messages/MessageLimits.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "messages/WorldMessageParts.h"
#include "net/Message.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "platform/mSound.h"
#include "ui/GameCanvas.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
using worldmsg::isOwnPlayer;
using worldmsg::liveObject;
using worldmsg::onSeaMap;

// One move is a category byte and three shorts, 1 + 2 + 2 + 2 = 7 bytes.
constexpr int32_t kMoveBytes = 7;
// The least a ship record can take: owner id, x and y make 6 bytes, and the count that opens its
// part list makes the seventh.
constexpr int32_t kShipBytes = 7;
// A flag byte and a part short; a slot that also carries an item is longer, so this is only the
// least size.
constexpr int32_t kWornSlotBytes = 3;
// The part lists name at least the slots the look is made of: up to the
// leg for characters, head to weapon for monsters.
constexpr size_t kCharacterSlots = 6;
constexpr size_t kMonsterSlots = 4;

// Kinds of player objects: 1 a supporter, 2 and 3 drawn with a monster look.
constexpr int8_t kSupporter = 1;
constexpr int8_t kTransporter = 2;
constexpr int8_t kMonsterLook = 3;
constexpr int8_t kSupporterColour = 4;
constexpr int8_t kMonsterLookColour = 2;
constexpr int32_t kLookSpeed = 2;
constexpr int32_t kLandSpeed = 7;
constexpr int32_t kShipLandSpeed = 4;
constexpr int32_t kShipSeaSpeed = 3;
constexpr int32_t kLandWidth = 26;
constexpr int32_t kShipWidth = 100;
constexpr int32_t kSeaBob = 4;
constexpr int8_t kJoinSeaLine = 3;
constexpr int8_t kSpectatorView = 1;

// Removal of a player: delays in frames and the end effects.
constexpr int32_t kFadeFrames = 8;
constexpr int32_t kWalkOffFrames = 10;
constexpr int32_t kSailFrames = 80;
constexpr int32_t kEdgeZone = 100;
constexpr int32_t kFadeEffect = 31;
constexpr int32_t kVanishEffect = 80;
constexpr int32_t kObjectRemoveFrames = 2;
enum RemoveHow : int8_t { kFade = 1, kWalkOff = 2, kSail = 3 };

constexpr int32_t kTeleportEffect = 56;
constexpr int32_t kGhostWakeEffect = 84;
constexpr int32_t kGhostWakeLift = 70;
constexpr int16_t kGhostPicture = 999;
constexpr int32_t kDialogImages = 9000;

constexpr int32_t kDeathSound = 35;
constexpr int32_t kSecondDeathSound = 36;
constexpr int8_t kSecondDeathClass = 4;
constexpr float kDeathVolume = 0.7f;

constexpr int8_t kFashionWeaponSlot = 0;
constexpr int8_t kFashionHeadSlot = 6;
constexpr int8_t kShipItemKind = 4;

// The pointer test comes first on purpose: with no shop screen and no current screen the
// comparison alone would hold, and callers go on to dereference shopTabScreen.
bool shopTabsCurrent() {
    return GameCanvas::shopTabScreen && GameCanvas::currentScreen == GameCanvas::shopTabScreen;
}

void updateShopTabs() {
    if (!shopTabsCurrent()) return;
    for (const auto& tab : GameCanvas::shopTabScreen->tabs.list) {
        if (tab) tab->updateTrangBi();
    }
}

// --- 1: moves ---

void readMoves(myReader& r) {
    // Before the map data is ready the whole message is dropped unread, so no move is queued
    // against a map that is still loading.
    if (!LoadMap::mapDataReady) return;
    // There is no count in front, so the entries run to the end of the message. With 16 bytes
    // left, two moves are read and the last 2 bytes are ignored. Each move is queued as soon as it
    // is read.
    while (r.available() >= kMoveBytes) {
        ObjMove move;
        move.category = r.readSByte();
        move.id = r.readShort();
        move.x = r.readShort();
        move.y = r.readShort();
        GameScreen::addMove(move);
    }
}

// --- -5: details ---

struct MonsterLookDetails {
    int16_t imageId = 0;
    int8_t look = 0;
    int16_t ownerId = 0;
    // Replaces the camp of the common part for these kinds, because applyMonsterLook runs after
    // applyDetails has stored that one.
    int8_t camp = 0;
};

// Everything a details message says, held apart from the object so that a message that breaks off
// halfway leaves the object as it was.
struct CharacterDetails {
    int8_t kind = 0;
    int8_t camp = 0;
    int8_t pkMode = 0;
    // Handed on to setDirNew at the end of applyDetails. Kinds drawn as monsters get -1 in place
    // of kJoinSeaLine.
    int8_t arrival = 0;
    int8_t viewGroup = 0;
    std::string name;
    int16_t level = 0;
    int32_t maxHp = 0;
    int32_t hp = 0;
    int16_t masteryLevel = 0;
    int32_t wantedRank = 0;
    int8_t perfectLevel = 0;
    // Filled exactly when drawnAsMonster(kind) holds. applyDetails chooses its branch by this
    // field and not by the kind.
    std::optional<MonsterLookDetails> monsterLook;
    int8_t classId = 0;
    std::string caption;
    std::string menuText;
    // Empty when the message had no bytes left at that point; the object then keeps the bar colour
    // it has.
    std::optional<int8_t> hpBarStyle;
    PartEffects effects;
};

// Decides both how a details message is laid out and how such an object leaves a sea map, so a new
// kind added here changes readDetails and sailAway together.
bool drawnAsMonster(int8_t kind) { return kind == kTransporter || kind == kMonsterLook; }

// The reads follow the order of the fields in the message, so none can be moved or dropped without
// shifting all that come after it.
CharacterDetails readDetails(myReader& r, int8_t category) {
    CharacterDetails d;
    d.kind = r.readSByte();
    d.camp = r.readSByte();
    d.pkMode = r.readSByte();
    d.arrival = r.readSByte();
    d.viewGroup = r.readSByte();
    d.name = r.readStringUTF();
    d.level = r.readShort();
    d.maxHp = r.readInt();
    d.hp = r.readInt();
    d.masteryLevel = r.readShort();
    d.wantedRank = r.readInt();
    d.perfectLevel = r.readSByte();
    // The kind read at the start selects one of two layouts. The monster layout has no class,
    // caption or bar style.
    if (drawnAsMonster(d.kind)) {
        MonsterLookDetails look;
        look.imageId = r.readShort();
        look.look = r.readSByte();
        look.ownerId = r.readShort();
        look.camp = r.readSByte();
        d.monsterLook = look;
    } else {
        d.classId = r.readSByte();
        // This byte is not used, but it has to be consumed or the strings and effects behind it
        // would be read one byte early.
        r.readSByte();
        // The two strings depend on the category from the message's head, not on the kind, so the
        // caller must pass the category it looked the object up with.
        if (category == MainObject::kNpc) {
            d.caption = r.readStringUTF();
            d.menuText = r.readStringUTF();
        }
        // Optional field: if anything is left after the class and texts, its first byte is taken
        // as the bar style and the part effects are read from what follows.
        if (r.available() > 0) d.hpBarStyle = r.readSByte();
    }
    d.effects = PartEffects::read(r);
    return d;
}

// Builds a new ship at the object's present position and facing, replacing any it had. The ship
// carries the object's id, which readBoatParts later checks. It is not put into
// GameScreen::vecBoat here.
void putOnShip(MainObject& object) {
    object.boat = std::make_shared<Boat>(object.id, object.x, object.y, 0, object.face);
    object.dySeaSpeed = kSeaBob;
}

// Needs object.role to be set already, since the name colour depends on it. The arrival is changed
// through the reference for the caller's later setDirNew call.
void applyMonsterLook(MainObject& object, const MonsterLookDetails& look, int8_t& arrival) {
    object.nameColour = object.role == kMonsterLook ? kMonsterLookColour : kSupporterColour;
    object.templateId = look.imageId;
    object.ownerId = look.ownerId;
    object.pkFlag = look.camp;
    object.speed = object.speedSea = kLookSpeed;
    object.setImgMonSterforOtherPlayer(look.look);
    // Arrival 3 is turned into -1 for these kinds, while characters pass it on unchanged.
    if (arrival == kJoinSeaLine) arrival = -1;
    if (onSeaMap()) putOnShip(object);
}

// Spectator numbering: each side counts its members in list order.
void updateIndexView() {
    // Both sides number from 0. Members with viewable 1, 2, 1 in list order get the indices 0, 0,
    // 1; objects with another value keep the index they had.
    int8_t first = 0;
    int8_t second = 0;
    for (const auto& object : GameScreen::vecObject.list) {
        if (!object) continue;
        if (object->viewable == 1) object->viewIndex = first++;
        if (object->viewable == 2) object->viewIndex = second++;
    }
}

// The counterpart of applyMonsterLook for objects drawn as characters. Speed, width and ship are
// set again on each details message, so they follow the kind of map the player is on now.
void applyCharacter(MainObject& object, const CharacterDetails& d) {
    if (onSeaMap()) {
        putOnShip(object);
        object.speed = kShipLandSpeed;
        object.speedSea = kShipSeaSpeed;
        object.w = kShipWidth;
    } else {
        // Off the sea a ship left over from an earlier map is dropped, and both speeds are set to
        // the walking speed.
        object.boat.reset();
        object.speed = object.speedSea = kLandSpeed;
        object.w = kLandWidth;
    }
    object.classId = d.classId;
    if (object.category == MainObject::kNpc) {
        object.npcTalk = d.caption;
        object.menuTitle = d.menuText;
    }
    if (d.hpBarStyle) object.barColour = *d.hpBarStyle;
    if (LoadMap::mapType == LoadMap::kTrainingMap) {
        GlobalService::gI().List_Skill_Map_Train(object.id);
        object.setInfoMapTrain();
    }
    // The rest concerns spectators only. The numbering is redone for the whole list because
    // applyDetails has just stored this object's viewable value, which can shift the members
    // behind it.
    if (GameScreen::viewType != kSpectatorView) return;
    updateIndexView();
    // The first character described after entering becomes the one being watched, and later ones
    // do not replace it. The lookup by id is needed because the target is held as a pointer and
    // only a reference is at hand.
    if (GameScreen::viewEntered && !GameScreen::viewTarget) {
        GameScreen::viewTarget = MainObject::get_Object(object.id, object.category);
    }
}

// The common fields are stored first, since the branch helpers read role from the object and may
// overwrite pkFlag. The direction, the name's width and the part effects come last, when ship and
// look are settled.
void applyDetails(MainObject& object, const CharacterDetails& d) {
    object.role = d.kind;
    object.pkFlag = d.camp;
    object.pkType = d.pkMode;
    object.viewable = d.viewGroup;
    object.name = d.name;
    object.level = d.level;
    object.maxHp = d.maxHp;
    object.hp = d.hp;
    // An object that arrives with no hit points is put straight into the dead state: beginDie gets
    // no killer, and dieDone marks the dying as already over.
    if (d.hp > 0) {
        object.action = MainObject::kStand;
    } else {
        object.beginDie(nullptr);
        object.dieDone = true;
    }
    object.maxLevelPoint = d.masteryLevel;
    object.wantedIcon = d.wantedRank;
    object.perfectMark = d.perfectLevel;
    // Only supporters are coloured here. Kinds 2 and 3 get their colour in applyMonsterLook, and
    // other kinds keep the colour they have.
    if (d.kind == kSupporter) object.nameColour = kSupporterColour;
    // A copy, because the details are const and the monster branch may change the value before
    // setDirNew uses it.
    int8_t arrival = d.arrival;
    if (d.monsterLook) {
        applyMonsterLook(object, *d.monsterLook, arrival);
    } else {
        applyCharacter(object, d);
    }
    object.infoReady = true;
    object.setDirNew(arrival);
    object.setWName();
    d.effects.apply(object);
}

void readCharInfo(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    if (!object) return;
    // The argument is evaluated before the call, so the details are read completely before
    // applyDetails touches the object.
    applyDetails(*object, readDetails(r, category));
}

// --- 19: worn parts ---

struct WornSlot {
    // Set only for the local player and only when the slot's flag byte is 1; otherwise the slot is
    // just a part to draw.
    std::optional<ItemRecord> item;
    int16_t part = PartEffects::kNone;
};

struct Wearing {
    int16_t head = 0;
    int16_t hair = 0;
    std::vector<WornSlot> slots;
    PartEffects effects;
};

// Whether the object is the local player changes the length of the slots, and whether it is a
// monster changes the least number of slots, so the caller has to settle both before reading.
Wearing readWearing(myReader& r, bool ownPlayer, bool monster) {
    Wearing w;
    w.head = r.readShort();
    w.hair = r.readShort();
    const int32_t n = MessageLimits::readByteCount(r, kWornSlotBytes);
    w.slots.resize(static_cast<size_t>(n));
    for (WornSlot& slot : w.slots) {
        // Only the local player's slots carry the item itself.
        if (r.readSByte() == 1 && ownPlayer) slot.item = ReadMessenge::readUpdateItem(r);
        slot.part = r.readShort();
    }
    // Refusing a short list here keeps it from the look code: a character with five slots is
    // refused, while a monster with four is accepted.
    if (w.slots.size() < (monster ? kMonsterSlots : kCharacterSlots)) throw MessageLimits::Refused();
    w.effects = PartEffects::read(r);
    return w;
}

// The local player's worn items by slot; an item with the star mark gives
// the hit-point bar the colour row of its hidden skill.
void putOnWornItems(MainObject& player, const std::vector<WornSlot>& slots) {
    for (size_t i = 0; i < slots.size(); ++i) {
        // A slot without an item is skipped, and whatever wornItems holds under that number stays
        // as it is.
        if (!slots[i].item) continue;
        std::shared_ptr<MainItem> item = slots[i].item->make();
        if (!item) continue;
        // The star mark has to be read before the next line moves the item away. If several worn
        // items have it, the last slot decides the colour.
        if (item->starMark == 1) player.barColour = item->hiddenSkillId;
        // The key is the slot number as text, so the fourth slot is stored under "3".
        player.wornItems.put(std::to_string(i), std::move(item));
    }
}

void applyWearing(MainObject& object, const Wearing& w) {
    object.sethead(w.head);
    object.sethair(w.hair);
    std::vector<int16_t> parts;
    // Slots without a part are kept in the list, so that the position in it remains the slot
    // number.
    for (const WornSlot& slot : w.slots) parts.push_back(slot.part);
    const bool own = isOwnPlayer(&object);
    // The items go on before the shop tabs, the info refresh and the uniform check below, which
    // are there to show the new equipment.
    if (own) putOnWornItems(object, w.slots);
    if (object.category == MainObject::kMonster) {
        object.setWearingMon(parts);
    } else {
        object.setWearing(parts);
    }
    if (own) {
        updateShopTabs();
        TabScreen::refreshInfo = true;
        Uniform::checkIndexItem(false);
    }
    w.effects.apply(object);
}

void readCharWearing(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    if (!object) return;
    // Reading finishes before applyWearing starts, so a refused list changes neither the look nor
    // the worn items.
    applyWearing(*object, readWearing(r, isOwnPlayer(object.get()), category == MainObject::kMonster));
}

// --- -104: fashion look ---

void readFashion(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    if (!object) return;
    const int8_t slot = r.readSByte();
    const int16_t look = r.readShort();
    const auto& player = GameScreen::player;
    // The weapon look is matched by name instead of by id, and so is stored only on objects that
    // bear the local player's name.
    if (slot == kFashionWeaponSlot && player && object->name == player->name) object->weaponFashion = look;
    // Any object in the world can get a new head. Slots other than 0 and 6 have no effect.
    if (slot == kFashionHeadSlot) object->sethead(look);
}

// --- 3 and 13: removal ---

void vanish(const std::shared_ptr<MainObject>& object) {
    // The effect is placed at half the object's height: at y 200 with a hone of 40 it appears at
    // 180.
    GameScreen::addEffectEnd(kVanishEffect, 0, object->x, object->y - object->hone / 2, object->face, object);
}

// Finds the row whose first column is the current map's id. The result points into
// ObjectData::seaRoutes, so use it at once and do not keep it; it is null when no row fits.
const std::array<int16_t, 6>* seaRouteFromHere() {
    const int32_t mapId = GameCanvas::loadMap ? GameCanvas::loadMap->mapID : -1;
    const auto& routes = ObjectData::seaRoutes;
    const auto row = std::find_if(routes.begin(), routes.end(), [&](const auto& r) { return r[0] == mapId; });
    return row == routes.end() ? nullptr : &*row;
}

void sailAway(const std::shared_ptr<MainObject>& object) {
    // Objects drawn as monsters are only kept for the sailing time. They return before the ship
    // and route are needed.
    if (drawnAsMonster(object->role)) {
        object->lingerFrames = kSailFrames;
        return;
    }
    const auto* route = seaRouteFromHere();
    const auto& ships = GameScreen::vecBoat.list;
    // The ship must be in the map's own list as well as on the object; without that, or without a
    // route for this map, the object vanishes on the spot.
    const bool listed = object->boat && std::find(ships.begin(), ships.end(), object->boat) != ships.end();
    if (!listed || !route) {
        vanish(object);
        return;
    }
    object->lingerFrames = kSailFrames;
    // The boat is known to exist here, because listed is false without one. The row's third and
    // fifth columns supply the other two arguments.
    object->setActionSea((*route)[2] - 1, object->boat->x, (*route)[4]);
}

// Only someone within 100 of a side walks out. On a map 1000 wide, x 50 heads for 0, x 950 heads
// for 1000 and x 500 vanishes. On a map narrower than 200 the left side wins where the zones
// overlap.
void walkOff(const std::shared_ptr<MainObject>& object) {
    const int32_t width = GameCanvas::loadMap ? GameCanvas::loadMap->pixelWidth() : 0;
    if (object->x < kEdgeZone) {
        object->lingerFrames = kWalkOffFrames;
        object->toX = 0;
    } else if (object->x > width - kEdgeZone) {
        object->lingerFrames = kWalkOffFrames;
        object->toX = width;
    } else {
        vanish(object);
    }
}

// Expects removed to be set already. The ways that keep the object visible for a while set
// lingerFrames; those that vanish leave it alone, and so does an unknown value, which vanishes
// too.
void leaveBy(const std::shared_ptr<MainObject>& object, int8_t how) {
    switch (how) {
        case kFade:
            object->lingerFrames = kFadeFrames;
            // The fade effect depends on showAllNames, but the object lingers for the eight frames
            // either way.
            if (GameScreen::showAllNames) {
                GameScreen::addEffectEnd(kFadeEffect, 0, object->x, object->y, object->face, object);
            }
            return;
        case kWalkOff: walkOff(object); return;
        case kSail: sailAway(object); return;
        default: vanish(object); return;
    }
}

void readRemoveChar(myReader& r) {
    const int16_t id = r.readShort();
    // A message that ends after the id removes nobody.
    if (r.available() == 0) return;
    const int8_t how = r.readSByte();
    // The local player is never removed by this message, whatever way of leaving it names.
    if (GameScreen::player && GameScreen::player->id == id) return;
    const auto object = MainObject::get_Object(id, MainObject::kPlayer);
    if (!object) return;
    object->removed = true;
    // With low effects there is no leaving scene: the object is marked, its entries in the move
    // list are dropped, and no linger time is set.
    if (GameCanvas::lowEffect) {
        GameScreen::checkObjRemoveInVecMove(id, MainObject::kPlayer);
        return;
    }
    leaveBy(object, how);
}

void readRemoveObject(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    // Unlike readRemoveChar this takes any category, has no choice of leaving and gives each
    // object the same two frames.
    if (!object || isOwnPlayer(object.get())) return;
    object->removed = true;
    object->lingerFrames = kObjectRemoveFrames;
}

// --- 7, 6, -71, 26: death, revival, teleport ---

void deathSound(const MainObject& victim) {
    // The local player's death is always heard, with a second sound for class 4. Other players'
    // deaths are heard only when random(3) gives 0, and monsters make no sound here.
    if (isOwnPlayer(&victim)) {
        mSound::playSound(victim.classId == kSecondDeathClass ? kSecondDeathSound : kDeathSound, kDeathVolume);
    } else if (victim.category == MainObject::kPlayer && CRes::random(3) == 0) {
        mSound::playSound(kDeathSound, kDeathVolume);
    }
}

void readDeath(myReader& r) {
    const int16_t killerId = r.readShort();
    const int8_t killerCategory = r.readSByte();
    const int16_t victimId = r.readShort();
    const int8_t victimCategory = r.readSByte();
    const int16_t value = r.readShort();
    const auto killer = liveObject(killerId, killerCategory);
    // The killer's points are stored before the victim is checked, so they are updated even if the
    // victim is gone or already dead.
    if (killer && killerCategory == MainObject::kPlayer) killer->pkPoint = value;
    const auto victim = liveObject(victimId, victimCategory);
    // A repeated message finds hp at 0 and stops here, so dying and its sound do not start twice.
    if (!victim || victim->hp <= 0) return;
    victim->hp = 0;
    victim->beginDie(killer);
    deathSound(*victim);
}

void readRevive(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const int32_t maxHp = r.readInt();
    const int32_t maxMp = r.readInt();
    const auto object = liveObject(id, category);
    if (!object) return;
    // The message carries only the maxima, which are stored first so that Reveive works with the
    // new ones.
    object->maxHp = maxHp;
    object->maxMp = maxMp;
    object->Reveive();
}

void readAutoRevive(myReader& r) {
    if (r.readSByte() != 1) return;
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const int32_t seconds = r.readInt();
    const auto object = MainObject::get_Object(id, category);
    if (!object) return;
    // Only mode 0 is switched to 1; any other mode the player has is kept.
    if (isOwnPlayer(object.get()) && Player::autoFireMode == 0) Player::autoFireMode = 1;
    object->countdownSeconds = seconds;
    // The countdown starts from the present clock, so its first second is measured from the
    // arrival of this message.
    object->lastSecondTick = GameCanvas::clockMs;
}

void readTeleport(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const int16_t x = r.readShort();
    const int16_t y = r.readShort();
    const auto object = liveObject(id, category);
    if (!object) return;
    // The object is not moved here. The target point goes to the effect together with the object.
    GameScreen::addEffectEnd_ObjTo(kTeleportEffect, 0, x, y, id, category, object->face, object);
}

// --- -62, -56, -53: ships ---

std::vector<int16_t> readParts(myReader& r) {
    const int32_t n = MessageLimits::readByteCount(r, 2);
    std::vector<int16_t> parts(static_cast<size_t>(n));
    for (int16_t& part : parts) part = r.readShort();
    return parts;
}

// The parts a ship has slots for; a shorter list keeps the rest.
void fitParts(Boat& boat, const std::vector<int16_t>& parts) {
    // Copies no more than both lists hold. For a ship with five slots, three parts replace the
    // first three and seven parts lose the last two.
    const size_t n = std::min(parts.size(), boat.partIds.size());
    std::copy_n(parts.begin(), n, boat.partIds.begin());
}

void readBoatParts(myReader& r) {
    const int16_t id = r.readShort();
    const int8_t category = r.readSByte();
    const auto object = MainObject::get_Object(id, category);
    if (!object) return;
    // The object keeps the full list even without a ship. The list is complete before it is
    // assigned, so a broken message leaves the old parts.
    object->boatParts = readParts(r);
    // Only a ship that carries the object's own id is refitted, as those made by putOnShip do.
    if (object->boat && object->boat->id == object->id) {
        fitParts(*object->boat, object->boatParts);
        object->boat->sailState = object->pkFlag;
    }
    updateShopTabs();
}

struct ShipRecord {
    int16_t ownerId = 0;
    int16_t x = 0;
    int16_t y = 0;
    std::vector<int16_t> parts;
};

void readShips(myReader& r) {
    const int32_t n = MessageLimits::readByteCount(r, kShipBytes);
    // All records are read into this list before the first ship is added, so a message that breaks
    // off adds none.
    std::vector<ShipRecord> ships(static_cast<size_t>(n));
    for (ShipRecord& ship : ships) {
        ship.ownerId = r.readShort();
        ship.x = r.readShort();
        ship.y = r.readShort();
        ship.parts = readParts(r);
    }
    for (const ShipRecord& record : ships) {
        auto ship = std::make_shared<Boat>(record.ownerId, record.x, record.y, 0, MainObject::kRight);
        fitParts(*ship, record.parts);
        GameScreen::addBoatVec_And_mItem(ship, false);
        // Each ship overwrites the lane, so the last record's y remains; an empty list leaves the
        // old value.
        Player::seaLaneY = record.y;
    }
    const auto& player = GameScreen::player;
    if (!player || !player->boat) return;
    const auto& list = GameScreen::vecBoat.list;
    // The player already has a ship object of their own, so the first listed ship with the same id
    // is taken out again to keep it from being there twice.
    const auto own = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s && s->id == player->boat->id; });
    // Passes a copy of the pointer: a reference to the list's element would change or dangle once
    // the call erases that element.
    if (own != list.end()) GameScreen::removeBoatVec_And_mItem(std::shared_ptr<Boat>(*own));
}

// The shop window's item tabs pick the ship just bought.
void pickBoughtShip() {
    if (!shopTabsCurrent()) return;
    for (const auto& tab : GameCanvas::shopTabScreen->tabs.list)
        if (auto* grid = dynamic_cast<MainTabShop*>(tab.get())) grid->updateItemShip();
}

enum ShipResult : int8_t { kShipBought = 0, kShipLeaveShop = 1, kShipNotice = 2 };

void readShip(myReader& r) {
    const int8_t result = r.readSByte();
    const std::string text = r.readStringUTF();
    switch (result) {
        case kShipBought: {
            // Only this result carries an item id. It is read before the dialog opens, so a
            // message without it shows nothing.
            const int16_t itemId = r.readShort();
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text);
            // The focus item is set before the tabs are updated, since it names the ship they are
            // to pick.
            GameCanvas::focusItem = std::make_shared<MainItem>(kShipItemKind, int16_t{-1}, itemId);
            pickBoughtShip();
            return;
        }
        case kShipLeaveShop:
            // The game screen is shown before the dialog opens, and only if the shop is in front;
            // from another screen the player just gets the text.
            if (shopTabsCurrent() && GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
            GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text);
            return;
        case kShipNotice: GameCanvas::Start_Normal_Only_CmdClose_DiaLog(text); return;
        default: return;
    }
}

// --- -55: ghost ---

// The ghost's dialog picture is dropped on both switches: the next look
// asks for the one that fits.
void dropGhostPicture() { ObjectData::tableOf(kDialogImages).erase(std::to_string(kGhostPicture)); }

void readGhost(myReader& r) {
    const int8_t value = r.readSByte();
    const auto& player = GameScreen::player;
    dropGhostPicture();
    // Zero and negative values all end the ghost state. The flag is cleared even when there is no
    // player object to show the effect on.
    if (value <= 0) {
        Player::isGhost = 0;
        if (player) {
            GameScreen::addEffectEnd(kGhostWakeEffect, 0, player->x, player->y - kGhostWakeLift, player->face, player);
        }
        return;
    }
    // The running action is reset and stored ghost keys are cleared, so nothing from before the
    // switch carries over.
    if (player) player->resetAction();
    Player::isGhost = 1;
    Player::ghostKeys.clear();
    auto notice = std::make_shared<InfoShowNotify>(T::ghostWakeNotice, 0);
    notice->setFont(AvMain::setTextColor(0));
    Interface_Game::addInfoServer(std::move(notice));
    // The picture's entry was erased above, so this asks for it afresh.
    ObjectData::getImageAll(kGhostPicture, ObjectData::tableOf(kDialogImages), kDialogImages);
}
}  // namespace

// The handlers below only pair a message with its reading function, which guarded runs on the
// message's reader; the rules for each message are in those functions.
void ReadMessenge::ObjectMove(Message& m) { guarded(m, readMoves); }

void ReadMessenge::char_info(Message& m) { guarded(m, readCharInfo); }

void ReadMessenge::charWearing(Message& m) { guarded(m, readCharWearing); }

void ReadMessenge::Weapon_fashion(Message& m) { guarded(m, readFashion); }

void ReadMessenge::remove_Char(Message& m) { guarded(m, readRemoveChar); }

void ReadMessenge::remove_Obj(Message& m) { guarded(m, readRemoveObject); }

void ReadMessenge::diePlayer(Message& m) { guarded(m, readDeath); }

void ReadMessenge::Revice_Player(Message& m) { guarded(m, readRevive); }

void ReadMessenge::Auto_Revice(Message& m) { guarded(m, readAutoRevive); }

void ReadMessenge::Teleport_Boss(Message& m) { guarded(m, readTeleport); }

void ReadMessenge::update_Part_Boat(Message& m) { guarded(m, readBoatParts); }

void ReadMessenge::Boat_In_Map(Message& m) { guarded(m, readShips); }

void ReadMessenge::Ship(Message& m) { guarded(m, readShip); }

void ReadMessenge::ghost(Message& m) { guarded(m, readGhost); }
