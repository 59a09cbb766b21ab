// Monster, NPC and ground item messages on payloads built here: monster
// details with and without a loaded template and with its rank, revival and
// death out of view, the NPC list and its crew request, NPC details, drops
// tossed or scattered, picked up, flying to a giant boss, and reserved.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "WorldMessageTest.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "messages/CatalogyMonster.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/CRes.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/BigBossFeldmark.h"
#include "world/GameScreen.h"
#include "world/Item_Drop.h"
#include "world/MainMonster.h"
#include "world/MainSkill.h"
#include "world/NPC.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

using msgtest::Payload;
using msgtest::Sent;

namespace {

// Tests here hand big-endian payloads to the message dispatcher through send() and then read the
// world back: objects by id and category, effects, and requests left in the send queue. Most
// follow-up messages act on something an earlier one made, so a monster must come from 4 before 5
// or 24 touches it, and a drop from 11 before 12, 33 or 42. The world lives in static containers,
// so the fixture's SetUp decides what a test starts from. Truncated payloads recur because a
// message has to be read to its end before any of it may take effect.
constexpr int kWalker = 40;
constexpr int kTower = 41;
constexpr int kCatchable = 115;

// The table is keyed by the decimal text of the id. A template has to be registered here, with
// loaded set, before message 4 names it; an id that was never registered stands for a template
// that is not loaded.
void loadTemplate(int id, const std::string& name, int8_t type) {
    auto t = std::make_shared<CatalogyMonster>();
    t->id = id;
    t->name = name;
    t->type = type;
    t->maxHp = 500;
    t->loaded = true;
    ObjectData::monsterTemplates.put(std::to_string(id), t);
}

// Message 4 field by field; `rank` absent leaves the byte out.
struct MonsterInfo {
    // The defaults are chosen to tell fields apart: hp 450 is neither maxHp 500 nor zero, so a
    // full heal, a death and an untouched monster give three different numbers. A revive of -1
    // means the monster never revives.
    int id = 7, templateId = kWalker, x = 300, y = 200, level = 12;
    int hp = 450, maxHp = 500, range = 3, revive = 30, elite = 0;
    std::optional<int> rank;
    Payload build() const {
        Payload p;
        // Five shorts, two ints, two shorts and a byte make 23 bytes, or 24 with the rank. Without
        // a rank, cut(1) therefore removes the elite byte.
        p.s(id).s(templateId).s(x).s(y).s(level).i(hp).i(maxHp).s(range).s(revive).b(elite);
        if (rank) p.b(*rank);
        return p;
    }
};

// The kind doubles as the object category under which the finished drop is looked up, so a test
// that changes it from 4 must pass the same value to dropped() and to later messages.
struct DropItem {
    int id;
    int kind = 4;
    int icon = 12;
    int colour = 0;
    std::string name = "Potion";
};

// The source and the player follow the item list, so where the drops start is known only once the
// last item has been read. One "Potion" takes 14 bytes, which with the count and the five trailing
// bytes makes a payload of 20.
Payload drop(const std::vector<DropItem>& items, int sourceId, int sourceCategory, int playerId) {
    Payload p;
    p.b(int(items.size()));
    for (const DropItem& item : items) p.s(item.id).b(item.kind).s(item.icon).b(item.colour).utf(item.name);
    p.s(sourceId).b(sourceCategory).s(playerId);
    return p;
}

// Ids run upward from 100 without gaps, and onRing relies on that to find the drop thrown at a
// given step.
std::vector<DropItem> items(int n, int kind = 4) {
    std::vector<DropItem> out;
    for (int i = 0; i < n; ++i) out.push_back({100 + i, kind});
    return out;
}

class MonsterMessages : public msgtest::WorldMessageTest {
protected:
    void SetUp() override {
        // The base fixture runs first, and the lines after it then adjust the world it has
        // prepared.
        WorldMessageTest::SetUp();
        GameScreen::vecBigBoss.removeAllElements();
        GameScreen::vecHelp.removeAllElements();
        GameScreen::indexHelp = 0;
        // The table is static, so it is emptied before the three standard templates go in.
        // Otherwise templates 121 and 122 from the shadow test could stay registered for a later
        // test.
        ObjectData::monsterTemplates = {};
        loadTemplate(kWalker, "Cua", 0);
        loadTemplate(kTower, "Thap", MainMonster::kTowerType);
        loadTemplate(kCatchable, "Ca", 0);
    }

    // Gives null both when the id is unknown and when the object found is not a MainMonster, so
    // callers assert the result before they use it. The id is narrowed to the 16 bits it has on
    // the wire.
    static std::shared_ptr<MainMonster> monster(int id) {
        return std::dynamic_pointer_cast<MainMonster>(MainObject::get_Object(int16_t(id), MainObject::kMonster));
    }
    static std::shared_ptr<Item_Drop> dropped(int id, int category = 4) {
        return std::dynamic_pointer_cast<Item_Drop>(MainObject::get_Object(int16_t(id), int8_t(category)));
    }
    static std::vector<int> endEffects() { return endEffectTypes(); }
};

// --- 4: monster details ---

struct RankCase {
    // The label also becomes the suffix of the test name, so it must be unique within the suite
    // and hold only characters googletest accepts there.
    const char* label;
    std::optional<int> rank;
    std::string name;
};

// googletest finds this overload by argument-dependent lookup and prints the label instead of a
// dump of the struct's bytes.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.label; }

class MonsterRank : public MonsterMessages, public ::testing::WithParamInterface<RankCase> {};

TEST_P(MonsterRank, OnlyARankAboveZeroJoinsTheName) {
    MonsterInfo info;
    // An empty optional leaves the byte out of the payload altogether, which is a different case
    // from a rank of 0: the message has to be accepted at 23 bytes as well as at 24.
    info.rank = GetParam().rank;
    send(4, info.build());
    const auto m = monster(7);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Ranks, MonsterRank,
                         ::testing::Values(RankCase{"absent", std::nullopt, "Cua"}, RankCase{"zero", 0, "Cua"},
                                           RankCase{"three", 3, "Cua Bậc 3"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MonsterMessages, DetailsMakeAMonsterWithTheServersValues) {
    MonsterInfo info;
    info.elite = 1;
    send(4, info.build());
    const auto m = monster(7);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->x, 300);
    EXPECT_EQ(m->y, 200);
    EXPECT_EQ(m->level, 12);
    EXPECT_EQ(m->hp, 450);
    EXPECT_EQ(m->maxHp, 500);
    // The range in the message ends up on an attack skill owned by the monster, so the pointer is
    // asserted before the two checks that read through it.
    ASSERT_TRUE(m->attackSkill);
    EXPECT_EQ(m->attackSkill->skillId, -1);
    EXPECT_EQ(m->attackSkill->rangeIndex, 3);
    EXPECT_EQ(m->reviveSeconds, 30);
    EXPECT_EQ(m->eliteMark, 1);
    EXPECT_TRUE(m->infoReady);
}

TEST_F(MonsterMessages, DetailsForATemplateNotLoadedRemoveTheOldMonsterAndMakeNone) {
    send(4, MonsterInfo().build());
    // The shared pointer keeps the first monster readable after the lookup by id has stopped
    // finding it.
    const auto old = monster(7);
    ASSERT_TRUE(old);
    MonsterInfo unknown;
    // Same monster id, but template 99 is not in the table. The old monster goes even though no
    // replacement can be built.
    unknown.templateId = 99;
    send(4, unknown.build());
    EXPECT_TRUE(old->removed);
    EXPECT_FALSE(monster(7));
    // The one entry left is the old monster: it is marked as removed and no longer found by id,
    // yet still sits in the list.
    EXPECT_EQ(GameScreen::vecObject.size(), 1) << "nothing new joins the world";
}

TEST_F(MonsterMessages, DetailsWaitForTheMapData) {
    // With this flag down, the payload that makes a monster in the other tests adds no object at
    // all.
    LoadMap::mapDataReady = false;
    send(4, MonsterInfo().build());
    EXPECT_EQ(GameScreen::vecObject.size(), 0);
}

TEST_F(MonsterMessages, ACatchableMonsterArrivesWithItsMarkAndADeadTowerLiesDead) {
    MonsterInfo catchable;
    catchable.templateId = kCatchable;
    send(4, catchable.build());
    // Checked before the tower is sent, so the list can hold only what the catchable monster
    // brought with it.
    EXPECT_EQ(endEffects(), std::vector<int>{32});
    MonsterInfo tower;
    tower.id = 8;
    tower.templateId = kTower;
    tower.hp = 0;
    send(4, tower.build());
    const auto t = monster(8);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->action, MainObject::kDead);
    // A tower that arrives with hp 0 has its death already finished, not merely begun.
    EXPECT_TRUE(t->dieDone);
}

// Template 121 of look type 18 casts its own shadow; the type's other
// templates keep the type's.
TEST_F(MonsterMessages, TemplateOneTwentyOneOfLookTypeEighteenCastsItsOwnShadow) {
    struct Case {
        int templateId;
        // Both templates share look type 18, so differing results can come only from the template
        // id.
        int shadowKind, shadowDy, catchMark;
    } cases[] = {{121, 2, -6, 2}, {122, 0, -1, 0}};
    for (const Case& c : cases) {
        // The template must be in the table before the message goes out, or no monster would be
        // made. Using the template id as the monster id too keeps the two cases from replacing
        // each other.
        loadTemplate(c.templateId, "Ca", 18);
        MonsterInfo info;
        info.id = c.templateId;
        info.templateId = c.templateId;
        send(4, info.build());
        const auto m = monster(c.templateId);
        ASSERT_TRUE(m) << c.templateId;
        EXPECT_EQ(m->shadowKind, c.shadowKind) << c.templateId;
        EXPECT_EQ(m->shadowDy, c.shadowDy) << c.templateId;
        EXPECT_EQ(m->catchMark, c.catchMark) << c.templateId;
    }
}

TEST_F(MonsterMessages, DetailsCutShortChangeNothing) {
    send(4, MonsterInfo().build());
    const auto old = monster(7);
    MonsterInfo again;
    // The level is read long before the missing last byte. Finding 12 afterwards instead of 40
    // shows that fields are not applied as they are read.
    again.level = 40;
    send(4, again.build().cut(1));
    EXPECT_FALSE(old->removed);
    EXPECT_EQ(monster(7)->level, 12);
}

// --- 5 and 24 ---

TEST_F(MonsterMessages, LossOfTargetRevivesADeadMonsterUnlessItNeverRevives) {
    for (int revive : {30, -1}) {
        MonsterInfo info;
        info.revive = revive;
        send(4, info.build());
        // Looked up afresh in each round, since the details have just been sent again for the same
        // id.
        auto m = monster(7);
        m->beginDie(nullptr);
        m->focusTarget = GameScreen::player;
        send(5, Payload().s(7));
        EXPECT_EQ(m->action, revive < 0 ? MainObject::kDead : MainObject::kStand) << revive;
        // Revival fills hp to maxHp: the monster arrived with 450, fell to 0 and stands up with
        // 500. With a revive of -1 it stays at 0.
        EXPECT_EQ(m->hp, revive < 0 ? 0 : 500) << revive;
    }
}

TEST_F(MonsterMessages, ADeathOutOfViewKillsTheMonsterAndOneInViewWaitsForTheHit) {
    // Positions are taken relative to the camera, so the test holds wherever the camera starts:
    // 100 past the left edge is in view, 30 before it is not.
    const int left = GameScreen::cameraMain.x;
    MonsterInfo inside;
    inside.x = left + 100;
    send(4, inside.build());
    MonsterInfo outside;
    outside.id = 8;
    outside.x = left - 30;
    send(4, outside.build());
    send(24, Payload().s(7));
    send(24, Payload().s(8));
    // The monster in view keeps its 450 hp after message 24, while the one outside drops to 0 and
    // is dead at once.
    EXPECT_EQ(monster(7)->hp, 450);
    EXPECT_EQ(monster(8)->hp, 0);
    EXPECT_EQ(monster(8)->action, MainObject::kDead);
}

// --- 16, -24, 31, 41: NPCs ---

Payload npcRecord(int id, int kind, bool parts) {
    Payload p;
    // The last byte written here decides which tail follows: 1 for an NPC composed of parts, 0 for
    // one drawn from a template.
    p.s(id).utf("Vimsy").utf("Talk").utf("Pick one").s(240).s(240).b(kind).b(2).b(48).b(48).b(parts ? 1 : 0);
    if (parts) {
        // After the two shorts comes the slot count, 6, and then one presence byte per slot. Only
        // a present slot is followed by a short, so the slots read 300, none, none, 302, none,
        // none.
        p.s(11).s(12).b(6).b(1).s(300).b(0).b(0).b(1).s(302).b(0).b(0);
    } else {
        // Template id and frame count take one byte each here, whereas the details message -24
        // sends its template id as a short.
        p.b(18).b(4);
    }
    return p;
}

TEST_F(MonsterMessages, TheNpcListReplacesTheNpcsAndAsksForTheCrewOnce) {
    GameScreen::addObject(worldtest::object(90, MainObject::kNpc));
    Payload p;
    // Two of the three NPCs are of kind 98, yet only one crew request may result. The second
    // record takes the composed form and sits in the middle, so a misread slot list would also
    // spoil the record after it.
    p.b(3).raw(npcRecord(31, 98, false)).raw(npcRecord(32, 98, true)).raw(npcRecord(33, 1, false));
    send(16, p);
    EXPECT_FALSE(MainObject::get_Object(90, MainObject::kNpc)) << "the old NPCs are gone";
    std::vector<Sent> crew{{63, ""}};
    EXPECT_EQ(requests(), crew);
    const auto drawn = std::dynamic_pointer_cast<NPC>(MainObject::get_Object(31, MainObject::kNpc));
    ASSERT_TRUE(drawn);
    EXPECT_EQ(drawn->name, "Vimsy");
    EXPECT_EQ(drawn->npcTalk, "Talk");
    EXPECT_EQ(drawn->menuTitle, "Pick one");
    EXPECT_EQ(drawn->npcKind, 98);
    EXPECT_EQ(drawn->templateId, 18);
    EXPECT_EQ(drawn->nFrame, 4);
    EXPECT_TRUE(drawn->infoReady);
    const auto composed = MainObject::get_Object(32, MainObject::kNpc);
    ASSERT_TRUE(composed);
    EXPECT_EQ(composed->head, 11);
    EXPECT_EQ(composed->weapon, 300) << "slot 0 present";
    EXPECT_EQ(composed->body, 302) << "slot 3 present";
    EXPECT_EQ(composed->w, 26);
    EXPECT_EQ(composed->hone, 52);
    EXPECT_EQ(GameCanvas::loadMap->getTile(240, 240), 1) << "the footprint is blocked";
}

TEST_F(MonsterMessages, AnNpcListCutShortKeepsTheOldNpcs) {
    GameScreen::addObject(worldtest::object(90, MainObject::kNpc));
    Payload p;
    p.b(2).raw(npcRecord(31, 1, false)).raw(npcRecord(32, 1, true));
    // The cut takes the presence bytes of the last two slots of NPC 32. NPC 31 was complete by
    // then and is still not added, so the list is applied as a whole or not at all.
    send(16, p.cut(2));
    EXPECT_TRUE(MainObject::get_Object(90, MainObject::kNpc));
    EXPECT_FALSE(MainObject::get_Object(31, MainObject::kNpc));
}

TEST_F(MonsterMessages, NpcDetailsCaptionAndEventReachOnlyAnExistingNpc) {
    Payload list;
    list.b(1).raw(npcRecord(31, 1, false));
    send(16, list);
    const auto npc = MainObject::get_Object(31, MainObject::kNpc);
    // Replaces template 18 and the caption "Talk" from the list record. The messages after it
    // change the caption and the event type separately.
    send(-24, Payload().s(31).s(55).utf("Shop").b(1).b(1));
    EXPECT_EQ(npc->templateId, 55);
    EXPECT_EQ(npc->npcTalk, "Shop");
    send(31, Payload().s(31).utf("Trade"));
    EXPECT_EQ(npc->npcTalk, "Trade");
    EXPECT_EQ(npc->name, "Vimsy") << "the name stays";
    send(41, Payload().s(31).b(2));
    EXPECT_EQ(npc->eventType, 2);
    // Unknown NPCs: nothing, and nothing read past the id counts.
    send(-24, Payload().s(77).s(55).utf("X").b(1).b(1));
    send(31, Payload().s(77).utf("X"));
    send(41, Payload().s(77).b(1));
    EXPECT_EQ(npc->npcTalk, "Trade");
}

// --- 11: drops ---

// Where a drop lands: its start plus its velocity over its frames.
std::pair<int, int> landing(const Item_Drop& d) { return {d.x + d.vx * d.tossFrames, d.y + d.vy * d.tossFrames}; }

// True when the drops 0..n-1 of ids 100.. land, from (px, py), on the ring
// of `radius` at `step`-degree steps from one start angle below `step`
// (the sine and cosine scaled by 1024 and divided by 1000).
bool onRing(int first, int n, int px, int py, int radius, int step) {
    // The start angle is not known to the caller, so each whole degree below one step is tried.
    // One start has to fit all the drops together, which also checks their spacing and order.
    for (int start = 0; start < step; ++start) {
        bool all = true;
        for (int i = 0; i < n && all; ++i) {
            const auto d = std::dynamic_pointer_cast<Item_Drop>(MainObject::get_Object(int16_t(100 + first + i), 4));
            const int a = CRes::fixangle(start + step * i);
            const int dx = radius * CRes::getcos(a) / 1000;
            const int dy = radius * CRes::getsin(a) / 1000;
            // The exact ring point is passed through Item_Drop as well, so the expected landing
            // loses the same fractions of a step as the real one. Comparing with the ring point
            // itself would fail at a slant.
            Item_Drop expected(0, 4, "", px, py, 0, 0, px + dx, py + dy);
            // A missing drop makes the start fail before its pointer is used.
            all = d && landing(*d) == landing(expected) && d->x == px && d->y == py;
        }
        if (all) return true;
    }
    return false;
}

TEST_F(MonsterMessages, FourDropsScatterOnTheFirstRing) {
    GameScreen::addObject(worldtest::object(7, MainObject::kMonster, 400, 300));
    // Four is the smallest count that scatters; three are still tossed.
    send(11, drop(items(4), 7, MainObject::kMonster, 1));
    EXPECT_TRUE(onRing(0, 4, 400, 300, 40, 45));
    const auto first = dropped(100);
    const auto [lx, ly] = landing(*first);
    // The flight moves in whole steps per frame, so at a slant it stops up
    // to a step short of the ring (25, 25 for 29, 29 at 45 degrees).
    const double r = std::hypot(lx - 400, ly - 300);
    // At 45 degrees the drop stops about 35.4 away, the length of (25, 25), so the lower bound has
    // to lie well under the radius of 40.
    EXPECT_GT(r, 30);
    EXPECT_LT(r, 46);
}

TEST_F(MonsterMessages, NineDropsStartTheSecondRingAtTheNinth) {
    GameScreen::addObject(worldtest::object(7, MainObject::kMonster, 400, 300));
    send(11, drop(items(9), 7, MainObject::kMonster, 1));
    // Eight steps of 45 degrees close the first circle, leaving no place on it for a ninth drop.
    EXPECT_TRUE(onRing(0, 8, 400, 300, 40, 45));
    // This looks at id 108 alone and searches for its own start below 30 degrees, so the two rings
    // need not share a start angle.
    EXPECT_TRUE(onRing(8, 1, 400, 300, 60, 30));
}

TEST_F(MonsterMessages, ThreeDropsAreTossedFromTheDropPoint) {
    GameScreen::addObject(worldtest::object(7, MainObject::kMonster, 400, 300));
    send(11, drop(items(3), 7, MainObject::kMonster, 1));
    for (int id : {100, 101, 102}) {
        const auto d = dropped(id);
        ASSERT_TRUE(d);
        // No frame has run since the message, so x and y still hold the starting point and not the
        // landing.
        EXPECT_EQ(d->x, 400);
        EXPECT_EQ(d->y, 300);
        EXPECT_EQ(d->inCombat, 0) << "tossed, not flying";
    }
}

// x and y are the expected starting point. In the "source" case the player is present too, which
// shows that the source wins when both could be used.
struct DropPointCase {
    const char* label;
    bool source, player;
    int x, y;
};

void PrintTo(const DropPointCase& c, std::ostream* os) { *os << c.label; }

class DropPoint : public MonsterMessages, public ::testing::WithParamInterface<DropPointCase> {};

TEST_P(DropPoint, FallsBackToThePlayerThenAFixedPoint) {
    // The objects must be in the world before the message arrives, because it names source and
    // player only by id.
    if (GetParam().source) GameScreen::addObject(worldtest::object(7, MainObject::kMonster, 400, 300));
    if (GetParam().player) GameScreen::addObject(worldtest::object(5, MainObject::kPlayer, 500, 350));
    send(11, drop(items(1), 7, MainObject::kMonster, 5));
    const auto d = dropped(100);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->x, GetParam().x);
    EXPECT_EQ(d->y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Sources, DropPoint,
                         ::testing::Values(DropPointCase{"source", true, true, 400, 300},
                                           DropPointCase{"player", false, true, 500, 350},
                                           DropPointCase{"neither", false, false, 456, 240}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(MonsterMessages, ADropCutInsideItsSourceMakesNothing) {
    // Only the last byte of the player id is missing. Four complete items have been read by then,
    // and still none becomes an object.
    send(11, drop(items(4), 7, MainObject::kMonster, 1).cut(1));
    EXPECT_EQ(GameScreen::vecObject.size(), 0);
}

// --- 12, 33, 42: pick-up, giant boss, reservation ---

TEST_F(MonsterMessages, APickUpSendsTheDropToThePickerWithItsName) {
    const auto player = ownPlayer();
    GameScreen::indexHelp = 9;
    // Kind 3 is also the category, so message 12 and the lookup below have to name 3 as well. The
    // pick-up carries no text, so "Sword" can come only from the drop.
    send(11, drop({{100, 3, 12, 2, "Sword"}}, 7, MainObject::kMonster, 1));
    send(12, Payload().s(100).b(3).s(1));
    const auto d = dropped(100, 3);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->picker, player);
    ASSERT_EQ(GameScreen::vecEffectNum.size(), 1);
    const auto text = std::dynamic_pointer_cast<EffectNum>(GameScreen::vecEffectNum.elementAt(0));
    EXPECT_EQ(text->text, "Sword");
    EXPECT_EQ(text->style, -2) << "coloured items show in their colour";
    EXPECT_EQ(text->y, 200 - 26);
}

TEST_F(MonsterMessages, APickUpOfARemovedDropDoesNothingAndAMissingPickerRemovesIt) {
    ownPlayer();
    send(11, drop(items(2), 7, MainObject::kMonster, 1));
    // Both drops are fetched while they can still be found by id; once they are marked as removed,
    // only these pointers give access to them.
    const auto gone = dropped(100);
    gone->removed = true;
    send(12, Payload().s(100).b(4).s(1));
    EXPECT_FALSE(gone->picker);
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 0);
    const auto left = dropped(101);
    // Nobody has id 66. The drop is then removed without a picker instead of being left on the
    // ground.
    send(12, Payload().s(101).b(4).s(66));
    EXPECT_TRUE(left->removed);
    EXPECT_FALSE(left->picker);
}

TEST_F(MonsterMessages, ADropFliesToTheGiantBossOfItsIndexOnlyOnTheBossMap) {
    LoadMap::mapType = 7;
    // The boss has index 1, and the last byte of message 33 selects the boss by that index.
    auto boss = std::make_shared<BigBossFeldmark>(1);
    GameScreen::vecBigBoss.addElement(boss);
    send(11, drop(items(2), 7, MainObject::kMonster, 1));
    send(33, Payload().s(100).b(4).b(1));
    EXPECT_EQ(dropped(100)->bossTarget, boss);
    const auto other = dropped(101);
    send(33, Payload().s(101).b(4).b(0));
    EXPECT_TRUE(other->removed) << "no boss of index 0";
    // The boss stays in the list and only the map type changes, so the missing target in the last
    // check comes from the map.
    LoadMap::mapType = 0;
    send(11, drop({{102}}, 7, MainObject::kMonster, 1));
    send(33, Payload().s(102).b(4).b(1));
    EXPECT_FALSE(dropped(102)->bossTarget);
}

TEST_F(MonsterMessages, AReservationWithoutCountdownKeepsTheLifetime) {
    send(11, drop(items(2), 7, MainObject::kMonster, 1));
    // The short is the countdown in seconds. -1 is stored but leaves dropLife at its default,
    // while 30 becomes both the protection and the lifetime.
    send(42, Payload().s(100).b(4).s(-1).utf("Zoro"));
    send(42, Payload().s(101).b(4).s(30).utf(""));
    const auto free = dropped(100);
    EXPECT_EQ(free->protectSeconds, -1);
    EXPECT_EQ(free->dropLife, Item_Drop::kDefaultLife);
    EXPECT_EQ(free->dropText, "Zoro");
    const auto held = dropped(101);
    EXPECT_EQ(held->protectSeconds, 30);
    EXPECT_EQ(held->dropLife, 30);
    // An empty text still counts as a text that was received.
    EXPECT_TRUE(held->hasDropText);
}

// --- counts ---

TEST_F(MonsterMessages, ANegativeCountReadsNoRecordsAndTheRestStillApplies) {
    GameScreen::addObject(worldtest::object(90, MainObject::kNpc));
    const auto player = worldtest::object(5, MainObject::kPlayer);
    // Given one entry so that the clearing by message 22 can be seen.
    player->trainTable = {1};
    GameScreen::addObject(player);
    send(16, Payload().b(-1));
    // With no items to read, the source and player fields follow the count directly and must still
    // be consumed.
    send(11, Payload().b(-3).s(7).b(1).s(1));
    send(-56, Payload().b(-1));
    send(22, Payload().s(5).b(-2));
    EXPECT_FALSE(MainObject::get_Object(90, MainObject::kNpc)) << "an empty list still replaces the NPCs";
    // The one object left is the player. The NPC has really left the list here, not just been
    // marked as removed.
    EXPECT_EQ(GameScreen::vecObject.size(), 1) << "no drop, no NPC";
    EXPECT_EQ(GameScreen::vecBoat.size(), 0);
    EXPECT_TRUE(player->trainTable.empty());
}

}  // namespace
