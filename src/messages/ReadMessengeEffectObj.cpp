// Message -15: effects the server puts on an object. Every kind is a row:
// the fields it carries after the common ones, the routine that shows it
// and the effect number it shows. A kind without a row shows nothing; an
// object that is not in the world shows nothing.
#include <algorithm>
#include <array>
#include <memory>

#include "hud/MainHelp.h"
#include "items/MainItem.h"
#include "messages/MainClan.h"
#include "messages/ReadMessenge.h"
#include "net/Message.h"
#include "ui/GameCanvas.h"
#include "ui/TabScreen.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Tells readExtra which fields follow the common ones. The reader takes bytes in sequence, so a
// row naming the wrong layout would fill the wrong fields.
enum class Extra { kNone, kTile, kObject, kSubKind, kObjectLook, kCrew };

// One decoded message. Fields its kind does not carry stay zero, so a routine may only rely on the
// extras its row asks for.
struct EffectObj {
    int8_t kind = 0;
    int16_t id = 0;
    int8_t category = 0;
    int16_t value = 0;
    int16_t tileX = 0;
    int16_t tileY = 0;
    int16_t otherId = 0;
    int8_t otherCategory = 0;
    int8_t sub = 0;
    int16_t look = 0;
    int16_t crewId = 0;
};

// Declared ahead because Routine takes a Row while Row itself holds a Routine.
struct Row;
using Object = std::shared_ptr<MainObject>;
using Routine = void (*)(const Object& o, const EffectObj& e, const Row& row);

// `effect` the end effect shown, `sub` its sub-kind (or the base of a
// table), `facing` whether it takes the object's facing.
struct Row {
    // The search key for rowOf; the row's position in the table has no meaning.
    int8_t kind;
    Extra extra;
    Routine routine;
    int32_t effect;
    int32_t sub = 0;
    bool facing = false;
};

// Turns tile numbers into world positions: tile 10 becomes 240.
constexpr int32_t kTile = 24;
constexpr int32_t kNoDirection = 0;

int32_t direction(const MainObject& o, const Row& row) { return row.facing ? o.face : kNoDirection; }

// Anchors the effect to the object itself. Only y is passed separately, so that lifted can raise
// it without moving the object.
void objTo(const Object& o, const Row& row, int32_t sub, int32_t y) {
    GameScreen::addEffectEnd_ObjTo(row.effect, sub, o->x, y, o->id, o->category, direction(*o, row), o);
}

void timed(const Object& o, int32_t effect, int32_t sub, int16_t towardId, int8_t towardCategory, int32_t dir,
           int32_t time) {
    GameScreen::addEffectEnd_Time(effect, sub, o->x, o->y, towardId, towardCategory, dir, o, time);
}

// The null test comes first because an uncreated tab screen is null too and would otherwise equal
// a missing current screen.
bool tabScreenCurrent() {
    const MainScreen* current = GameCanvas::currentScreen;
    return current && (current == GameCanvas::tabScreen.get() || current == GameCanvas::shopTabScreen);
}

// Leaves screens other than the two tab screens alone, so an effect message does not close them.
void backToWorld() {
    if (tabScreenCurrent() && GameCanvas::gameScreen) GameCanvas::gameScreen->Show();
}

// --- routines ---

// The bag's equipment of the new level shows its level line as wearable.
void setUpLv(int32_t level) {
    constexpr int8_t kEquipment = 3;
    constexpr int8_t kWearableColour = 4;
    for (const auto& item : Player::vecInventory.list) {
        // The match is exact: at level 20 only equipment requiring 20 is recoloured, not pieces
        // requiring 19 or 21.
        if (!item || item->typeObject != kEquipment || item->levelRequire != level) continue;
        for (auto& line : item->infoLines.list) {
            if (line.tag == MainItem::kLevelLineTag) line.color = kWearableColour;
        }
    }
}

// The pending step 13 wins over the level test, so reaching level 20 during that step adds 13
// again and not 19.
void setHelp(int32_t level) {
    constexpr int32_t kLevelUpStep = 13;
    constexpr int32_t kLevelTwentyStep = 19;
    constexpr int32_t kLevelTwenty = 20;
    if (GameScreen::indexHelp == kLevelUpStep) {
        MainHelp::addStep(kLevelUpStep, 0);
    } else if (level == kLevelTwenty) {
        MainHelp::addStep(kLevelTwentyStep, 0);
    }
}

// The message carries no level. Help and item colours use the level the object already holds, so
// that must be up to date before this runs.
void levelUp(const Object& o, const EffectObj&, const Row& row) {
    if (o == GameScreen::player) {
        setHelp(o->level);
        setUpLv(o->level);
    }
    objTo(o, row, row.sub, o->y);
}

// Another player's buff must not close the local player's tab screen, hence the test. The
// message's value is ignored and 0 is passed.
void buffAfterScreen(const Object& o, const EffectObj&, const Row& row) {
    if (o == GameScreen::player) backToWorld();
    o->addEffBuff(3, int16_t(row.effect), 0);
}

// Position and move target are set together; with only x and y changed, the old target would
// remain and the object could walk back to it.
void jump(const Object& o, const EffectObj& e, const Row& row) {
    o->x = o->toX = e.tileX * kTile;
    o->y = o->toY = e.tileY * kTile;
    o->addEffBuff(3, int16_t(row.effect), e.value);
}

void onObject(const Object& o, const EffectObj&, const Row& row) { objTo(o, row, row.sub, o->y); }

void lifted(const Object& o, const EffectObj&, const Row& row) { objTo(o, row, row.sub, o->y - 2); }

// The sub-kind comes from the message here, and row.sub is not used.
void withSubKind(const Object& o, const EffectObj& e, const Row& row) { objTo(o, row, e.sub, o->y); }

// The other object is not looked up, only its id and category are handed on. Facing is passed
// regardless of row.facing, and value serves as the time.
void towardOther(const Object& o, const EffectObj& e, const Row& row) {
    timed(o, row.effect, row.sub, e.otherId, e.otherCategory, o->face, e.value);
}

void timedOnSelf(const Object& o, const EffectObj& e, const Row& row) {
    timed(o, row.effect, row.sub, o->id, o->category, kNoDirection, e.value);
}

// The effect appears on the other object, and is skipped if that one is gone. The firing action on
// o plays either way.
void petHit(const Object& o, const EffectObj& e, const Row& row) {
    if (const auto other = MainObject::get_Object(e.otherId, e.otherCategory)) {
        GameScreen::addEffectEnd_ObjTo(row.effect, 0, other->x, other->y, other->id, other->category, kNoDirection,
                                       o);
    }
    o->setPetActionFire();
}

void endAtObject(const Object& o, const EffectObj&, const Row& row) {
    GameScreen::addEffectEnd(row.effect, row.sub, o->x, o->y, kNoDirection, o);
}

// The looks of the shot family, in sub-kind order; 611 is sub-kind 24.
constexpr std::array<int16_t, 8> kShotLooks{180, 181, 182, 193, 233, 234, 235, 577};
constexpr int16_t kLastShotLook = 611;
constexpr int32_t kLastShotSub = 24;

// The look's place in the table is added to the row's base: look 193 is at index 3, giving 3 for
// kind 12 and 13 for kind 13. An unlisted look keeps the base, while 611 gives 24 whatever the
// base.
void shot(const Object& o, const EffectObj& e, const Row& row) {
    const auto found = std::find(kShotLooks.begin(), kShotLooks.end(), e.look);
    int32_t sub = row.sub;
    if (found != kShotLooks.end()) sub += int32_t(found - kShotLooks.begin());
    if (e.look == kLastShotLook) sub = kLastShotSub;
    GameScreen::addEffectEnd_ObjTo(row.effect, sub, o->x, o->y, e.otherId, e.otherCategory, kNoDirection, o);
}

// The first effect depends on checkAddEff once a player exists; the timed one is shown regardless.
// Its time is a whole-number tenth of value, so 95 gives 9.
void vanishThenTimed(const Object& o, const EffectObj& e, const Row& row) {
    if (!GameScreen::player || GameScreen::checkAddEff()) {
        GameScreen::addEffectEnd(80, 0, o->x, o->y - o->hone / 2, kNoDirection, o);
    }
    timed(o, row.effect, row.sub, o->id, o->category, kNoDirection, e.value / 10);
}

// Unlike buffAfterScreen, this leaves the tab screen whichever object the effect is on.
void screenThenObject(const Object& o, const EffectObj&, const Row& row) {
    backToWorld();
    objTo(o, row, row.sub, o->y);
}

// The crew kinds act on every player in or out of the crew.
template <class Act>
void forPlayers(int16_t crewId, bool inCrew, Act act) {
    // Act runs while this list is being walked, so it must not add or remove objects.
    for (const auto& p : GameScreen::vecObject.list) {
        if (!p || p->removed || p->category != MainObject::kPlayer) continue;
        // A player without a clan counts as outside the crew, and is therefore hit by the kinds
        // that spare members.
        const bool member = p->clan && p->clan->id == crewId;
        if (member == inCrew) act(p);
    }
}

// The named object is unused, yet it must exist, because readEffectObj stops without it. Effect
// numbers are fixed in the crew routines, so editing their table rows changes nothing shown.
void crewStunned(const Object&, const EffectObj& e, const Row&) {
    forPlayers(e.crewId, false, [&](const Object& p) {
        p->addEffSpec(1, e.value);
        timed(p, 149, 0, p->id, p->category, kNoDirection, e.value);
    });
}

// One value drives two durations: 50 gives effect 151 a time of 50 and effect 150 a time of 5.
void crewMarked(const Object&, const EffectObj& e, const Row&) {
    forPlayers(e.crewId, false, [&](const Object& p) {
        timed(p, 151, 0, p->id, p->category, kNoDirection, e.value);
        timed(p, 150, 0, p->id, p->category, kNoDirection, e.value / 10);
    });
}

// The reverse selection of the other two crew kinds: members receive it, everyone else is passed
// over.
void crewGuarded(const Object&, const EffectObj& e, const Row&) {
    forPlayers(e.crewId, true, [&](const Object& p) {
        timed(p, 151, 1, p->id, p->category, kNoDirection, e.value);
        p->addEffSpec(11, e.value);
    });
}

// Keep the size equal to the number of rows. A larger one would add zeroed rows with kind 0 and a
// null routine. Columns left out fall back to sub 0 and no facing.
const std::array<Row, 26> kRows{{
    {0, Extra::kNone, levelUp, 28, 0, true},
    {1, Extra::kNone, buffAfterScreen, 165},
    {2, Extra::kTile, jump, 17},
    {3, Extra::kNone, onObject, 46, 0, true},
    {4, Extra::kObject, towardOther, 96},
    {5, Extra::kObject, towardOther, 97},
    {6, Extra::kObject, petHit, 101},
    {7, Extra::kNone, onObject, 101},
    {8, Extra::kSubKind, withSubKind, 104},
    {9, Extra::kSubKind, withSubKind, 105},
    {10, Extra::kNone, onObject, 106},
    {11, Extra::kNone, endAtObject, 115},
    {12, Extra::kObjectLook, shot, 127, 0},
    {13, Extra::kObjectLook, shot, 127, 10},
    {14, Extra::kNone, timedOnSelf, 130},
    {15, Extra::kNone, timedOnSelf, 131},
    {16, Extra::kCrew, crewStunned, 149},
    {17, Extra::kCrew, crewMarked, 151},
    {18, Extra::kCrew, crewGuarded, 151},
    {19, Extra::kNone, vanishThenTimed, 152},
    {20, Extra::kNone, screenThenObject, 153},
    {21, Extra::kNone, timedOnSelf, 156},
    {22, Extra::kNone, onObject, 159, 0, true},
    {23, Extra::kNone, screenThenObject, 158},
    {24, Extra::kNone, lifted, 162},
    {25, Extra::kNone, screenThenObject, 178},
}};

// Returns the first match, so a second row with the same kind would never be reached. The pointer
// refers to the static table and needs no ownership.
const Row* rowOf(int8_t kind) {
    const auto found = std::find_if(kRows.begin(), kRows.end(), [&](const Row& r) { return r.kind == kind; });
    return found == kRows.end() ? nullptr : &*found;
}

void readExtra(myReader& r, Extra extra, EffectObj& e) {
    switch (extra) {
        case Extra::kTile:
            e.tileX = r.readShort();
            e.tileY = r.readShort();
            return;
        case Extra::kObject:
        case Extra::kObjectLook:
            e.otherId = r.readShort();
            e.otherCategory = r.readSByte();
            // The look follows the same id and category that kObject reads, which is why both
            // cases share this branch.
            if (extra == Extra::kObjectLook) e.look = r.readShort();
            return;
        case Extra::kSubKind: e.sub = r.readSByte(); return;
        case Extra::kCrew: e.crewId = r.readShort(); return;
        case Extra::kNone: return;
    }
}

void readEffectObj(myReader& r) {
    EffectObj e;
    e.kind = r.readSByte();
    e.id = r.readShort();
    e.category = r.readSByte();
    e.value = r.readShort();
    const Row* row = rowOf(e.kind);
    // Without a row the layout of the remaining bytes is unknown, so nothing more is read.
    if (!row) return;
    readExtra(r, row->extra, e);
    // A player whose details have not come yet shows it too.
    const auto object = MainObject::get_Object(e.id, e.category);
    if (!object) return;
    row->routine(object, e, *row);
}
}  // namespace

void ReadMessenge::Effect_Obj(Message& m) { guarded(m, readEffectObj); }
