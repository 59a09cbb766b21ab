// Other players: the name colour, the monster looks, the jump to a queued
// move when an attack starts, the details request and drawing only after
// the details, the grave and the monster look, the hide-avatar view, and
// what a tap and the talk action do.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "effects/Effect_End.h"
#include "messages/GlobalService.h"
#include "net/Message.h"
#include "platform/T.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/Menu.h"
#include "ui/PopupChat.h"
#include "world/CharacterFixture.h"
#include "world/MainSkill.h"
#include "world/Other_Player.h"
#include "world/Player.h"
#include "world/Start_Skill.h"
#include "world/WalkFrameTables.h"
#include "world/WorldSupport.h"

using namespace chartest;

namespace {

class OtherPlayer : public CharacterTest {
protected:
    OtherPlayer() {
        worldtest::resetWorld();
        T::loadT();
        Player::vecPartyMember.removeAllElements();
        Player::pkTargetIds.clear();
        MainObjectImages::shadow = flat(10, 4, kGrey);
        AvMainImages::shadowsmall = flat(6, 2, kCyan);
        AvMainImages::icondie.reset();
        AvMainImages::typecay.reset();
        putPicture(kPieces, 1, flat(4, 4, kRed));
        putPart(30, mPart::kBody, {{0, 1}});
    }

    std::shared_ptr<Other_Player> player(int32_t x = 80, int32_t y = 100) {
        auto o = std::make_shared<Other_Player>(int16_t(21), MainObject::kPlayer, "Hai", x, y);
        o->infoReady = true;
        o->body = 30;
        o->homeDelay = -1;
        GameScreen::vecObject.addElement(o);
        return o;
    }

    static const Message* lastRequest() { return GlobalService::gI().currentMessage().get(); }

    int inkIn(int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) count += painted(x, y);
        }
        return count;
    }
};

TEST_F(OtherPlayer, TheNameColourMarksPartyMembersAndPkTargetsWhichWin) {
    struct Case {
        bool party;
        bool pk;
        int32_t colour;
    };
    const Case cases[] = {{false, false, 5}, {true, false, 4}, {false, true, 6}, {true, true, 6}};
    for (const Case& c : cases) {
        Player::vecPartyMember.removeAllElements();
        Player::pkTargetIds.clear();
        auto member = std::make_shared<InfoMemList>(7);
        member->name = c.party ? "Hai" : "Ba";
        Player::vecPartyMember.addElement(member);
        if (c.pk) Player::pkTargetIds.push_back(21);
        EXPECT_EQ(player()->nameColourNow(), c.colour) << c.party << c.pk;
    }
}

TEST_F(OtherPlayer, MonsterLooksTakeTheirFramesAndTables) {
    using WalkFrameTables::petTable;
    using WalkFrameTables::walkTable;
    struct Case {
        int8_t type;
        int32_t nFrame;
        const MainObject::FrameTable* table;
        int8_t shadowKind;
    };
    const Case cases[] = {
        {0, 5, walkTable(3), -1},   {1, 7, walkTable(2), -1},  {2, 8, walkTable(5), -1},
        {4, 7, walkTable(6), -1},   {13, 9, petTable(1), -1},  {17, 4, walkTable(20), 0},
        {19, 2, walkTable(18), 0},  {3, 5, walkTable(1), -1},  {99, 5, walkTable(1), -1},
    };
    for (const Case& c : cases) {
        auto o = player();
        o->w = 26;
        o->setImgMonSterforOtherPlayer(c.type);
        ASSERT_NE(c.table, nullptr) << int(c.type);
        EXPECT_EQ(o->type, c.type);
        EXPECT_EQ(o->w, 0) << "measured at the first drawing";
        EXPECT_EQ(o->nFrame, c.nFrame) << int(c.type);
        EXPECT_EQ(o->spriteFrames, c.table) << int(c.type);
        EXPECT_EQ(o->shadowKind, c.shadowKind) << int(c.type);
    }
}

// When its attack starts a player whose queued move lies more than 48
// (integer) pixels away jumps there with end effect 56: 50 pixels is 49,
// 49 pixels is 48.
TEST_F(OtherPlayer, AQueuedMove50PixelsAwayIsJumpedToWhenTheAttackStarts) {
    struct Case {
        int32_t moveX;
        int32_t endX;
        bool effect;
    };
    const Case cases[] = {{150, 150, true}, {149, 100, false}};
    for (const Case& c : cases) {
        worldtest::resetWorld();
        auto o = player(100, 100);
        // A support skill: it begins as soon as it is taken up.
        auto skill = std::make_shared<MainSkill>(int16_t(1), int16_t(0));
        skill->kind = MainSkill::kBuffKind;
        o->addFireRecord(std::make_shared<Start_Skill>(o, MainObject::FireResults(), skill));
        GameScreen::addMove({o->id, int16_t(c.moveX), 100, MainObject::kPlayer, false});
        o->update();
        EXPECT_EQ(o->x, c.endX) << c.moveX;
        EXPECT_EQ(o->lastX, -1);
        bool jumped = false;
        for (const auto& effect : GameScreen::vecEffect.list) {
            const auto end = std::dynamic_pointer_cast<Effect_End>(effect);
            jumped = jumped || (end && end->typeEffect == 56);
        }
        EXPECT_EQ(jumped, c.effect) << c.moveX;
        EXPECT_EQ(o->fireList.size(), 0);
    }
}

// Until its details arrive: asked for again on every 20th frame once more
// than 10 whole seconds passed, and never drawn.
TEST_F(OtherPlayer, DetailsAreAskedForEvery11SecondsAndNothingIsDrawnBefore) {
    auto o = player();
    o->infoReady = false;
    o->infoAsked = GameCanvas::clockMs;
    const int64_t start = GameCanvas::clockMs;
    std::vector<int64_t> askedAt;
    for (int64_t ms = 0; ms <= 25000; ms += 100) {
        GameCanvas::clockMs = start + ms;
        GameCanvas::canvasFrameCounter = int32_t(ms / 100) * 4;
        const Message* before = lastRequest();
        o->getInfo();
        if (lastRequest() != before) {
            EXPECT_EQ(lastRequest()->command, -5);
            EXPECT_EQ(lastRequest()->writer->getData(), (std::vector<int8_t>{0, 21}));
            askedAt.push_back(ms);
        }
    }
    EXPECT_EQ(askedAt, (std::vector<int64_t>{11000, 22000}));

    o->paint(g);
    o->paintHideAvatar(g);
    EXPECT_EQ(inkIn(0, 0, 159, 119), 0);
    o->infoReady = true;
    o->paint(g);
    EXPECT_GT(inkIn(0, 0, 159, 119), 0);
}

// Living players of the ordinary roles lose their parts in the hide-avatar
// view; a monster look keeps its look.
TEST_F(OtherPlayer, TheHideAvatarViewDrawsNoPartsButKeepsMonsterLooks) {
    auto o = player();
    o->paint(g);
    EXPECT_EQ(pixelAt(73, 70), kRed) << "the body";
    reset();
    o->paintHideAvatar(g);
    EXPECT_FALSE(painted(73, 70));
    EXPECT_EQ(pixelAt(82, 98), kGrey) << "its shadow stays";

    putPicture(Other_Player::kMonsterImages, 44, bands(10, 10, {kBlue, kBlue, kBlue, kBlue, kBlue}));
    auto look = player();
    look->role = Other_Player::kTransporter;
    look->templateId = 44;
    look->setImgMonSterforOtherPlayer(0);
    for (bool hide : {false, true}) {
        reset();
        hide ? look->paintHideAvatar(g) : look->paint(g);
        EXPECT_EQ(pixelAt(80, 95), kBlue) << hide;
        EXPECT_EQ(pixelAt(80, 97), kBlue) << hide;
        EXPECT_EQ(look->w, 10);
        EXPECT_EQ(look->hone, 10);
    }
}

// Trees around a monster look: left, right, both, or three of the third
// kind; a strip without its three frames draws none.
TEST_F(OtherPlayer, DecorationsStandAroundAMonsterLook) {
    putPicture(Other_Player::kMonsterImages, 44, bands(10, 10, {kBlue, kBlue, kBlue, kBlue, kBlue}));
    AvMainImages::typecay = std::make_shared<FrameImage>(bands(4, 4, {kRed, kGreen, kYellow}), 4, 4);
    struct Case {
        int8_t decoration;
        uint32_t left, right, top;
    };
    const Case cases[] = {{1, kRed, 0, 0}, {2, 0, kGreen, 0}, {3, kRed, kGreen, 0}, {4, kYellow, kYellow, kYellow}};
    for (const Case& c : cases) {
        reset();
        auto look = player();
        look->role = Other_Player::kMonsterLook;
        look->templateId = 44;
        look->setImgMonSterforOtherPlayer(0);
        look->decoration = c.decoration;
        look->paint(g);
        // The row of trees at y - 10 / 2 - 5 = 90, the third at 75.
        const auto seen = [&](int x, int y) { return painted(x, y) ? pixelAt(x, y) : 0u; };
        EXPECT_EQ(seen(60, 90), c.left) << int(c.decoration);
        EXPECT_EQ(seen(100, 90), c.right) << int(c.decoration);
        EXPECT_EQ(seen(80, 75), c.top) << int(c.decoration);
    }
    AvMainImages::typecay = std::make_shared<FrameImage>(bands(4, 4, {kRed, kGreen}), 4, 4);
    reset();
    auto look = player();
    look->role = Other_Player::kMonsterLook;
    look->templateId = 44;
    look->setImgMonSterforOtherPlayer(0);
    look->decoration = 1;
    look->paint(g);
    EXPECT_FALSE(painted(60, 90));
}

// After its death flight a player is a grave: a frame of the 38 x 44 strip
// standing on y from x - 4; a strip without a whole frame draws nothing.
TEST_F(OtherPlayer, ADeadPlayerIsAGrave) {
    auto o = player();
    o->action = MainObject::kDead;
    o->dieDone = true;
    AvMainImages::icondie = bands(38, 44, {kYellow, kGreen});
    o->frameTick = 5;
    o->paint(g);
    EXPECT_EQ(pixelAt(77, 99), kGreen) << "frame 1";
    EXPECT_EQ(pixelAt(76, 58), kGreen) << "42 rows of it";
    EXPECT_FALSE(painted(76, 57));
    EXPECT_FALSE(painted(75, 80));
    EXPECT_FALSE(painted(73, 70)) << "no body";
    reset();
    AvMainImages::icondie = flat(38, 40, kYellow);
    o->paint(g);
    EXPECT_FALSE(painted(90, 80));
}

// A tap on a player who may not be attacked only clears the tap; the talk
// action talks by role: the menu, a speech bubble, or nothing.
TEST_F(OtherPlayer, ATapOnlyClearsTheTapAndTalkingGoesByRole) {
    auto o = player();
    GameCanvas::pointerTap = true;
    GlobalService::gI().sendEmpty(30);
    o->setTouchPoint();
    EXPECT_FALSE(GameCanvas::pointerTap);
    EXPECT_EQ(lastRequest()->command, 30);

    struct Case {
        int8_t role;
        std::string bubble;
    };
    const Case cases[] = {{1, T::supporterText}, {2, T::transporterText}, {3, ""}};
    for (const Case& c : cases) {
        auto talker = player();
        talker->role = c.role;
        talker->setFireObject(1);
        EXPECT_FALSE(talker->chatBubble) << "only the talk action talks";
        talker->setFireObject(2);
        EXPECT_EQ(talker->chatBubble != nullptr, !c.bubble.empty()) << int(c.role);
    }
    ASSERT_FALSE(T::supporterText.empty());

    GameCanvas::gameScreen = std::make_unique<GameScreen>();
    GameCanvas::menu = std::make_unique<Menu>();
    player()->Giaotiep();
    EXPECT_TRUE(GameCanvas::menu->showing) << "role 0: the player menu";
    EXPECT_EQ(GameScreen::selectedPlayer->id, 21);
    GameCanvas::gameScreen.reset();
}

// Far off screen with its target and stored points off screen too, a
// player is parked on its stored point instead of walking.
TEST_F(OtherPlayer, FarOffScreenAPlayerIsParkedOnItsStoredPoint) {
    auto o = player(600, 600);
    o->serverX = 700;
    o->serverY = 650;
    o->toX = 650;
    o->toY = 600;
    o->action = MainObject::kMove;
    o->update();
    EXPECT_EQ(o->x, 700);
    EXPECT_EQ(o->y, 650);
    EXPECT_EQ(o->toX, 700);
    EXPECT_EQ(o->action, MainObject::kStand);

    auto near = player(600, 600);
    near->serverX = near->toX = 100;
    near->serverY = near->toY = 100;
    near->update();
    EXPECT_LT(near->y, 600) << "its stored point is on screen: it walks";
}

}  // namespace

namespace {

// The talk action on a player the own player may attack (PK mode 0 here)
// is an attack, not a talk.
TEST_F(OtherPlayer, APlayerThatMayBeAttackedIsAttackedNotTalkedTo) {
    auto own = worldtest::ownPlayerAt(1, 300, 200);
    GameScreen::player = own;
    auto supporter = player();
    supporter->role = Other_Player::kSupporter;
    supporter->setFireObject(2);
    EXPECT_TRUE(supporter->chatBubble) << "not attackable: it talks";

    supporter->chatBubble.reset();
    own->pkType = 0;
    ASSERT_TRUE(own->setFightPk(supporter));
    supporter->setFireObject(2);
    EXPECT_FALSE(supporter->chatBubble);
    GameCanvas::pointerTap = true;
    supporter->setTouchPoint();
    EXPECT_FALSE(GameCanvas::pointerTap);
}

}  // namespace
