// Combat, experience, skill and buff messages on payloads built here: the
// fire queue's bounds, experience, hit points and mana with the number
// stack, healing, effects on objects by kind, special skills, buffs, party
// bonuses, combos, learned skills and hidden skills.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "MessageTestSupport.h"
#include "WorldMessageTest.h"
#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "effects/Effect_Spec.h"
#include "effects/MainBuff.h"
#include "effects/skills/Plash.h"
#include "hud/Hotkey.h"
#include "hud/Interface_Game.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainClan.h"
#include "messages/ReadMessenge.h"
#include "net/Session_ME.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/DelaySkill.h"
#include "world/GameScreen.h"
#include "world/Item_Skill_Eff.h"
#include "world/MainSkill.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "world/Skill_Info.h"
#include "world/WorldSupport.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::skillRecord;

namespace {

// Keeps the skills the world hands it.
class SkillTaker : public MainObject {
public:
    // Kept instead of played, so a test can look at the skill exactly as the message built it.
    std::vector<std::shared_ptr<MainSkill>> skills;
    std::vector<int16_t> targetIds;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override {
        skills.push_back(skill);
        // The targets belong to the caller, so their ids are copied out during the call.
        for (const auto& t : targets.list) targetIds.push_back(t->objId);
    }
};

class CombatMessages : public msgtest::WorldMessageTest {
protected:
    // The base class prepares the world first; then the statics these tests touch are emptied,
    // since skills, keys or icons left by one test would change the counts of the next.
    void SetUp() override {
        WorldMessageTest::SetUp();
        Player::vecPartyMember.removeAllElements();
        Player::vecSkill.removeAllElements();
        Player::hotKeys.clear();
        Player::hotKeyRow = 0;
        Player::newSkillHint = false;
        Player::passiveSkillSlots = 0;
        Player::comboSkills.clear();
        Player::reduceDelayParty = 0;
        // Learned skills take their delayKey from this counter. Starting at 0 is what lets the
        // tests below expect keys 0 and 1.
        ReadMessenge::skillIndexCounter = 0;
        Interface_Game::vecBuffCurrent.clear();
        // Without this the hidden skill counters of an earlier test would still fill the first
        // slots.
        Interface_Game::hiddenSkillIcons.reset();
        GameCanvas::currentDialog.reset();
    }

    static std::shared_ptr<MainObject> placed(int id, int category, int x = 400, int y = 300) {
        auto o = worldtest::object(int16_t(id), int8_t(category), x, y);
        // Numbers over an object start this far above its y, so one at y 300 shows them at 240.
        // The own player uses 52.
        o->hone = 60;
        GameScreen::addObject(o);
        return o;
    }

    TempDir dir;
};

// --- 2 and 100: the fire queue ---

struct FireCase {
    const char* label;
    bool lowGraphics;
    int queued;
    int size;
    // True when the bound makes room by dropping the entry at index 1.
    bool secondDropped;
};

void PrintTo(const FireCase& c, std::ostream* os) { *os << c.label; }

class FireQueue : public CombatMessages, public ::testing::WithParamInterface<FireCase> {};

TEST_P(FireQueue, KeepsItsBoundAndTheHead) {
    GameCanvas::lowEffect = GetParam().lowGraphics;
    for (int i = 0; i < GetParam().queued; ++i) {
        // Each entry is a separate message object, so the checks below can compare pointers to see
        // which one was dropped.
        GameScreen::vecFire.addElement(std::make_shared<Message>(int8_t(100), std::vector<int8_t>{int8_t(i)}));
    }
    const auto head = GameScreen::vecFire.elementAt(0);
    const auto second = GameScreen::vecFire.elementAt(1);
    send(2, Payload().s(7).b(1));
    ASSERT_EQ(GameScreen::vecFire.size(), GetParam().size);
    EXPECT_EQ(GameScreen::vecFire.elementAt(0), head) << "the head may be waiting for its attacker";
    // If nothing is dropped, index 1 still holds the same message; if one is, the former third
    // entry has moved up.
    EXPECT_EQ(GameScreen::vecFire.elementAt(1) != second, GetParam().secondDropped);
    const auto last = GameScreen::vecFire.elementAt(GetParam().size - 1);
    EXPECT_TRUE(last->oldFireLayout);
    // The two bytes of the id and the single byte are all still unread: queueing must not consume
    // anything, as the message is read later.
    EXPECT_EQ(last->reader->available(), 3);
}

// The bound is 21 in low graphics and 50 otherwise. At 20 or 49 one more fits; at 21 or 50 the
// second entry goes and the size stays. "normal_21" grows to 22, which shows that the smaller
// bound belongs to low graphics alone.
INSTANTIATE_TEST_SUITE_P(Bounds, FireQueue,
                         ::testing::Values(FireCase{"low_graphics_20", true, 20, 21, false},
                                           FireCase{"low_graphics_21", true, 21, 21, true},
                                           FireCase{"normal_21", false, 21, 22, false},
                                           FireCase{"normal_49", false, 49, 50, false},
                                           FireCase{"normal_50_stays_50", false, 50, 50, true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CombatMessages, AttacksWaitForTheMapAndOnlyTheOldLayoutIsMarked) {
    // Like moves, attacks that arrive before the map data are dropped, in both layouts.
    LoadMap::mapDataReady = false;
    send(2, Payload().s(7));
    send(100, Payload().s(7));
    EXPECT_EQ(GameScreen::vecFire.size(), 0);
    LoadMap::mapDataReady = true;
    send(100, Payload().s(7));
    ASSERT_EQ(GameScreen::vecFire.size(), 1);
    EXPECT_FALSE(GameScreen::vecFire.elementAt(0)->oldFireLayout);
}

// --- 10, 70, 9: experience ---

TEST_F(CombatMessages, ExperienceGoesToTheFigureOfTheLevel) {
    const auto me = ownPlayer(200, 300);
    me->level = 101;
    // The message holds the id, the new figure and the amount gained. At level 101 the figure goes
    // to exp; at level 100, below, it goes to masteryExp and exp keeps its 345.
    send(10, Payload().s(1).s(345).i(120));
    EXPECT_EQ(me->exp, 345);
    me->level = 100;
    send(10, Payload().s(1).s(678).i(5));
    EXPECT_EQ(Player::masteryExp, 678);
    EXPECT_EQ(me->exp, 345);
    const auto n = numbers();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0]->text, "120xp");
    EXPECT_EQ(n[0]->style, 1);
    // The number starts at the player's y less its height of 52.
    EXPECT_EQ(n[0]->y, 300 - 52);
    // Message 70 has no new figure, only the amount, and shows it in style 24.
    send(70, Payload().s(1).i(9));
    EXPECT_EQ(numbers().back()->text, "9xp");
    EXPECT_EQ(numbers().back()->style, 24);
}

TEST_F(CombatMessages, InLowGraphicsOnlyTheOwnExperienceRises) {
    GameCanvas::lowEffect = true;
    ownPlayer(200, 300);
    placed(5, MainObject::kPlayer);
    send(10, Payload().s(5).s(1).i(10));
    // The gain of another player is not shown in low graphics, which saves its number; the own one
    // below still rises.
    EXPECT_TRUE(numbers().empty());
    send(10, Payload().s(1).s(1).i(10));
    EXPECT_EQ(numbers().size(), 1u);
}

TEST_F(CombatMessages, TrainingProgressIsKept) {
    send(9, Payload().i(7).i(30));
    EXPECT_EQ(LoadMap::trainingProgress, 7);
    EXPECT_EQ(LoadMap::trainingGoal, 30);
}

// --- -83, 55, 28: hit points and mana ---

Payload vitals(int id, int category, int maxHp, int hp, int change, std::optional<int> mp = std::nullopt,
               int mpChange = 0) {
    Payload p;
    p.s(id).b(category).i(maxHp).i(hp).i(change);
    // The mana part is the maximum, fixed at 500 here, then the value and its change. Without mp
    // it is left out entirely, which is the form a monster's message has.
    if (mp) p.i(500).i(*mp).i(mpChange);
    return p;
}

TEST_F(CombatMessages, TheOwnNumbersStackAtZeroTenTwentyAndWrap) {
    const auto me = ownPlayer(200, 300);
    // Each message raises one number for hit points and one for mana, so four messages give eight
    // numbers in turn.
    for (int i = 0; i < 4; ++i) send(-83, vitals(1, 0, 1000, 900 - i, -10, 300, 5));
    EXPECT_EQ(me->hp, 897);
    EXPECT_EQ(me->mp, 300);
    std::vector<int> hpY, mpY;
    for (const auto& n : numbers()) (n->style == 3 ? hpY : mpY).push_back(n->y);
    // The division is whole: 52 / 4 = 13, times 3 is 39, so the base is 261. The four numbers then
    // lie at 261, 251, 241 and again 261, which keeps a row of hits from climbing without end.
    const int base = 300 - (52 / 4) * 3;
    EXPECT_EQ(hpY, (std::vector<int>{base, base - 10, base - 20, base}));
    EXPECT_EQ(mpY, hpY);
    EXPECT_EQ(numbers()[0]->text, "-10");
    EXPECT_EQ(numbers()[1]->text, "+5");
    // Hit points go 12 px to the left and mana 12 px to the right, so the two can share a height
    // without overlapping.
    EXPECT_EQ(numbers()[0]->x, 200 - 12);
    EXPECT_EQ(numbers()[1]->x, 200 + 12);
}

TEST_F(CombatMessages, OtherObjectsChangeWithoutNumbersAndAMonsterHasNoMana) {
    const auto other = placed(5, MainObject::kPlayer);
    const auto monster = placed(7, MainObject::kMonster);
    send(-83, vitals(5, 0, 1000, 400, -100, 20, -5));
    // Category 1 is sent without the mana part, and the reader must not expect one.
    send(-83, vitals(7, 1, 800, 600, -200));
    EXPECT_EQ(other->hp, 400);
    EXPECT_EQ(other->mp, 20);
    EXPECT_EQ(monster->hp, 600);
    EXPECT_EQ(monster->maxHp, 800);
    EXPECT_TRUE(numbers().empty());
}

TEST_F(CombatMessages, HitPointsReviveTheDeadAndReachTheParty) {
    const auto other = placed(5, MainObject::kPlayer);
    // The party entry is linked to the object by id 5 alone and holds copies of its values, which
    // the message has to bring up to date.
    auto member = std::make_shared<InfoMemList>(5);
    Player::vecPartyMember.addElement(member);
    other->level = 44;
    other->beginDie(nullptr);
    // The message says 400 of 1000, but the object is dead. Reviving it fills the hit points, and
    // the party entry shows the filled 1000 instead of 400.
    send(-83, vitals(5, 0, 1000, 400, 400, 20, 0));
    EXPECT_EQ(other->action, MainObject::kStand);
    EXPECT_EQ(member->hp, 1000) << "revival fills the bar";
    EXPECT_EQ(member->maxHp, 1000);
    EXPECT_EQ(member->lv, 44);
}

TEST_F(CombatMessages, AMissingObjectLeavesTheStackWhereItWas) {
    const auto me = ownPlayer(200, 300);
    // Object 9 does not exist. If this message moved the stack on, the number below would sit at
    // 251 instead of 261.
    send(-83, vitals(9, 0, 1, 1, 1, 1, 1));
    // The mana change is 0 and shows no number, which is why one number is expected and not two.
    send(-83, vitals(1, 0, 1000, 900, -10, 300, 0));
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0]->y, 300 - (52 / 4) * 3);
}

TEST_F(CombatMessages, ShownChangesStoreOnlyWhatChangedOverAnyObject) {
    const auto other = placed(5, MainObject::kPlayer);
    other->hp = 700;
    other->mp = 50;
    Payload unchanged;
    // After id and category comes the flag for the large style, then maximum, value and change for
    // hit points and the same three for mana. Both changes are 0, so the values 300 and 10 are
    // ignored while the maximum 1000 is still taken.
    unchanged.s(5).b(0).b(0).i(1000).i(300).i(0).i(500).i(10).i(0);
    send(55, unchanged);
    EXPECT_EQ(other->hp, 700) << "a change of 0 leaves hp";
    EXPECT_EQ(other->mp, 50);
    EXPECT_EQ(other->maxHp, 1000);
    Payload big;
    // With the flag at 1 and real changes both values are stored, and the loss of 50 appears in
    // style 20.
    big.s(5).b(0).b(1).i(1000).i(650).i(-50).i(500).i(40).i(-10);
    send(55, big);
    EXPECT_EQ(other->hp, 650);
    EXPECT_EQ(other->mp, 40);
    const auto n = numbers();
    ASSERT_EQ(n.size(), 2u);
    EXPECT_EQ(n[0]->style, 20);
    EXPECT_EQ(n[0]->value, -50);
    EXPECT_EQ(n[0]->y, 300 - 60);
    EXPECT_EQ(n[1]->style, 4);
    EXPECT_EQ(n[1]->text, "-10");
}

TEST_F(CombatMessages, HealingShowsTheDifferenceAndReportsTheOwnPosition) {
    const auto me = ownPlayer(200, 300);
    me->hp = 500;
    // Here the hit points come before the maximum, the other way round from message -83. The
    // message has no change field: the number shown is worked out as 650 - 500 = 150.
    send(28, Payload().s(1).b(0).i(650).i(1000).s(5).s(30));
    EXPECT_EQ(me->hp, 650);
    EXPECT_EQ(me->maxHp, 1000);
    ASSERT_EQ(numbers().size(), 1u);
    EXPECT_EQ(numbers()[0]->text, "+150");
    ASSERT_EQ(me->effSpecs.size(), 1);
    EXPECT_EQ(me->effSpecs.elementAt(0)->kind, 5);
    // Request 1 holds the own position in two bytes each: 00c8 is 200 and 012c is 300.
    EXPECT_EQ(requests(), (std::vector<Sent>{{1, "00c8012c"}}));
}

// --- -15: effects on objects ---

struct EffectCase {
    const char* label;
    // The bytes after the common head: a sub type, or the id and category of a second object and
    // perhaps a look.
    Payload extra;
    int kind;
    // -1 stands for a kind that must add no effect at all.
    int effect;
    int sub;
};

void PrintTo(const EffectCase& c, std::ostream* os) { *os << c.label; }

class EffectOnObject : public CombatMessages, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectOnObject, ShowsItsEndEffect) {
    placed(5, MainObject::kPlayer);
    // The monster is there for the cases whose extra bytes name object 7 as category 1.
    placed(7, MainObject::kMonster, 500, 300);
    Payload p;
    p.b(GetParam().kind).s(5).b(0).s(40).raw(GetParam().extra);
    send(-15, p);
    const auto effects = endEffects();
    if (GetParam().effect < 0) {
        EXPECT_TRUE(effects.empty());
        return;
    }
    ASSERT_FALSE(effects.empty());
    // A kind may add more than one effect, as kind 24 does with its banner, so the last one added
    // is compared.
    EXPECT_EQ(effects.back()->typeEffect, GetParam().effect);
    EXPECT_EQ(effects.back()->subType, GetParam().sub);
}

// Kinds 12 and 13 both give effect 127, and the look picks its sub type: 611 gives 24, 181 gives
// 11, 577 gives 7, and 999 falls back to 0. Kinds 8 and 9 take the sub type straight from their
// extra byte.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EffectOnObject,
    ::testing::Values(EffectCase{"level_up", {}, 0, 28, 0}, EffectCase{"kind3", {}, 3, 46, 0},
                      EffectCase{"kind7", {}, 7, 101, 0}, EffectCase{"kind8_sub", Payload().b(5), 8, 104, 5},
                      EffectCase{"kind9_sub", Payload().b(2), 9, 105, 2}, EffectCase{"kind11", {}, 11, 115, 0},
                      EffectCase{"look_611", Payload().s(7).b(1).s(611), 12, 127, 24},
                      EffectCase{"look_999", Payload().s(7).b(1).s(999), 12, 127, 0},
                      EffectCase{"look_181_second", Payload().s(7).b(1).s(181), 13, 127, 11},
                      EffectCase{"look_577", Payload().s(7).b(1).s(577), 12, 127, 7},
                      EffectCase{"timed_self", {}, 14, 130, 0}, EffectCase{"timed_toward", Payload().s(7).b(1), 4, 96, 0},
                      EffectCase{"vanish_then_timed", {}, 19, 152, 0}, EffectCase{"kind22", {}, 22, 159, 0},
                      EffectCase{"kind25", {}, 25, 178, 0}, EffectCase{"unknown_kind", {}, 30, -1, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(CombatMessages, EffectsNeedTheObjectAndAJumpMovesItByTiles) {
    // Nothing is on the map yet, so the same kind that works in the cases above shows nothing
    // here.
    send(-15, Payload().b(3).s(5).b(0).s(0));
    EXPECT_TRUE(endEffects().empty());
    const auto o = placed(5, MainObject::kPlayer);
    // The last two numbers are a tile column and row of 24 px each: 10 x 24 = 240 and 12 x 24 =
    // 288. The effect below starts from this new place.
    send(-15, Payload().b(2).s(5).b(0).s(9).s(10).s(12));
    EXPECT_EQ(o->x, 240);
    EXPECT_EQ(o->y, 288);
    send(-15, Payload().b(24).s(5).b(0).s(0));
    // The heart, after the banner it puts on the object, made 2 px above it
    // (its banner anchor sits 24 px below the point it was made at).
    const auto effects = endEffects();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0]->typeEffect, 163);
    EXPECT_EQ(effects[1]->typeEffect, 162);
    // The object now stands at 288, so the banner was made at 286 and its anchor lies at 310.
    EXPECT_EQ(effects[1]->y2, 286 + 24);
}

// The binds, the heart capture and the goal shot hold their object in a
// pose of their own: a splash of the look's effect type, whose poses are
// asked for (request 48, kind 97) and shown, after which it stands again.
TEST_F(CombatMessages, BindsCaptureAndGoalShowTheirPoseOnTheirObject) {
    const struct {
        int kind, effect, look, splash;
    } cases[] = {{20, 153, 256, 186}, {23, 158, 257, 187}, {24, 162, 265, 188}, {25, 178, 280, 191}};
    for (const auto& c : cases) {
        // The fixture is set up anew for each case, because all four run in one test and the
        // effects of one would count for the next.
        SetUp();
        Plash::hashPlash = decltype(Plash::hashPlash){};
        // Poses already held or asked for would not be requested again, and the check of the
        // request needs a first time.
        Plash::forgetRequests();
        const auto o = placed(5, MainObject::kPlayer);
        // Requests stay pending across the cases, so those present before the message are
        // remembered and left out of the comparison.
        const auto before = Session_ME::gI().pendingRequests();
        send(-15, Payload().b(c.kind).s(5).b(0).s(0));
        ASSERT_FALSE(endEffects().empty()) << c.kind;
        EXPECT_EQ(endEffects().back()->typeEffect, c.effect) << c.kind;
        ASSERT_NE(o->splash, nullptr) << c.kind;
        EXPECT_EQ(o->splash->skill->rangeIndex, c.look) << c.kind;
        EXPECT_EQ(o->splash->plashId, c.splash) << c.kind;
        // The splash serves only to hold the pose, so it has nobody to hit.
        EXPECT_EQ(o->splash->targets.size(), 0) << c.kind;
        EXPECT_EQ(o->action, MainObject::kFire) << c.kind;
        // Six hex digits and the closing zero: 61 is 97, the kind, and splash 186 becomes 00ba, so
        // the first case asks with 6100ba.
        char splashRequest[7];
        std::snprintf(splashRequest, sizeof splashRequest, "61%04x", c.splash);
        std::vector<Sent> asked;
        for (const auto& m : Session_ME::gI().pendingRequests()) {
            if (m->command != 48 || std::find(before.begin(), before.end(), m) != before.end()) continue;
            asked.push_back({m->command, msgtest::hex(m->writer->getData().value_or(msgtest::Bytes{}))});
        }
        EXPECT_EQ(asked, (std::vector<Sent>{{48, splashRequest}})) << c.kind;
        // The default sequence's poses, then standing.
        std::vector<int32_t> poses;
        // The limit of 20 is above the 15 poses expected, so a pose that never ended would fail
        // the comparison instead of hanging the test.
        for (int f = 0; f < 20 && o->action == MainObject::kFire; ++f) {
            o->updateActionPerson();
            // The update that makes the object stand again records no pose, because the action has
            // already changed by then.
            if (o->action == MainObject::kFire) poses.push_back(o->frame);
        }
        EXPECT_EQ(poses, (std::vector<int32_t>{8, 8, 8, 9, 9, 9, 10, 10, 10, 13, 13, 17, 18, 17, 17})) << c.kind;
        EXPECT_EQ(o->splash, nullptr) << c.kind;
        GameScreen::isPaintNormal();
    }
}

TEST_F(CombatMessages, ACrewEffectReachesThePlayersOutsideTheCrew) {
    const auto member = placed(5, MainObject::kPlayer);
    member->clan = std::make_shared<MainClan>(int16_t(3), int16_t(0), int8_t(0));
    const auto stranger = placed(6, MainObject::kPlayer);
    // The last number is the crew, 3. The member belongs to it and is passed over; the stranger
    // without a crew gets the effect.
    send(-15, Payload().b(16).s(5).b(0).s(50).s(3));
    EXPECT_EQ(member->effSpecs.size(), 0);
    ASSERT_EQ(stranger->effSpecs.size(), 1);
    EXPECT_EQ(stranger->effSpecs.elementAt(0)->kind, 1);
    // Kind 18 with the same crew number does reach the member.
    send(-15, Payload().b(18).s(5).b(0).s(50).s(3));
    ASSERT_EQ(member->effSpecs.size(), 1);
    EXPECT_EQ(member->effSpecs.elementAt(0)->kind, 11);
}

// --- 27: special skills ---

TEST_F(CombatMessages, ASpecialSkillIsPlayedAtItsPoints) {
    auto taker = worldtest::standing<SkillTaker>(5, MainObject::kPlayer, 400, 300);
    GameScreen::addObject(taker);
    // After the skill's numbers come the aimed point (420, 310) and a count of 2 points, each an x
    // and a y, which become the pairs (1, 2) and (3, 4).
    send(27, Payload().s(5).b(0).s(33).s(4).b(0).s(420).s(310).b(2).s(1).s(2).s(3).s(4));
    ASSERT_EQ(taker->skills.size(), 1u);
    const auto& skill = taker->skills[0];
    // The skill is made from the message alone and has no id of a learned skill.
    EXPECT_EQ(skill->skillId, -1);
    EXPECT_EQ(skill->rangeIndex, 33);
    EXPECT_EQ(skill->kind, MainSkill::kAimed);
    EXPECT_EQ(skill->extraValue, 4);
    EXPECT_EQ(skill->duration, 4);
    EXPECT_EQ(skill->pointX, 420);
    EXPECT_EQ(skill->pointY, 310);
    EXPECT_EQ(skill->points, (std::vector<std::pair<int16_t, int16_t>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(taker->targetIds, std::vector<int16_t>{5});
    // 10016 is not handed to the object as a skill; it puts one effect of type 70 on each of its
    // two points. 10014 needs no points and gives a single effect of type 69.
    send(27, Payload().s(5).b(0).s(10016).s(0).b(0).s(0).s(0).b(2).s(10).s(10).s(20).s(20));
    send(27, Payload().s(5).b(0).s(10014).s(0).b(0));
    std::vector<int> types;
    for (const auto& e : endEffects()) types.push_back(e->typeEffect);
    EXPECT_EQ(types, (std::vector<int>{70, 70, 69}));
    // Still one, so neither of the two special numbers went through addSkillFire.
    EXPECT_EQ(taker->skills.size(), 1u);
}

// --- 20, 32: buffs ---

TEST_F(CombatMessages, ABuffReachesItsTargetsAndTheOwnPlayerTakesItsAttributes) {
    const auto me = ownPlayer(200, 300);
    const auto other = placed(5, MainObject::kPlayer);
    Payload p;
    p.b(1).s(2057).s(5).b(0).s(12).s(8).i(30000).b(0).b(3);
    // For another player the entry is the id alone.
    p.s(5);
    // Nobody has id 99. Its entry must still be read past, or the own player's entry after it
    // would be misread.
    p.s(99);
    // Only the own player's entry goes on with attributes: a count of 1, then option 4 with the
    // value 25.
    p.s(1).b(1).b(4).s(25);
    p.b(3).s(701).s(702).s(703);
    send(20, p);
    ASSERT_EQ(me->buffs.size(), 1);
    const auto buff = me->buffs.elementAt(0);
    EXPECT_EQ(buff->buffId, 2057);
    EXPECT_EQ(buff->duration, 30000);
    ASSERT_EQ(buff->attributes.size(), 1u);
    EXPECT_EQ(buff->attributes[0].optionId, 4);
    EXPECT_EQ(buff->attributes[0].value, 25);
    // Three targets were named, but the missing 99 is left out.
    EXPECT_EQ(buff->targets.size(), 2u);
    EXPECT_EQ(other->buffs.size(), 1);
    EXPECT_EQ(me->dataEffs.size(), 1) << "buff 2057 shows its data effect";
    // The three parts at the end of the message are head, body and leg, so 702 is the body and 703
    // the leg.
    EXPECT_EQ(other->body, 702) << "the look buff dresses every target";
    EXPECT_EQ(me->leg, 703);
    ASSERT_EQ(Interface_Game::vecBuffCurrent.size(), 1u);
    EXPECT_EQ(Interface_Game::vecBuffCurrent[0]->itemId, 2057);
}

TEST_F(CombatMessages, PartyBonusesReplaceTheOldOnesAndSetTheCooldownShare) {
    const auto me = ownPlayer(200, 300);
    Player::vecPartyMember.addElement(std::make_shared<InfoMemList>(5));
    Player::reduceDelayBase = 100;
    // Two bonuses, each an option and a value. Option 25 is the cooldown share: its 150 is added
    // to the base of 100 and makes 250, while option 3 leaves the cooldown alone.
    send(32, Payload().b(2).b(3).s(10).b(25).s(150));
    EXPECT_EQ(Player::reduceDelayParty, 150);
    EXPECT_EQ(Player::reduceDelay, 250);
    ASSERT_EQ(me->partyBonuses.size(), 2u);
    // An empty list is not ignored: it takes the old bonuses away, and the cooldown falls back to
    // its base.
    send(32, Payload().b(0));
    EXPECT_EQ(Player::reduceDelay, 100);
    EXPECT_TRUE(me->partyBonuses.empty());
    // SetUp above resets only the party's share, so the base is put back here.
    Player::reduceDelayBase = 0;
}

// --- 22, 29: training skills and combos ---

TEST_F(CombatMessages, TrainingSkillsGoToAnExistingPlayer) {
    const auto o = placed(5, MainObject::kPlayer);
    send(22, Payload().s(5).b(3).s(21).s(34).s(38));
    EXPECT_EQ(o->trainTable, (std::vector<int16_t>{21, 34, 38}));
}

TEST_F(CombatMessages, ACombotStartsItsIntroAndAnEmptyOneEndsTheDisplay) {
    send(29, Payload().b(2).s(301).s(302));
    EXPECT_TRUE(Interface_Game::comboActive);
    EXPECT_EQ(Interface_Game::comboCountdown, 30);
    EXPECT_EQ(Interface_Game::comboValue, -1);
    EXPECT_EQ(Player::comboSkills, (std::vector<int16_t>{301, 302}));
    EXPECT_EQ(Player::comboProgress, -1);
    // A combo in progress is imitated, so that the return to -1 can be seen.
    Interface_Game::comboValue = 1;
    send(29, Payload().b(0));
    EXPECT_FALSE(Interface_Game::comboActive);
    EXPECT_EQ(Interface_Game::comboValue, -1);
}

// --- -28: learned skills ---

TEST_F(CombatMessages, ALearnedAttackSkillTakesTheFirstEmptyKeyOfTheRow) {
    ownPlayer(200, 300);
    Player::makeHotKeys();
    Player::hotKeyRow = 1;
    // The first key of row 1 is taken, so the new skill has to go to the second one.
    Player::hotKeys[1][0]->setSkill(std::make_shared<MainSkill>(int16_t(90), int16_t(0)));
    // The leading byte 1 means a skill learned or changed. The record is made from id, type and
    // level.
    send(-28, Payload().b(1).raw(skillRecord(12, 1, 1)));
    ASSERT_EQ(Player::vecSkill.size(), 1);
    // The first skill gets key 0 from the counter that SetUp cleared.
    EXPECT_EQ(Player::vecSkill.elementAt(0)->delayKey, 0);
    ASSERT_TRUE(Player::hotKeys[1][1]->skill);
    EXPECT_EQ(Player::hotKeys[1][1]->skill->skillId, 12);
    EXPECT_EQ(Player::hotKeys[1][1]->skill->iconId, 13) << "the key shows the skill's own icon";
    EXPECT_FALSE(Player::hotKeys[0][0]->skill) << "only the current row";
}

TEST_F(CombatMessages, ARaisedSkillKeepsItsCooldownKeyAndRisesOverThePlayer) {
    ownPlayer(200, 300);
    send(-28, Payload().b(1).raw(skillRecord(12, 1, 1)));
    send(-28, Payload().b(1).raw(skillRecord(13, 2, 1)));
    // Skill 12 comes a second time with level 2. It replaces the stored one, so the list stays at
    // two entries.
    send(-28, Payload().b(1).raw(skillRecord(12, 1, 2)));
    ASSERT_EQ(Player::vecSkill.size(), 2);
    const auto raised = Skill_Info::getSkillFromID(12);
    EXPECT_EQ(raised->level, 2);
    // A newly learned skill would have received key 2 by now; the raised one keeps the 0 it was
    // given first.
    EXPECT_EQ(raised->delayKey, 0);
    EXPECT_EQ(Skill_Info::getSkillFromID(13)->delayKey, 1);
    ASSERT_FALSE(numbers().empty());
    EXPECT_EQ(numbers().back()->text, T::skillLevelUpText);
}

TEST_F(CombatMessages, AForgottenSkillLeavesTheKeysAndTheList) {
    ownPlayer(200, 300);
    send(-28, Payload().b(1).raw(skillRecord(12, 1, 1)));
    ASSERT_TRUE(Player::hotKeys[0][0]->skill);
    // Byte 3 forgets a skill and needs only its id. Both the list and the key have to let go of
    // it, or the key would still offer a skill the player no longer has.
    send(-28, Payload().b(3).s(12));
    EXPECT_FALSE(Player::hotKeys[0][0]->skill);
    EXPECT_EQ(Player::vecSkill.size(), 0);
}

TEST_F(CombatMessages, TheSkillBadgeFollowsWhatIsStillToLearn) {
    ownPlayer(200, 300);
    // Level -1 marks a skill that is known to the client but not learned.
    send(-28, Payload().b(1).raw(skillRecord(12, 3, -1)));
    EXPECT_TRUE(Player::newSkillHint) << "a skill not learned yet sets it";
    send(-28, Payload().b(1).raw(skillRecord(12, 3, 1)));
    EXPECT_FALSE(Player::newSkillHint) << "nothing left to learn";
    Player::passiveSkillSlots = 1;
    send(-28, Payload().b(1).raw(skillRecord(14, 3, -1)));
    EXPECT_TRUE(Player::newSkillHint);
    // The list holds the same two skills before and after this message, yet the badge goes out. A
    // record not learned sets it at once, while a learned one looks at what remains: skill 12
    // fills the one passive slot, so skill 14 cannot be learned.
    send(-28, Payload().b(1).raw(skillRecord(12, 3, 1)));
    EXPECT_FALSE(Player::newSkillHint) << "the passive slots are all taken";
    // Byte 2 sends no record, only the id and the new bonus for a skill already in the list.
    send(-28, Payload().b(2).s(12).s(5));
    EXPECT_EQ(Skill_Info::getSkillFromID(12)->tabBonus, 5);
}

TEST_F(CombatMessages, ASkillShownOpensItsBox) {
    // Byte 0 only shows the record: the box opens, but nothing is added to the player's list.
    send(-28, Payload().b(0).raw(skillRecord(12, 1, 1)));
    EXPECT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(Player::vecSkill.size(), 0);
}

// --- 57, 58: hidden skills ---

Payload hidden(int skill, int seconds, int owner, int value, int target, int status, int amount) {
    // Owner and target are each followed by their category, fixed at 0, so both are players. The
    // status becomes an effect on the target and the amount a number over it.
    return Payload().b(skill).s(seconds).s(owner).b(0).b(0).i(value).s(target).b(0).b(status).i(amount);
}

TEST_F(CombatMessages, AnOwnHiddenSkillShowsItsIconAndCooldown) {
    ownPlayer(200, 300);
    GameCanvas::clockMs = 10'000;
    // Target 5 is not on the map here; the owner's effect and icon appear all the same.
    send(57, hidden(3, 12, 1, 0, 5, 0, 0));
    ASSERT_EQ(endEffects().size(), 1u);
    EXPECT_EQ(endEffects()[0]->typeEffect, 143);
    EXPECT_EQ(endEffects()[0]->subType, 3);
    EXPECT_EQ(endEffects()[0]->y, 300 - 50);
    ASSERT_EQ(Interface_Game::vecBuffCurrent.size(), 1u);
    const auto icon = Interface_Game::vecBuffCurrent[0];
    // Hidden skill 3 has icon 403 and cooldown 1503, and its 12 seconds are kept as 12000 ms.
    EXPECT_EQ(icon->iconId, 403);
    EXPECT_EQ(icon->cooldownId, 1503);
    EXPECT_EQ(icon->color, 6);
    EXPECT_EQ(DelaySkill::getDelay(1503).delayRemain, 12000);
    send(57, hidden(8, 0, 1, 0, 5, 0, 0));
    EXPECT_EQ(DelaySkill::getDelay(1503).delayRemain, 0) << "hidden skill 8 ends the hidden cooldowns";
}

TEST_F(CombatMessages, HiddenSkillsActOnTheirTarget) {
    ownPlayer(200, 300);
    const auto target = placed(5, MainObject::kPlayer);
    // Status 7 puts the effect of kind 7 on the target, not on the owner.
    send(57, hidden(2, 1, 1, 0, 5, 7, 40));
    ASSERT_EQ(target->effSpecs.size(), 1);
    EXPECT_EQ(target->effSpecs.elementAt(0)->kind, 7);
    send(57, hidden(3, 1, 1, 0, 5, 0, 90));
    ASSERT_FALSE(numbers().empty());
    // The amount is sent as a positive loss and shown with its sign turned.
    EXPECT_EQ(numbers().back()->value, -90);
    EXPECT_EQ(numbers().back()->style, 22);
    // Turning the sign of the least 32-bit value would overflow, since 2147483648 does not fit.
    // The result is held at 2147483647.
    send(57, hidden(4, 1, 1, 0, 5, 0, std::numeric_limits<int32_t>::min()));
    EXPECT_EQ(numbers().back()->value, std::numeric_limits<int32_t>::max()) << "the least amount does not wrap";
}

TEST_F(CombatMessages, HiddenSkillCountersFillTheFirstEmptySlotOnce) {
    send(58, Payload().b(4).b(2));
    send(58, Payload().b(9).b(1));
    // Id 4 is already shown in slot 0, so its count changes from 2 to 5 and no third slot is used.
    send(58, Payload().b(4).b(5));
    ASSERT_TRUE(Interface_Game::hiddenSkillIcons);
    const auto& icons = *Interface_Game::hiddenSkillIcons;
    EXPECT_EQ(icons[0]->itemId, 4);
    EXPECT_EQ(icons[0]->quantity, 5);
    EXPECT_EQ(icons[1]->itemId, 9);
    EXPECT_EQ(icons[1]->color, 1);
    EXPECT_FALSE(icons[2]);
}

TEST_F(CombatMessages, HiddenSkillCountersChangeNothingOnceAllSlotsAreTaken) {
    // There are 20 slots, filled here with the ids 20 to 39, so the id 60 that follows finds none
    // free and is dropped.
    for (int i = 0; i < 20; ++i) send(58, Payload().b(20 + i).b(1));
    send(58, Payload().b(60).b(1));
    for (const auto& slot : *Interface_Game::hiddenSkillIcons) EXPECT_NE(slot->itemId, 60);
    // A counter that already has a slot still changes when all are taken: id 25 came sixth and
    // lies at index 5.
    send(58, Payload().b(25).b(7));
    EXPECT_EQ((*Interface_Game::hiddenSkillIcons)[5]->quantity, 7);
}

}  // namespace
