// NPCs: construction on a blocked footprint, the animation frames, the head
// cuts by image, the name plate, the event icon rows, the zone NPC's digit
// and requests, sea bobbing, and what talking or tapping does by kind.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "messages/MainClan.h"
#include "net/Message.h"
#include "platform/mFont.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/MsgDialog.h"
#include "ui/iCommand.h"
#include "world/CharacterFixture.h"
#include "world/NPC.h"
#include "world/Player.h"
#include "world/WorldSupport.h"

using namespace chartest;

namespace {

class NpcTest : public CharacterTest {
protected:
    NpcTest() {
        worldtest::resetWorld();
        GameScreen::adminNames = true;
        GameScreen::islandCrew.reset();
        Player::myClan.reset();
        Interface_Game::nearTargets.clear();
        Interface_Game::nearTargetTimer = 80;
        AvMainImages::combo.reset();
        AvMainImages::iconnpc.reset();
        AvMainImages::quest.reset();
        MainObjectImages::shadow.reset();
    }

    static std::shared_ptr<NPC> npc(int8_t kind, int32_t x = 80, int32_t y = 100) {
        auto n = std::make_shared<NPC>("", "Talk", int16_t(31), x, y, int8_t(0), int8_t(0), uint8_t(0));
        n->npcKind = kind;
        n->npcIcon = -1;
        return n;
    }

    // The request built last, or none. Held, so that a later request cannot
    // take the address of one that is gone.
    static std::shared_ptr<const Message> lastRequest() { return GlobalService::gI().currentMessage(); }
};

TEST_F(NpcTest, StandsOnItsBlockedFootprintWithTheDefaults) {
    const auto& map = *GameCanvas::loadMap;
    ASSERT_EQ(map.getTile(240, 240), 0);
    const NPC n("Vimsy", "Talk", 7, 240, 240, 48, 48, 0);
    EXPECT_EQ(map.getTile(240, 240), 1) << "the footprint is blocked";
    EXPECT_EQ(map.getTile(240, 300), 0) << "outside it the map stays free";
    EXPECT_EQ(n.category, MainObject::kNpc);
    EXPECT_EQ(n.hp, 100);
    EXPECT_EQ(n.maxHp, 100);
    EXPECT_EQ(n.nameColour, 5);
    EXPECT_EQ(n.frameDivisor, 7);
    EXPECT_EQ(n.dySeaSpeed, 4);
    EXPECT_GE(n.startFrame, 0);
    EXPECT_LE(n.startFrame, 6);
    EXPECT_EQ(n.npcTalk, "Talk");
}

// (startFrame + frame counter / divisor) mod frame count; image 66 is
// slower; a count below 1 counts as 1.
TEST_F(NpcTest, FramesFollowTheCounterFromTheStartFrame) {
    struct Case {
        int8_t image;
        int8_t frames;
        int8_t start;
        int32_t counter;
        int32_t frame;
    };
    const Case cases[] = {
        {4, 4, 3, 0, 3},  {4, 4, 3, 6, 3},   {4, 4, 3, 7, 0},  {4, 4, 3, 20, 1}, {66, 4, 1, 11, 1},
        {66, 4, 1, 12, 2}, {66, 4, 1, 24, 3}, {4, 0, 5, 300, 0}, {4, -3, 2, 77, 0},
    };
    for (const Case& c : cases) {
        auto n = npc(1);
        n->setDataFrame(c.image, c.frames);
        n->startFrame = c.start;
        GameCanvas::canvasFrameCounter = c.counter;
        EXPECT_EQ(n->currentFrame(), c.frame) << int(c.image) << " frames " << int(c.frames) << " at " << c.counter;
    }
}

TEST_F(NpcTest, TheImageSetsWhereTheHeadIsCutAndImage66ItsShadowAndPace) {
    struct Case {
        int8_t image;
        int32_t cropY, cropX, shadowDy, divisor;
    };
    const Case cases[] = {{18, 18, 0, 0, 7}, {30, 3, -8, 0, 7},  {31, 13, -10, 0, 7}, {36, 12, 0, 0, 7},
                          {68, 6, 0, 0, 7},  {66, 0, 0, 3, 12}, {5, 0, 0, 0, 7}};
    for (const Case& c : cases) {
        auto n = npc(1);
        n->setDataFrame(c.image, 4);
        EXPECT_EQ(n->templateId, c.image);
        EXPECT_EQ(n->nFrame, 4);
        EXPECT_EQ(n->headCropY, c.cropY) << int(c.image);
        EXPECT_EQ(n->headCropX, c.cropX) << int(c.image);
        EXPECT_EQ(n->shadowDy, c.shadowDy) << int(c.image);
        EXPECT_EQ(n->frameDivisor, c.divisor) << int(c.image);
    }
}

// The strip is drawn bottom-centred on the NPC, one frame of it; at sea a
// tenth of the bobbing cuts its bottom off.
TEST_F(NpcTest, AnImageNpcDrawsItsFrameAndSinksAtSea) {
    putPicture(NPC::kNpcImages, 12, bands(10, 10, {kRed, kGreen}));
    auto n = npc(5);
    n->setDataFrame(12, 2);
    n->startFrame = 1;
    n->paint(g);
    EXPECT_EQ(n->w, 10);
    EXPECT_EQ(n->hone, 10);
    EXPECT_EQ(pixelAt(80, 95), kGreen) << "frame 1";
    EXPECT_EQ(pixelAt(80, 90), kGreen);
    EXPECT_FALSE(painted(80, 89)) << "one frame tall";
    EXPECT_FALSE(painted(80, 100)) << "standing on y";
    reset();
    n->dySea = -40;
    n->paint(g);
    EXPECT_EQ(pixelAt(80, 99), kGreen);
    EXPECT_FALSE(painted(80, 93)) << "four rows sunk: six drawn";
}

// A 51-pixel plate picture: caps red and yellow, the middle piece green
// (and blue past it). A wide box is capped at x -/+ 48 and filled with
// pieces; a narrow one shows the whole picture.
TEST_F(NpcTest, ThePlateStretchesBetweenItsCapsToTheNameBox) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 51; ++x) {
            pixels.push_back(x < 4 ? kRed : x < 44 ? kGreen : x < 47 ? kBlue : kYellow);
        }
    }
    AvMainImages::combo = DrawingTest::picture(51, 15, pixels);
    auto n = npc(5);
    n->nameBoxW = 100;
    n->paintName(g, 5, 0);
    const int plateY = 100 - 18 + 6;
    EXPECT_FALSE(painted(29, plateY));
    EXPECT_EQ(pixelAt(30, plateY), kRed);
    EXPECT_EQ(pixelAt(33, plateY), kRed);
    for (int x : {34, 54, 73, 74, 113, 114, 120, 125}) EXPECT_EQ(pixelAt(x, plateY), kGreen) << x;
    EXPECT_EQ(pixelAt(126, plateY), kYellow);
    EXPECT_EQ(pixelAt(129, plateY), kYellow);
    EXPECT_FALSE(painted(130, plateY));
    EXPECT_EQ(pixelAt(80, plateY - 6), kGreen) << "13 rows centred";
    EXPECT_FALSE(painted(80, plateY - 7));

    reset();
    n->nameBoxW = 40;
    n->paintName(g, 5, 0);
    EXPECT_EQ(pixelAt(55, plateY), kRed);
    EXPECT_EQ(pixelAt(100, plateY), kBlue);
    EXPECT_EQ(pixelAt(105, plateY), kYellow);
    EXPECT_FALSE(painted(106, plateY));
}

TEST_F(NpcTest, NoPlateForTheFocusTheZoneAndCrewKindsOrWithNamesOff) {
    AvMainImages::combo = flat(51, 15, kRed);
    const int plateY = 100 - 18 + 6;
    auto shop = npc(5);
    GameScreen::focusObject = shop;
    shop->paintName(g, 5, 0);
    EXPECT_FALSE(painted(80, plateY)) << "the focus is named by the world paint";
    shop->paintName(g, 5, 1);
    EXPECT_TRUE(painted(80, plateY)) << "which names it in style 1";
    GameScreen::focusObject.reset();
    for (int8_t kind : {NPC::kIslandCrewKind, NPC::kZoneKind}) {
        reset();
        npc(kind)->paintName(g, 5, 0);
        EXPECT_FALSE(painted(80, plateY)) << int(kind);
    }
    reset();
    GameScreen::adminNames = false;
    shop->paintName(g, 5, 0);
    EXPECT_FALSE(painted(80, plateY));
}

// The zone NPC shows the zone index + 1 over its head, as the number font
// would draw it there.
TEST_F(NpcTest, TheZoneNpcShowsTheZoneNumber) {
    mFont::loadmFont();
    LoadMap::currentZone = 2;
    auto zone = npc(NPC::kZoneKind);
    zone->paint(g);
    std::vector<uint32_t> drawn;
    for (int y = 60; y < 95; ++y) {
        for (int x = 60; x < 100; ++x) drawn.push_back(pixelAt(x, y));
    }
    reset();
    mFont::fontWhite->setTypePaint(g, "3", 80, 100 - 22, 2, 0);
    std::vector<uint32_t> expected;
    for (int y = 60; y < 95; ++y) {
        for (int x = 60; x < 100; ++x) expected.push_back(pixelAt(x, y));
    }
    EXPECT_NE(std::count(expected.begin(), expected.end(), kBackground), int(expected.size()));
    EXPECT_EQ(drawn, expected);
}

// Request -70 on every 100th frame, only for the focused zone NPC.
TEST_F(NpcTest, TheFocusedZoneNpcAsksForThePlayerCountsEvery100Frames) {
    auto zone = npc(NPC::kZoneKind);
    auto talker = npc(NPC::kTalkKind);
    const auto countRequests = [](const std::shared_ptr<NPC>& n, int frames) {
        int sent = 0;
        for (int f = 1; f <= frames; ++f) {
            GameCanvas::canvasFrameCounter = f;
            const auto before = lastRequest();
            n->update();
            const auto after = lastRequest();
            if (after != before) {
                EXPECT_EQ(after->command, -70);
                EXPECT_FALSE(after->writer->getData().has_value()) << "no fields";
                sent += 1;
            }
        }
        return sent;
    };
    EXPECT_EQ(countRequests(zone, 300), 0) << "not focused";
    GameScreen::focusObject = zone;
    EXPECT_EQ(countRequests(zone, 300), 3);
    GameScreen::focusObject = talker;
    EXPECT_EQ(countRequests(talker, 300), 0) << "another kind";
}

TEST_F(NpcTest, OnASeaMapNpcsBobExceptNpc119) {
    LoadMap::mapType = 4;
    auto still = std::make_shared<NPC>("", "", int16_t(NPC::kStillAtSeaNpc), 80, 100, 0, 0, 0);
    auto bobbing = npc(1);
    int lowest = 0;
    int highest = 0;
    for (int f = 0; f < 400; ++f) {
        still->update();
        bobbing->update();
        EXPECT_EQ(still->dySea, 0);
        lowest = std::min(lowest, bobbing->dySea);
        highest = std::max(highest, bobbing->dySea);
    }
    EXPECT_LT(lowest, -40);
    EXPECT_GE(lowest, -54);
    EXPECT_LE(highest, 4);
    LoadMap::mapType = 0;
}

TEST_F(NpcTest, TheEventRowComesFromTheTableByImage) {
    struct Case {
        int8_t image;
        int8_t eventType;
        int32_t row;
    };
    // Image 35 is row 4, image 58 the last row; an unknown image and an NPC
    // without an event keep row 0.
    const Case cases[] = {{35, 1, 4}, {58, 2, 30}, {1, 1, 0}, {77, 1, 0}, {35, 0, 0}};
    for (const Case& c : cases) {
        auto n = npc(1);
        n->setDataFrame(c.image, 1);
        n->eventType = c.eventType;
        n->setPosEvent();
        EXPECT_EQ(n->eventRow, c.row) << int(c.image);
    }
    EXPECT_EQ(NPC::npcEventPlaces[4].x, -10);
    EXPECT_EQ(NPC::npcEventPlaces[4].bob, 1);
}

// Talking by kind: the talk kinds open the NPC menu, shops ask the server
// (after the player's position), the island NPC shows the owner crew to
// outsiders and its shop to the crew, and does nothing before the crew is
// known.
TEST_F(NpcTest, TalkingOpensTheMenuTheShopOrTheCrewBox) {
    GameScreen::player = worldtest::ownPlayerAt(1, 300, 200);
    GameCanvas::menu = std::make_unique<Menu>();

    auto talker = npc(NPC::kTalkKindToo);
    talker->Giaotiep();
    EXPECT_TRUE(GameCanvas::menu->showing);
    EXPECT_EQ(GameCanvas::menu->items->elementAt(0)->id, 2) << "the talk command";

    const auto before = lastRequest();
    auto island = npc(NPC::kIslandCrewKind);
    island->Giaotiep();
    EXPECT_EQ(lastRequest(), before) << "no crew known yet";
    EXPECT_FALSE(GameCanvas::currentDialog);

    GameScreen::islandCrew = std::make_shared<MainClan>(int16_t(40), int16_t(3), int8_t(0));
    island->Giaotiep();
    ASSERT_TRUE(GameCanvas::currentDialog);
    EXPECT_EQ(GameCanvas::currentDialog->crew, GameScreen::islandCrew);
    EXPECT_EQ(lastRequest(), before);
    GameCanvas::currentDialog.reset();

    Player::myClan = std::make_shared<MainClan>(int16_t(40), int16_t(3), int8_t(0));
    island->Giaotiep();
    ASSERT_NE(lastRequest(), before);
    EXPECT_EQ(lastRequest()->command, -19);
    EXPECT_EQ(lastRequest()->writer->getData(), (std::vector<int8_t>{0, 31}));

    GlobalService::gI().sendEmpty(30);
    npc(77)->Giaotiep();
    EXPECT_EQ(lastRequest()->command, -19) << "any other kind is a shop";
}

// A tap opens the NPC only when the HUD offers no choice between nearby
// targets; then the choice's display ends. Only the talk action talks.
TEST_F(NpcTest, WithTwoNearbyTargetsATapOpensNothing) {
    auto shop = npc(9);
    Interface_Game::nearTargets = {shop, npc(1)};
    GlobalService::gI().sendEmpty(30);
    shop->setTouchPoint();
    EXPECT_EQ(lastRequest()->command, 30);
    EXPECT_EQ(Interface_Game::nearTargetTimer, 80);

    Interface_Game::nearTargets = {shop};
    shop->setTouchPoint();
    EXPECT_EQ(lastRequest()->command, -19);
    EXPECT_EQ(Interface_Game::nearTargetTimer, 0);

    GlobalService::gI().sendEmpty(30);
    shop->setFireObject(1);
    EXPECT_EQ(lastRequest()->command, 30);
    shop->setFireObject(2);
    EXPECT_EQ(lastRequest()->command, -19);
    EXPECT_EQ(shop->getCenterCmd(), GameScreen::talkCommand);
    EXPECT_EQ(shop->isNPC_Area(), 9);
}

}  // namespace

namespace {

// While the own player's event request is pending, NPC -993 shows its
// timing bar: the green end mark and a yellow cursor that runs with the
// count, gone from 87 on.
TEST_F(NpcTest, TheTimingNpcShowsTheOwnPlayersPendingEvent) {
    auto own = worldtest::ownPlayerAt(1, 300, 200);
    GameScreen::player = own;
    auto timer = std::make_shared<NPC>("", "", int16_t(NPC::kTimingBarNpc), 80, 100, 0, 0, 0);
    timer->npcIcon = -1;
    timer->hone = 20;
    // 0x00FF72 and 0xFCFF00 as fills come out (each channel c * 255 / 256).
    const uint32_t green = 0xFF00FE71u;
    const uint32_t yellow = 0xFFFBFE00u;
    timer->paint(g);
    EXPECT_FALSE(painted(101, 50)) << "nothing pending";

    own->isEventPending = true;
    own->eventCount = 40;
    timer->paint(g);
    EXPECT_EQ(pixelAt(100, 47), green);
    EXPECT_EQ(pixelAt(102, 53), green);
    EXPECT_EQ(pixelAt(77, 50), yellow);
    EXPECT_FALSE(painted(78, 50));

    reset();
    own->eventCount = 87;
    timer->paint(g);
    EXPECT_EQ(pixelAt(101, 50), green);
    EXPECT_FALSE(painted(124, 50));
    for (int x = 30; x < 100; ++x) EXPECT_FALSE(painted(x, 50)) << x;
}

}  // namespace
