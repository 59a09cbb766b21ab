// Player and character object messages on payloads built here: the move
// queue, details and worn parts with their optional part effects, fashion
// looks, removal by kind, death, revival, auto revival, teleports and the
// ships of sea maps.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "../items/ItemsTestSupport.h"
#include "ItemPayloads.h"
#include "MessageTestSupport.h"
#include "PaintedScreen.h"
#include "WorldMessageTest.h"
#include "effects/Effect_End.h"
#include "hud/HudTestSupport.h"
#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "maps/LoadMap.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/CharacterFixture.h"
#include "world/GameScreen.h"
#include "world/MainMonster.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

using msgtest::Payload;
using msgtest::Sent;

namespace {

// Message -5 field by field. Without a bar style the part effects must be
// left out too: the bar style is read whenever bytes remain.
struct Details {
    // The defaults make a plain player, so a test changes only the fields its case is about. They
    // also match what other() puts on the map: category 0 with id 5.
    int id = 5, category = 0, kind = 0, camp = 1, pkMode = 2, arrival = 0, view = 0;
    std::string name = "Zoro";
    int level = 30, maxHp = 900, hp = 800, mastery = 7, wanted = -1, perfect = 2;
    // These four are written for kinds 2 and 3 alone; for the other kinds build() leaves them out
    // and writes the class instead.
    int image = 120, look = 0, owner = 9, lookCamp = 1;
    int classId = 2;
    std::string caption = "Talk", menu = "Menu";
    std::optional<int> bar = 3;
    // The order is body, leg, weapon, back hair, as the PartEffectTail cases show.
    std::vector<int> tail{300, 301, 302, 303};

    // The order of the writes is the message layout, so moving one shifts every value read after
    // it. Nothing is padded: a field left out makes the message shorter.
    Payload build() const {
        Payload p;
        p.s(id).b(category).b(kind).b(camp).b(pkMode).b(arrival).b(view).utf(name).s(level).i(maxHp).i(hp);
        p.s(mastery).i(wanted).b(perfect);
        // This branch writes neither class, texts nor bar style, so for these kinds the part
        // effects follow lookCamp directly.
        if (kind == 2 || kind == 3) {
            p.s(image).b(look).s(owner).b(lookCamp);
        } else {
            p.b(classId).b(0);
            // Only category 2, the NPCs, carries the two texts; writing them for a player would
            // put their bytes where the bar style is read.
            if (category == 2) p.utf(caption).utf(menu);
            if (bar) p.b(*bar);
        }
        for (int t : tail) p.s(t);
        return p;
    }
};

// Message 19 for an object: head, hair, six slots with part ids and no item
// record, then the tail.
Payload wearing(int id, int category, const std::vector<int>& parts, const std::vector<int>& tail) {
    Payload p;
    // The slot count comes from the list handed in, which lets a test send four parts for a
    // monster or a list that is too short. Head 11 and hair 12 are fixed.
    p.s(id).b(category).s(11).s(12).b(int(parts.size()));
    // The part id is written for an empty slot too: -1 gives flag 0 and then -1, while 0 gives
    // flag 1, so part 0 counts as present.
    for (int part : parts) p.b(part >= 0 ? 1 : 0).s(part);
    for (int t : tail) p.s(t);
    return p;
}

// A player's weapon is read from slot 0, the body from slot 3 and the leg from slot 5, here 320,
// 330 and 340. Slot 1 holds part 0, and slots 2 and 4 are empty.
const std::vector<int> kSixParts{320, 0, -1, 330, -1, 340};

class CharacterMessages : public msgtest::WorldMessageTest {
protected:
    // These values are static and outlive a test, so each test starts by setting them back. The
    // spectator test relies on an empty viewTarget, and the auto revival test on an autoFireMode
    // that is not yet 1.
    void SetUp() override {
        WorldMessageTest::SetUp();
        itemtest::attributeTable();
        ObjectData::seaRoutes.clear();
        GameScreen::showAllNames = true;
        Player::autoFireMode = 0;
        GameScreen::viewType = 0;
        GameScreen::viewTarget.reset();
    }

    // The object starts without a name and with infoReady false, as a player whose details have
    // not come. Tests of messages that need the details either send -5 or set infoReady by hand.
    static std::shared_ptr<Other_Player> other(int id = 5, int x = 400, int y = 300) {
        auto o = std::make_shared<Other_Player>(int16_t(id), MainObject::kPlayer, "", x, y);
        // Messages look their object up by id and category in the world's list, so it has to be
        // added before anything is sent.
        GameScreen::addObject(o);
        return o;
    }
    static std::vector<int> endEffects() { return endEffectTypes(); }
};

// --- 1: moves ---

TEST_F(CharacterMessages, MovesWaitForTheMapAndTheQueueStopsAt51) {
    // One message holding three moves for ids 20, 21 and 22, all to the same point, so the id
    // tells which of them got in.
    Payload three;
    for (int i = 0; i < 3; ++i) three.b(0).s(20 + i).s(100).s(120);
    // Moves that come before the map data are dropped and not kept for later: the queue is still
    // empty after this message.
    LoadMap::mapDataReady = false;
    send(1, three);
    EXPECT_EQ(GameScreen::vecMove.size(), 0);
    LoadMap::mapDataReady = true;
    // With 50 blanks held, the first move of the message still fits and makes 51; the second and
    // third find the queue past its bound. The bound is therefore tested for each move, not once
    // per message.
    for (int i = 0; i < 50; ++i) GameScreen::vecMove.addElement(ObjMove{});
    send(1, three);
    ASSERT_EQ(GameScreen::vecMove.size(), 51) << "50 held take one more, 51 take none";
    // Index 50 is the first move of the message. Id 22 here would mean that later moves replace
    // the last one instead of being dropped.
    const ObjMove last = GameScreen::vecMove.elementAt(50);
    EXPECT_EQ(last.id, 20);
    EXPECT_EQ(last.x, 100);
    EXPECT_EQ(last.y, 120);
}

// --- -5: details ---

TEST_F(CharacterMessages, DetailsCompleteAnArrivedPlayer) {
    const auto o = other();
    send(-5, Details().build());
    EXPECT_TRUE(o->infoReady);
    EXPECT_EQ(o->name, "Zoro");
    EXPECT_EQ(o->level, 30);
    EXPECT_EQ(o->hp, 800);
    EXPECT_EQ(o->maxHp, 900);
    // camp ends up in pkFlag and pkMode in pkType; the defaults 1 and 2 differ so that a swap
    // would show.
    EXPECT_EQ(o->pkFlag, 1);
    EXPECT_EQ(o->pkType, 2);
    EXPECT_EQ(o->maxLevelPoint, 7);
    EXPECT_EQ(o->perfectMark, 2);
    EXPECT_EQ(o->classId, 2);
    EXPECT_EQ(o->barColour, 3);
    // The payload has no speed field. A plain player ends at 7, while the kind 3 player of the sea
    // map test below ends at 2.
    EXPECT_EQ(o->speed, 7);
    EXPECT_EQ(o->w, 26);
    EXPECT_FALSE(o->boat);
    EXPECT_EQ(o->action, MainObject::kStand);
}

TEST_F(CharacterMessages, DetailsWithoutHitPointsLeaveADeadBody) {
    const auto o = other();
    Details d;
    // maxHp stays 900, so the hit points alone decide that the object arrives dead.
    d.hp = 0;
    send(-5, d.build());
    EXPECT_EQ(o->action, MainObject::kDead);
    // dieDone is set together with the action: the body arrives with its death already over.
    EXPECT_TRUE(o->dieDone);
}

TEST_F(CharacterMessages, KindsOfPlayersTakeTheirColourAndLook) {
    const auto supporter = other(5);
    Details s;
    // Kind 1 changes the name colour but keeps the plain layout with class and bar style.
    s.kind = 1;
    send(-5, s.build());
    EXPECT_EQ(supporter->nameColour, 4);

    // The map type has to be set before the details are sent, because the ship is given while they
    // are read.
    LoadMap::mapType = LoadMap::kSeaMap;
    const auto looked = other(6);
    Details m;
    m.id = 6;
    m.kind = 3;
    m.arrival = 3;
    send(-5, m.build());
    EXPECT_EQ(looked->nameColour, 2);
    // The template comes from image and the owner from owner, two fields that only this kind of
    // message carries.
    EXPECT_EQ(looked->templateId, 120);
    EXPECT_EQ(looked->ownerId, 9);
    EXPECT_EQ(looked->speed, 2);
    EXPECT_TRUE(looked->hasMonsterLook());
    ASSERT_TRUE(looked->boat) << "on a sea map it rides a ship";
    // The ship bears the id of the object that rides it, which is how ship messages can tell whose
    // it is.
    EXPECT_EQ(looked->boat->id, 6);
    EXPECT_EQ(looked->dySeaSpeed, 4);
}

TEST_F(CharacterMessages, AnNpcsDetailsCarryItsTexts) {
    auto npc = worldtest::object(31, MainObject::kNpc);
    GameScreen::addObject(npc);
    Details d;
    d.id = 31;
    d.category = 2;
    // Bar style and part effects go together, so this message ends right after the menu title.
    d.bar.reset();
    d.tail.clear();
    send(-5, d.build());
    EXPECT_EQ(npc->npcTalk, "Talk");
    EXPECT_EQ(npc->menuTitle, "Menu");
    EXPECT_EQ(npc->name, "Zoro");
}

TEST_F(CharacterMessages, DetailsOnATrainingMapAskForTheSkills) {
    // On this map type the details are followed by request 22 for the same object; its payload
    // 0005 is id 5 in two bytes. Comparing the whole list also shows that nothing else is sent.
    LoadMap::mapType = LoadMap::kTrainingMap;
    other();
    send(-5, Details().build());
    EXPECT_EQ(requests(), (std::vector<Sent>{{22, "0005"}}));
}

TEST_F(CharacterMessages, DetailsOfAnUnknownObjectChangeNothing) {
    // Only object 6 is on the map while the details name object 5. They are dropped: no object is
    // changed and the server is not asked about the missing one.
    const auto o = other(6);
    send(-5, Details().build());
    EXPECT_FALSE(o->infoReady);
    EXPECT_TRUE(requests().empty());
}

TEST_F(CharacterMessages, InSpectatorViewTheSidesAreNumberedAndTheFirstBecomesTheTarget) {
    GameScreen::viewType = 1;
    GameScreen::viewEntered = true;
    const auto a = other(5);
    const auto b = other(6);
    Details d;
    // Both players are put on side 2, since d is reused and only its id changes. The index counts
    // within the side, giving 0 and then 1.
    d.view = 2;
    send(-5, d.build());
    d.id = 6;
    send(-5, d.build());
    EXPECT_EQ(a->viewIndex, 0);
    EXPECT_EQ(b->viewIndex, 1);
    // The second player's details leave the target alone, because the first has already filled it.
    EXPECT_EQ(GameScreen::viewTarget, a);
}

// Watch mode lists the fighters the messages placed: each side's rows in
// list order, the bars from the hit points and mana the details, revival
// and combat messages left, and the head from the worn parts.
TEST_F(CharacterMessages, WatchModeShowsTheFightersFromTheWorldObjects) {
    GameScreen::viewType = 1;
    chartest::putPicture(chartest::kPieces, 1, chartest::flat(12, 12, chartest::kYellow));
    // Part 11 is the head id that wearing() writes, so whoever gets message 19 shows this yellow
    // square.
    chartest::putPart(11, mPart::kHead, {{0, 1}});
    // Players 5 and 7 share side 1 and take rows 0 and 1 on the left; player 6 is alone on side 2
    // at the right.
    for (const auto& [id, side] : {std::pair{5, 1}, {6, 2}, {7, 1}}) {
        other(id);
        Details d;
        d.id = id;
        d.view = side;
        d.maxHp = d.hp = 900;
        send(-5, d.build());
        // The details carry no mana, so the revival message supplies it: all three start with 900
        // hit points and 400 mana, both full.
        send(6, Payload().s(id).b(0).i(900).i(400));
    }
    send(19, wearing(5, 0, kSixParts, {}));  // head 11
    // After the attacker's id and category come the hit points and mana it has left, 300 and 100;
    // the last byte is an empty target list.
    msgtest::Bytes fire = Payload().s(5).b(0).i(300).i(100).s(1).b(0);
    send(100, fire);
    GameScreen world;
    // Message 100 only waits in the fire queue. The update takes it out and applies it; without
    // this step player 5 would still show full bars.
    world.update();

    msgtest::PaintedScreen screen(240, 220);
    mGraphics g;
    for (int paint = 0; paint < 2; ++paint) Interface_Game::paintViewGame(g);
    const uint32_t hp = hudtest::shade(0xD00020);
    const uint32_t mpFill = hudtest::shade(0x228ED4);
    const uint32_t mpBack = hudtest::shade(0x495756);
    // Player 5, left row 0: 300 of 900 fill 22 of 66 px; 100 of 400 mana, 16.
    EXPECT_EQ(screen.at(28, 10), hp);
    // The bar starts at x 27 and 22 filled pixels end at 49, so 28 lies inside the fill and 57
    // beyond it.
    EXPECT_NE(screen.at(27 + 30, 10), hp);
    EXPECT_EQ(screen.at(28, 21), mpFill);
    // The mana fill ends at 27 + 16 = 43, so x 47 already shows the back of the bar.
    EXPECT_EQ(screen.at(27 + 20, 21), mpBack);
    // Player 7, left row 1; player 6, right row 0, flipped: full bars.
    EXPECT_EQ(screen.at(27 + 64, 30 + 10), hp);
    // The left bar covers x 27 to 93. Mirrored on a screen 240 wide it starts at 240 - 93 = 147,
    // and the pixels near both ends are checked.
    EXPECT_EQ(screen.at(240 - 93 + 1, 10), hp);
    EXPECT_EQ(screen.at(240 - 93 + 64, 21), mpFill);
    // Only player 5 wears a head.
    EXPECT_GT(screen.ink(0, 0, 27, 30, chartest::kYellow), 20);
    EXPECT_EQ(screen.ink(0, 30, 27, 30, chartest::kYellow), 0);
    // viewType is static, so watch mode is switched off again for whatever test runs next.
    GameScreen::viewType = 0;
}

// The part effects that end -5 and 19: ids below 300 keep the stored one,
// and each one the message lacks counts as -1.
struct TailCase {
    const char* label;
    std::vector<int> tail;
    // The values expected on the object afterwards, given that dressed() stored 350 to 353
    // beforehand.
    int body, leg, weapon, hairBack;
};

void PrintTo(const TailCase& c, std::ostream* os) { *os << c.label; }

// Messages -5 and 19 end with the same part effects, so both run through the same cases and must
// agree.
class PartEffectTail : public CharacterMessages, public ::testing::WithParamInterface<TailCase> {
protected:
    // The four stored ids differ from each other and from all ids in the cases, so a kept value
    // cannot be mistaken for one that was sent.
    static std::shared_ptr<Other_Player> dressed() {
        const auto o = other();
        o->bodyEff = 350;
        o->legEff = 351;
        o->weaponEff = 352;
        o->hairAlt = 353;
        return o;
    }
    static void expectTail(const MainObject& o) {
        EXPECT_EQ(o.bodyEff, GetParam().body);
        EXPECT_EQ(o.legEff, GetParam().leg);
        EXPECT_EQ(o.weaponEff, GetParam().weapon);
        EXPECT_EQ(o.hairAlt, GetParam().hairBack);
    }
};

TEST_P(PartEffectTail, EndsTheDetails) {
    const auto o = dressed();
    Details d;
    d.tail = GetParam().tail;
    // Without tail and bar style the message ends right after the class and its zero byte, the
    // shortest form for a player.
    if (d.tail.empty()) d.bar.reset();
    send(-5, d.build());
    EXPECT_TRUE(o->infoReady) << "the details complete either way";
    expectTail(*o);
}

TEST_P(PartEffectTail, EndsTheWornParts) {
    const auto o = dressed();
    send(19, wearing(5, 0, kSixParts, GetParam().tail));
    EXPECT_EQ(o->head, 11) << "the parts apply either way";
    expectTail(*o);
}

// In "whole", 120 is below 300 and the body keeps 350, but -1 is no such id: it replaces the 351
// of the leg. 300 itself is stored. In "one" the body takes 301 and the three missing ids turn to
// -1, so a short tail clears the stored effects instead of keeping them.
INSTANTIATE_TEST_SUITE_P(Tails, PartEffectTail,
                         ::testing::Values(TailCase{"whole", {120, -1, 300, 310}, 350, -1, 300, 310},
                                           TailCase{"one", {301}, 301, -1, -1, -1},
                                           TailCase{"none", {}, -1, -1, -1, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

// --- 19: worn parts ---

TEST_F(CharacterMessages, AnotherPlayersPresentSlotCarriesOnlyItsPart) {
    const auto o = other();
    send(19, wearing(5, 0, kSixParts, {}));
    EXPECT_EQ(o->hair, 12);
    EXPECT_EQ(o->weapon, 320);
    EXPECT_EQ(o->body, 330);
    EXPECT_EQ(o->leg, 340);
    // For another player there is no item record between flag and part id, and so nothing to keep
    // as a worn item.
    EXPECT_EQ(o->wornItems.size(), 0);
}

TEST_F(CharacterMessages, TheOwnPlayersPresentSlotCarriesTheItem) {
    const auto p = ownPlayer();
    Payload msg;
    msg.s(1).b(0).s(11).s(12).b(6).b(1);
    msgtest::Equipment sword;
    sword.id = 44;
    // For the own player the item record stands between the flag and the part id. Reading the slot
    // in the other players' layout would take the item's bytes for parts.
    msgtest::equipment(msg, sword).s(320);
    for (int i = 0; i < 5; ++i) msg.b(0).s(-1);
    send(19, msg);
    EXPECT_EQ(p->weapon, 320);
    // Worn items are kept under the slot number written as text, so slot 0 is "0".
    const auto worn = p->wornItems.get("0");
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->itemId, 44);
}

TEST_F(CharacterMessages, AMonstersWornPartsAreHeadBodyLegWeapon) {
    auto m = std::make_shared<MainMonster>(int16_t(7), 300, 200);
    GameScreen::addObject(m);
    // A monster's list has four entries, with body, leg and weapon at positions 1, 2 and 3; a
    // player's are at 3, 5 and 0.
    send(19, wearing(7, 1, {401, 402, 403, 404}, {}));
    EXPECT_EQ(m->body, 402);
    EXPECT_EQ(m->leg, 403);
    EXPECT_EQ(m->weapon, 404);
}

TEST_F(CharacterMessages, AWornPartListTooShortForTheLookChangesNothing) {
    const auto o = other();
    // The leg needs slot 5, and this list ends at slot 2. The look is taken whole or not at all:
    // even the head and the weapon 320, which the message does hold, are not applied.
    send(19, wearing(5, 0, {320, 0, -1}, {}));
    EXPECT_EQ(o->head, -1);
    EXPECT_EQ(o->weapon, -1);
}

// --- -104: fashion ---

TEST_F(CharacterMessages, AFashionWeaponOnlyForTheOwnPlayersNameAndAHeadForAnyone) {
    ownPlayer();
    const auto o = other();
    o->name = "Luffy";
    // The match goes by name and not by id: object 5 is not the own player, yet it takes weapon
    // 805 while it is called "Luffy".
    send(-104, Payload().s(5).b(0).b(0).s(805));
    EXPECT_EQ(o->weaponFashion, 805);
    o->name = "Zoro";
    // Under another name the same message is ignored, and 805 stays instead of 806.
    send(-104, Payload().s(5).b(0).b(0).s(806));
    EXPECT_EQ(o->weaponFashion, 805);
    // Type 6 is the head, and it is applied although the name still does not match.
    send(-104, Payload().s(5).b(0).b(6).s(77));
    EXPECT_EQ(o->head, 77);
}

// --- 3 and 13: removal ---

struct RemoveCase {
    const char* label;
    int how;
    int x;
    // The frames the object is still kept after it has been marked as removed; 0 means that it has
    // none left.
    int linger;
    std::vector<int> effects;
    // Equal to x unless the object walks off the map.
    int toX;
};

void PrintTo(const RemoveCase& c, std::ostream* os) { *os << c.label; }

class RemoveChar : public CharacterMessages, public ::testing::WithParamInterface<RemoveCase> {};

TEST_P(RemoveChar, LeavesByItsWay) {
    const auto o = other(5, GetParam().x, 300);
    o->hone = 52;
    send(3, Payload().s(5).b(GetParam().how));
    EXPECT_TRUE(o->removed);
    EXPECT_EQ(o->lingerFrames, GetParam().linger);
    EXPECT_EQ(endEffects(), GetParam().effects);
    EXPECT_EQ(o->toX, GetParam().toX);
}

// Way 2 depends on the position: from 60 the object walks to the left edge 0, from 900 to the
// right edge 960, and from 400 it is near neither and vanishes with effect 80. Way 3 without a
// ship and the unknown way 9 fall back to that same effect.
INSTANTIATE_TEST_SUITE_P(Ways, RemoveChar,
                         ::testing::Values(RemoveCase{"fade", 1, 400, 8, {31}, 400},
                                           RemoveCase{"walk_off_left", 2, 60, 10, {}, 0},
                                           RemoveCase{"walk_off_right", 2, 900, 10, {}, 960},
                                           RemoveCase{"vanish_mid_map", 2, 400, 0, {80}, 400},
                                           RemoveCase{"sail_without_ship", 3, 400, 0, {80}, 400},
                                           RemoveCase{"other", 9, 400, 0, {80}, 400}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(CharacterMessages, RemovalNeedsTheWayAndSparesTheOwnPlayer) {
    const auto p = ownPlayer();
    const auto o = other();
    send(3, Payload().s(5));
    EXPECT_FALSE(o->removed) << "the id alone does nothing";
    // Id 1 is the own player. Neither message may take it off the map, even with all bytes
    // present.
    send(3, Payload().s(1).b(1));
    EXPECT_FALSE(p->removed);
    send(13, Payload().s(1).b(0));
    EXPECT_FALSE(p->removed);
    send(13, Payload().s(5).b(0));
    EXPECT_TRUE(o->removed);
    // Message 13 carries a category instead of a way and leaves 2 frames, unlike the ways of
    // message 3.
    EXPECT_EQ(o->lingerFrames, 2);
}

TEST_F(CharacterMessages, InLowGraphicsARemovalOnlyVoidsTheQueuedMoves) {
    GameCanvas::lowEffect = true;
    const auto o = other();
    GameScreen::vecMove.addElement(ObjMove{5, 10, 10, 0, false});
    send(3, Payload().s(5).b(1));
    EXPECT_TRUE(o->removed);
    // The queued move stays in its place and is only marked, so the queue keeps its length.
    EXPECT_TRUE(GameScreen::vecMove.elementAt(0).isVoid);
    // Way 1 would otherwise add effect 31, as the "fade" case shows.
    EXPECT_TRUE(endEffects().empty());
}

TEST_F(CharacterMessages, AMonsterLookSailsAwayWithoutAShip) {
    const auto o = other();
    o->role = 2;
    send(3, Payload().s(5).b(3));
    // This 80 is a number of frames. A plain player without a ship gets 0 frames and the effect of
    // type 80 instead.
    EXPECT_EQ(o->lingerFrames, 80);
    EXPECT_TRUE(endEffects().empty());
}

// --- 7, 6, -71, 26 ---

TEST_F(CharacterMessages, ADeathTakesTheHitPointsOnceAndScoresTheKiller) {
    const auto killer = other(5);
    // No details were sent in this test, so both are marked complete by hand.
    killer->infoReady = true;
    const auto victim = other(6);
    victim->infoReady = true;
    victim->hp = 300;
    send(7, Payload().s(5).b(0).s(6).b(0).s(12));
    EXPECT_EQ(killer->pkPoint, 12);
    EXPECT_EQ(victim->hp, 0);
    EXPECT_EQ(victim->action, MainObject::kDead);
    victim->Reveive();
    // The victim now stands with 0 hit points, a state in which only the action can betray a
    // second death.
    victim->hp = 0;
    send(7, Payload().s(5).b(0).s(6).b(0).s(13));
    EXPECT_EQ(victim->action, MainObject::kStand) << "already at 0: no second death";
}

TEST_F(CharacterMessages, ARevivalSetsTheMaximaAndFillsThem) {
    const auto o = other();
    o->infoReady = true;
    o->beginDie(nullptr);
    send(6, Payload().s(5).b(0).i(1000).i(400));
    EXPECT_EQ(o->action, MainObject::kStand);
    // The message has one number for hit points and one for mana; each becomes both the maximum
    // and the current value.
    EXPECT_EQ(o->hp, 1000);
    EXPECT_EQ(o->mp, 400);
    const auto waiting = other(6);
    send(6, Payload().s(6).b(0).i(1000).i(400));
    EXPECT_EQ(waiting->maxHp, 0) << "a player without details is left alone";
}

TEST_F(CharacterMessages, AutoRevivalCountsDownAndSwitchesAutoFireOnForTheOwnPlayer) {
    ownPlayer();
    // A fixed clock makes the start of the countdown exact: its tick must equal 5000.
    GameCanvas::clockMs = 5000;
    send(-71, Payload().b(1).s(1).b(0).i(15));
    EXPECT_EQ(GameScreen::player->countdownSeconds, 15);
    EXPECT_EQ(GameScreen::player->lastSecondTick, 5000);
    EXPECT_EQ(Player::autoFireMode, 1);
    // Switching off sends no object and no seconds, and a countdown that is already running is
    // left as it is.
    send(-71, Payload().b(0));
    EXPECT_EQ(GameScreen::player->countdownSeconds, 15);
}

TEST_F(CharacterMessages, ATeleportCarriesTheObject) {
    const auto o = other();
    o->infoReady = true;
    // The goal (500, 420) is handed to an effect of type 56 placed there, and it is the effect
    // that is checked.
    send(26, Payload().s(5).b(0).s(500).s(420));
    ASSERT_EQ(GameScreen::vecEffect.size(), 1);
    const auto effect = std::dynamic_pointer_cast<Effect_End>(GameScreen::vecEffect.elementAt(0));
    EXPECT_EQ(effect->typeEffect, 56);
    EXPECT_EQ(effect->x, 500);
    EXPECT_EQ(effect->y, 420);
}

// --- -62, -56, -53: ships ---

TEST_F(CharacterMessages, ShipsOfTheMapKeepDefaultPartsAndSkipTheOwnShip) {
    const auto p = ownPlayer();
    p->boat = std::make_shared<Boat>(1, 200, 200, 0, MainObject::kRight);
    Payload ships;
    // Each ship is id, x, y and a part count followed by that many ids. The first one is the own
    // player's and must not appear twice on the map.
    ships.b(3).s(1).s(200).s(210).b(0);
    ships.s(8).s(300).s(220).b(0);
    ships.s(9).s(400).s(230).b(2).s(40).s(41);
    send(-56, ships);
    ASSERT_EQ(GameScreen::vecBoat.size(), 2) << "the own ship is taken out";
    const auto plain = GameScreen::vecBoat.elementAt(0);
    EXPECT_EQ(plain->id, 8);
    EXPECT_EQ(plain->partIds, (std::array<int16_t, 4>{0, 1, 2, 3}));
    // Two parts were sent, so 40 and 41 replace the first two defaults while 2 and 3 remain.
    EXPECT_EQ(GameScreen::vecBoat.elementAt(1)->partIds, (std::array<int16_t, 4>{40, 41, 2, 3}));
    // This is the y of the last ship listed, 230.
    EXPECT_EQ(Player::seaLaneY, 230);
}

TEST_F(CharacterMessages, NewShipPartsDressTheObjectsOwnShip) {
    const auto o = other();
    o->pkFlag = 1;
    o->boat = std::make_shared<Boat>(5, 400, 300, 0, MainObject::kRight);
    send(-62, Payload().s(5).b(0).b(4).s(50).s(51).s(52).s(53));
    // The parts are kept twice, on the object and on its ship, and the two must agree.
    EXPECT_EQ(o->boatParts, (std::vector<int16_t>{50, 51, 52, 53}));
    EXPECT_EQ(o->boat->partIds, (std::array<int16_t, 4>{50, 51, 52, 53}));
    // The ship was made with 0; after the message its state equals the pkFlag set above.
    EXPECT_EQ(o->boat->sailState, 1);
}

TEST_F(CharacterMessages, ABoughtShipBecomesTheShopsFocusItem) {
    GameCanvas::focusItem.reset();
    send(-53, Payload().b(0).utf("Done").s(17));
    ASSERT_TRUE(GameCanvas::focusItem);
    EXPECT_EQ(GameCanvas::focusItem->itemId, 17);
    EXPECT_EQ(GameCanvas::focusItem->typeObject, 4);
}

// --- -55: ghost ---

TEST_F(CharacterMessages, TheGhostStateAsksForItsWakeUpAndEndsWithAnEffect) {
    const auto p = ownPlayer();
    Interface_Game::notices.clear();
    Player::ghostKeys = {1, 2};
    // An empty picture entry is planted under 9000 + 999 = 9999, which is 270f in the request
    // expected below. The end of the ghost state has to remove it again.
    ObjectData::tableOf(9000)["999"] = nullptr;
    send(-55, Payload().b(1));
    EXPECT_EQ(Player::isGhost, 1);
    EXPECT_TRUE(Player::ghostKeys.empty());
    ASSERT_EQ(Interface_Game::notices.queue().size(), 1u);
    EXPECT_EQ(Interface_Game::notices.queue().front()->text, T::ghostWakeNotice);
    int asked = 0;
    // Only this one request is counted, so others sent along the way do not disturb the test.
    for (const Sent& s : msgtest::sent()) asked += s.command == -51 && s.payload == "270f" ? 1 : 0;
    EXPECT_EQ(asked, 1) << "the picture is asked for again";
    send(-55, Payload().b(0));
    EXPECT_EQ(Player::isGhost, 0);
    EXPECT_FALSE(ObjectData::tableOf(9000).contains("999"));
    ASSERT_EQ(endEffects(), std::vector<int>{84});
    // The effect starts 70 px above the player, who stands at y 200.
    EXPECT_EQ(GameScreen::vecEffect.elementAt(0)->y, 200 - 70);
}

}  // namespace
