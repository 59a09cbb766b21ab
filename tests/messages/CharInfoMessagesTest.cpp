// Character info messages from payloads built here: the own sheet (-10)
// with the reset of the first one after a login, attribute groups (-78),
// modifiers (-75), the mastery list (49) and another player's sheet (-42).
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "../items/ItemsTestSupport.h"
#include "ItemPayloads.h"
#include "MessageTestSupport.h"
#include "automation/MsgAutoFire.h"
#include "hud/HudWorld.h"
#include "items/ScreenMaxLevel.h"
#include "items/TabInfo.h"
#include "maps/ItemMap.h"
#include "maps/LoadMap.h"
#include "messages/GlobalMessageHandler.h"
#include "messages/MainClan.h"
#include "messages/ObjectData.h"
#include "messages/ReadMessenge.h"
#include "social/ChatDetail.h"
#include "social/ChatTabScreen.h"
#include "social/InfoMemList.h"
#include "social/MainTextChat.h"
#include "social/MsgOtherCharInfo.h"
#include "support/TempDir.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"

using msgtest::Payload;
using msgtest::Sent;
using msgtest::sent;

namespace {
struct Stat {
    int8_t option;
    int32_t value;
};

// A sheet: player 5 "Nami", level 30 unless given, class 2, one attribute group, two
// skills, the stats, and `parts` trailing part ids.
Payload sheet(const std::vector<Stat>& stats, const std::vector<int16_t>& parts, int level = 30) {
    Payload p;
    p.s(5).utf("Nami").i(900).i(400).i(850).i(300).s(level).s(125).s(2).s(7).i(55).b(2).i(3).s(4).b(1).b(9).b(20).b(3);
    p.b(1).utf("Sức mạnh").s(10).s(2).b(1).b(0).i(15);
    p.s(6).b(2).b(1).b(2).b(0).b(1);
    p.b(int(stats.size()));
    for (const Stat& s : stats) p.b(s.option).i(s.value);
    for (int16_t part : parts) p.s(part);
    return p;
}

class CharInfo : public GameTest {
protected:
    void SetUp() override {
        T::loadT();
        itemtest::attributeTable();
        GameCanvas::readMessenge = &handler;
    }
    void TearDown() override {
        GameCanvas::readMessenge = nullptr;
        GameCanvas::gameScreen.reset();
    }
    static void send(int8_t command, const msgtest::Bytes& payload) {
        auto m = msgtest::received(command, payload);
        GlobalMessageHandler::gI().onMessage(m);
    }
    TempDir dir;
    ReadMessenge handler;
};

TEST_F(CharInfo, TheFirstSheetMakesThePlayerAndAsksForTheSettingsInOrder) {
    Player::vecInventory.addElement(std::make_shared<MainItem>(4, 1, 1));
    send(-10, sheet({}, {300, 301, 302, 303}));
    ASSERT_TRUE(GameScreen::player);
    EXPECT_EQ(GameScreen::vecObject.elementAt(0), GameScreen::player);
    EXPECT_EQ(Player::vecInventory.size(), 0);
    std::vector<Sent> asked;
    for (int record : {1, 8, 2, 3, 4, 5, 6, 7, 9, 10}) {
        const char hex[] = "0123456789abcdef";
        asked.push_back({-33, std::string("00") + hex[record >> 4] + hex[record & 15]});
    }
    // The sheet's animated pictures are asked for too (-51).
    EXPECT_EQ(msgtest::sentExceptPictures(), asked);
    // A second sheet is no new login.
    send(-10, sheet({}, {}));
    EXPECT_EQ(msgtest::sentExceptPictures().size(), 10u);
    EXPECT_EQ(GameScreen::vecObject.size(), 1);
}

// The first sheet after a new login switches off the auto attack the
// previous login left running and opens the messages tab, with its
// announcement line in the world's language, in place of the old tabs; the
// line's inbox row stands first.
TEST_F(CharInfo, ANewLoginStopsTheAutoAttackAndOpensTheAnnouncementTab) {
    GameCanvas::chatTabScreen = std::make_shared<ChatTabScreen>();
    MsgAutoFire::autoFireChoice = 1;
    struct Case {
        int world;
        std::string tab, title;
    } cases[] = {{0, "Tin đến", "Thông báo"}, {1, "Messages", "Announcement"}};
    for (const Case& c : cases) {
        T::loadByWorld(c.world);
        send(-10, sheet({}, {}));
        GameScreen::player->setStart_EndAutoFire(true);  // the player attacks
        ASSERT_EQ(Player::autoFireState, 1);
        GameCanvas::chatTabScreen->addNewChat("Zoro", "", "hi", 0, true, -1);
        GameScreen::player = nullptr;  // back to the character list
        send(-10, sheet({}, {}));
        EXPECT_EQ(Player::autoFireState, 0) << c.world;
        const ChatTabScreen& chat = *GameCanvas::chatTabScreen;
        ASSERT_EQ(chat.vecTabChat.size(), 1) << c.world;
        EXPECT_EQ(chat.currentIndex, 0) << c.world;
        const ChatDetail& tab = *chat.vecTabChat.elementAt(0);
        EXPECT_EQ(tab.tabName, c.tab);
        ASSERT_EQ(tab.lines.size(), 1) << c.world;
        EXPECT_EQ(tab.lines.elementAt(0)->text, c.title);
        ASSERT_EQ(Player::vecEvent.size(), 1) << c.world;
        EXPECT_EQ(Player::vecEvent.elementAt(0)->name, c.tab);
        EXPECT_FALSE(Player::vecEvent.elementAt(0)->unread);
        GameScreen::player = nullptr;
    }
    GameCanvas::chatTabScreen.reset();
}

// A new login forgets the map-item templates of the last one (and their
// outstanding requests): the next map asks for each again. A later sheet
// of the same login keeps them.
TEST_F(CharInfo, ANewLoginForgetsTheMapItemTemplates) {
    GameScreen::player.reset();
    auto kept = std::make_shared<ItemMap>();
    kept->loaded = true;
    ObjectData::itemMapTemplates.put("7", kept);
    LoadMap::pendingTemplates = LoadMap::kPendingTemplatesBase + 2;
    send(-10, sheet({}, {}));
    EXPECT_EQ(ObjectData::itemMapTemplates.size(), 0);
    EXPECT_EQ(LoadMap::pendingTemplates, 0);
    const size_t before = msgtest::sentExceptPictures().size();
    EXPECT_FALSE(LoadMap::get_Item(7)->loaded);
    const std::vector<Sent> after = msgtest::sentExceptPictures();
    ASSERT_EQ(after.size(), before + 1);
    EXPECT_EQ(after.back(), (Sent{48, "620007"})) << "asked for again";
    EXPECT_EQ(LoadMap::pendingTemplates, LoadMap::kPendingTemplatesBase + 1);

    ObjectData::itemMapTemplates.put("7", kept);
    send(-10, sheet({}, {}));
    EXPECT_EQ(ObjectData::itemMapTemplates.get("7"), kept) << "the same login";
    EXPECT_EQ(LoadMap::pendingTemplates, LoadMap::kPendingTemplatesBase + 1);
    ObjectData::itemMapTemplates.table.clear();
    LoadMap::pendingTemplates = 0;
}

// The HUD reads the level the sheet leaves on the player; a later sheet
// moves it.
TEST_F(CharInfo, TheHudShowsTheLevelOfTheLatestSheet) {
    for (int level : {30, 31, 1}) {
        send(-10, sheet({}, {}, level));
        EXPECT_EQ(HudWorld::playerLevel(), level);
    }
}

// A new login forgets what the crew or master-disciple group of the last
// login added to the attributes; a later sheet of the same login keeps it.
TEST_F(CharInfo, ANewLoginClearsTheGroupsAttributeBonuses) {
    using Bonuses = std::array<int16_t, MainClan::kAttributeCount>;
    send(-10, sheet({}, {}));
    MainClan::attributeBonuses = {1, 2, 3, 4, 5};
    send(-10, sheet({}, {}));
    EXPECT_EQ(MainClan::attributeBonuses, (Bonuses{1, 2, 3, 4, 5}));
    GameScreen::player = nullptr;  // back to the character list
    send(-10, sheet({}, {}));
    EXPECT_EQ(MainClan::attributeBonuses, Bonuses{});
    GameScreen::player = nullptr;
}

TEST_F(CharInfo, TheSheetsValuesLandOnThePlayer) {
    send(-10, sheet({}, {300, 301, 302, 303}));
    const MainObject& p = *GameScreen::player;
    EXPECT_EQ(p.id, 5);
    EXPECT_EQ(p.name, "Nami");
    EXPECT_EQ(p.maxHp, 900);
    EXPECT_EQ(p.mp, 300);
    EXPECT_EQ(p.level, 30);
    EXPECT_EQ(HudWorld::playerLevel(), 30);
    EXPECT_EQ(p.exp, 125);
    EXPECT_EQ(Player::masteryLevel, 2);
    EXPECT_EQ(Player::masteryExp, 7);
    EXPECT_EQ(Player::bountyValue, 55);
    EXPECT_EQ(p.classId, 2);
    EXPECT_TRUE(p.infoReady);
    EXPECT_EQ(Player::potentialPoints, 4);
    EXPECT_EQ(Player::skillTabMax, 20);
    EXPECT_EQ(p.perfectMark, 3);
    ASSERT_EQ(TabInfo::attributeGroups.size(), 1u);
    EXPECT_EQ(TabInfo::attributeGroups[0].basePoints, 10);
    EXPECT_EQ(TabInfo::attributeGroups[0].effects[0].value, 15);
    EXPECT_EQ(Player::skillPoints, 6);
    EXPECT_EQ(Player::skillListA, (std::vector<int8_t>{1, 2}));
    EXPECT_EQ(Player::skillListB, (std::vector<int8_t>{0, 1}));
    EXPECT_EQ(p.bodyEff, 300);
    EXPECT_EQ(p.legEff, 301);
    EXPECT_EQ(p.weaponEff, 302);
    EXPECT_EQ(p.hairAlt, 303);
    EXPECT_EQ(SaveRms::loadUserLast(), "Nami");
}

// The sheet's trailing shorts are the animated body, leg and weapon
// pictures and the second hair: -1 and ids from 300 are stored, lower ids
// keep the stored one, a missing field counts as -1. The worn parts (from
// message 19) stay whatever the sheet carries, so a sheet without the
// fields never leaves the character without body, legs or weapon.
TEST_F(CharInfo, TheSheetsTrailingPartsAreAnimatedPicturesAndLeaveTheWornParts) {
    struct Case {
        const char* what;
        std::vector<int16_t> tail;
        int body, leg, weapon, hairBack;
    } cases[] = {
        {"absent", {}, -1, -1, -1, -1},
        {"-1", {-1, -1, -1, -1}, -1, -1, -1, -1},
        {"300", {300, 300, 300, 300}, 300, 300, 300, 300},
        {"below 300 keeps the picture", {150, 0, 299, 7}, 350, 351, 352, 7},
        {"cut after the body", {310}, 310, -1, -1, -1},
    };
    send(-10, sheet({}, {}));
    const auto p = GameScreen::player;
    // Head 11, hair 12; worn weapon 20 (slot 0), body 21 (slot 3) and leg
    // 22 (slot 5), no item records.
    Payload worn;
    worn.s(5).b(0).s(11).s(12).b(6);
    for (const int16_t part : {20, -1, -1, 21, -1, 22}) worn.b(0).s(part);
    send(19, worn);
    ASSERT_EQ(p->weapon, 20);
    ASSERT_EQ(p->body, 21);
    ASSERT_EQ(p->leg, 22);
    for (const Case& c : cases) {
        p->bodyEff = 350;
        p->legEff = 351;
        p->weaponEff = 352;
        send(-10, sheet({}, c.tail));
        EXPECT_EQ(p->weapon, 20) << c.what;
        EXPECT_EQ(p->body, 21) << c.what;
        EXPECT_EQ(p->leg, 22) << c.what;
        EXPECT_EQ(p->bodyEff, c.body) << c.what;
        EXPECT_EQ(p->legEff, c.leg) << c.what;
        EXPECT_EQ(p->weaponEff, c.weapon) << c.what;
        EXPECT_EQ(p->hairAlt, c.hairBack) << c.what;
    }
}

TEST_F(CharInfo, StatsListTrackedValuesAndTheCooldownBase) {
    send(-10, sheet({{7, 11}, {3, 100}, {4, 250}, {0, 80}, {2, 155}, {25, 70000}, {14, -35}}, {}));
    std::vector<int> listed;
    for (const auto& stat : Player::vecStats.list) listed.push_back(stat->optionId);
    EXPECT_EQ(listed, (std::vector<int>{3, 4, 0, 2, 25, 14}));
    EXPECT_EQ(Player::statTexts[0], "80");
    EXPECT_EQ(Player::statTexts[1], "15,5%");
    EXPECT_EQ(Player::statTexts[2], "125");
    EXPECT_EQ(Player::statTexts[5], "-3,5%");
    // Its low 16 bits.
    EXPECT_EQ(Player::reduceDelayBase, int16_t(70000));
    EXPECT_EQ(Player::reduceDelay, int16_t(70000));
}

TEST_F(CharInfo, ASheetCutShortChangesNothing) {
    send(-10, Payload(sheet({}, {})).cut(3));
    EXPECT_FALSE(GameScreen::player);
    EXPECT_TRUE(sent().empty());
}

TEST_F(CharInfo, AttributeGroupsAndModifiers) {
    send(-78, Payload().b(2).utf("A").s(1).s(0).b(0).utf("B").s(2).s(1).b(1).b(3).i(9));
    ASSERT_EQ(TabInfo::attributeGroups.size(), 2u);
    EXPECT_EQ(TabInfo::attributeGroups[1].groupIndex, 1);
    EXPECT_EQ(TabInfo::attributeGroups[1].effects[0].optionId, 3);
    send(-75, Payload().s(12).s(150).s(40));
    EXPECT_EQ(Player::wornSkinId, 12);
    EXPECT_EQ(Player::reduceDelay, 150);
    EXPECT_EQ(Player::mpCostPlus, 40);
}

TEST_F(CharInfo, MasteryRowsValuesAndTheScreen) {
    GameCanvas::canvasWidth = 240;
    GameCanvas::canvasHeight = 220;
    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    send(49, Payload().b(0).s(2).b(3).s(4).utf("a").s(1).s(10).s(7).utf("b").s(2).s(10).s(9).utf("c").s(3).s(10));
    ASSERT_EQ(Player::vecMaxLevel.size(), 3);
    EXPECT_EQ(Player::masteryPoints, 2);
    send(49, Payload().b(1).s(1).s(7).s(8));
    EXPECT_EQ(Player::vecMaxLevel.elementAt(1)->value, 8);
    EXPECT_EQ(Player::masteryPoints, 1);
    // An id that is not a row reads nothing after it.
    auto unknown = msgtest::received(49, Payload().b(1).s(0).s(99).s(5));
    handler.Max_Level(unknown);
    EXPECT_EQ(unknown.reader->available(), 2);
    EXPECT_EQ(Player::masteryPoints, 0);
    send(49, Payload().b(2).s(0));
    EXPECT_EQ(GameCanvas::currentScreen, &ScreenMaxLevel::gI());
    EXPECT_EQ(ScreenMaxLevel::gI().height, 126);
}

TEST_F(CharInfo, AnotherPlayersSheet) {
    Payload p;
    p.utf("Zoro").i(1000).i(500).i(999).i(400).s(40).s(300).s(11).s(22).s(7).s(15).utf("Mũ Rơm");
    // Six worn slots: weapon and body present.
    p.b(6).b(1);
    msgtest::equipment(p, {.id = 70, .base = {{0, 9}}});
    p.s(320).b(0).b(0).b(1);
    msgtest::equipment(p, {.id = 71});
    p.s(330).b(0).b(0);
    p.b(0).s(44).b(5);
    send(-42, p);
    const auto other = ReadMessenge::otherCharInfo;
    ASSERT_TRUE(other);
    EXPECT_EQ(other->name, "Zoro");
    EXPECT_EQ(other->level, 40);
    EXPECT_EQ(other->head, 11);
    ASSERT_TRUE(other->clan);
    EXPECT_EQ(other->clan->iconId, 15);
    EXPECT_EQ(other->clan->name, "Mũ Rơm");
    EXPECT_EQ(other->weapon, 320);
    EXPECT_EQ(other->body, 330);
    EXPECT_EQ(other->leg, -1);
    EXPECT_EQ(other->wornItems.get("0")->itemId, 70);
    EXPECT_EQ(other->wornItems.get("3")->itemId, 71);
    EXPECT_FALSE(other->wornItems.get("1"));
    EXPECT_EQ(other->weaponFashion, 44);
    EXPECT_EQ(other->fullSetEffect, 5);
    EXPECT_TRUE(GameScreen::vecObject.size() == 0);
    const auto sheet = std::dynamic_pointer_cast<MsgOtherCharInfo>(GameCanvas::currentDialog.dialog());
    ASSERT_TRUE(sheet) << "the sheet opens";
    EXPECT_EQ(sheet->player, other);
}

TEST_F(CharInfo, AnotherPlayerWithoutCrewAndABadPieceOpensNothing) {
    Payload p;
    p.utf("Usopp").i(1).i(1).i(1).i(1).s(1).s(0).s(1).s(2).s(-1);
    p.b(6).b(0).b(0).b(0).b(0).b(0).b(0).b(1).s(-1).b(0);
    send(-42, p);
    ASSERT_TRUE(ReadMessenge::otherCharInfo);
    EXPECT_FALSE(ReadMessenge::otherCharInfo->clan);
    ReadMessenge::otherCharInfo.reset();

    Payload bad;
    bad.utf("Sanji").i(1).i(1).i(1).i(1).s(1).s(0).s(1).s(2).s(-1).b(1).b(1);
    msgtest::equipment(bad, {.id = 1, .base = {{40, 1}}});
    bad.s(300).b(0).s(0).b(0);
    GameCanvas::currentDialog.reset();
    send(-42, bad);
    EXPECT_FALSE(ReadMessenge::otherCharInfo);
    EXPECT_FALSE(GameCanvas::currentDialog) << "no sheet for a bad message";
}
}  // namespace
