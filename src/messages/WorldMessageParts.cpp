/*
 * Reads up to four trailing ids of a character message, applies them to an object, and answers the
 * small tests that world handlers share.
 */
#include "messages/WorldMessageParts.h"

#include "maps/LoadMap.h"
#include "net/myReader.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"

namespace {
// A single leftover byte is too short for an id and stays unread.
int16_t optionalShort(myReader& r) { return r.available() >= 2 ? r.readShort() : PartEffects::kNone; }

void storeEffect(int16_t& stored, int16_t value) {
    // A value of -1 clears the stored effect, 300 or more replaces it, and 25 leaves it as it was.
    if (value == PartEffects::kNone || value >= PartEffects::kFirstEffect) stored = value;
}
}  // namespace

PartEffects PartEffects::read(myReader& r) {
    PartEffects e;
    e.body = optionalShort(r);
    e.leg = optionalShort(r);
    e.weapon = optionalShort(r);
    e.hairBack = optionalShort(r);
    return e;
}

void PartEffects::apply(MainObject& object) const {
    storeEffect(object.bodyEff, body);
    object.setbody();
    storeEffect(object.legEff, leg);
    object.setLeg();
    storeEffect(object.weaponEff, weapon);
    object.setWeapon();
    // Unlike the effects, the hair id is passed on unfiltered, -1 included.
    object.setHairBay(hairBack);
}

namespace worldmsg {
bool isOwnPlayer(const MainObject* object) { return object && object == GameScreen::player.get(); }

bool onSeaMap() { return LoadMap::mapType == LoadMap::kSeaMap; }

std::shared_ptr<MainObject> liveObject(int16_t id, int8_t category) {
    auto object = MainObject::get_Object(id, category);
    return MainObject::returnAction(object.get()) ? nullptr : object;
}
}  // namespace worldmsg
