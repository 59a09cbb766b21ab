// Wearing: the lists the server and the shop hand over, the values derived
// from head and body, look-changing buffs, the eye overlay by head and the
// blink.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "effects/MainBuff.h"
#include "world/CharacterFixture.h"
#include "world/Player.h"

using chartest::character;

namespace {

struct Look {
    int16_t weapon, facePart, body, leg, hair, head;
    bool operator==(const Look&) const = default;
};
void PrintTo(const Look& l, std::ostream* os) {
    *os << "{weapon " << l.weapon << ", face " << l.facePart << ", body " << l.body << ", leg " << l.leg << ", hair "
        << l.hair << ", head " << l.head << "}";
}

Look lookOf(const MainObject& o) { return {o.weapon, o.facePart, o.body, o.leg, o.hair, o.head}; }

// A character already wearing weapon 1, face 2, body 3, leg 4, hair 5, head 6.
std::shared_ptr<MainObject> dressed() {
    auto o = character(50, 50);
    o->weapon = 1;
    o->facePart = 2;
    o->body = 3;
    o->leg = 4;
    o->hair = 5;
    o->head = 6;
    return o;
}

// A list handed to a wearing operation and the look it leaves, with whether
// the operation fails for a list too short.
struct ListCase {
    const char* name;
    std::vector<int16_t> list;
    Look look;
    bool fails;
};

// setWearing takes entries 0 (weapon), 1 (face piece, 0 none), 3 (body) and
// 5 (leg); a list too short applies what it has among them and then fails.
TEST(Wearing, WornListsSetWeaponFaceBodyAndLegAndShortOnesFailAfterApplying) {
    const ListCase cases[] = {
        {"whole list", {10, 11, 99, 13, 99, 15}, {10, 11, 13, 15, 5, 6}, false},
        {"face piece 0 is none", {10, 0, 99, 13, 99, 15}, {10, -1, 13, 15, 5, 6}, false},
        {"absent slots are none", {-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, 5, 6}, false},
        {"five entries", {10, 11, 99, 13, 99}, {10, 11, 13, 4, 5, 6}, true},
        {"three entries", {10, 11, 99}, {10, 11, 3, 4, 5, 6}, true},
        {"empty", {}, {1, 2, 3, 4, 5, 6}, true},
    };
    for (const ListCase& c : cases) {
        auto o = dressed();
        if (c.fails) {
            EXPECT_THROW(o->setWearing(c.list), std::out_of_range) << c.name;
        } else {
            o->setWearing(c.list);
            EXPECT_EQ(o->savedBody, c.look.body) << c.name;
        }
        EXPECT_EQ(lookOf(*o), c.look) << c.name;
    }
}

// The try-on keeps what a negative entry leaves out; a face entry of -2
// removes face piece and hair and needs only seven entries.
TEST(Wearing, TryOnKeepsWhatNegativeEntriesLeaveOut) {
    const ListCase cases[] = {
        {"whole list", {10, 11, 99, 13, 99, 15, 16, 17}, {10, 11, 13, 15, 17, 16}, false},
        {"negatives keep", {-1, -1, 99, -1, 99, -1, -1, -1}, {1, 2, 3, 4, 5, 6}, false},
        {"face 0 is none", {-1, 0, 99, -1, 99, -1, -1, -1}, {1, -1, 3, 4, 5, 6}, false},
        {"face -2 takes face and hair", {-1, -2, 99, -1, 99, -1, 16}, {1, -1, 3, 4, -1, 16}, false},
        {"seven entries without -2", {10, 11, 99, 13, 99, 15, 16}, {10, 11, 13, 15, 5, 6}, true},
        {"two entries", {10, 11}, {10, 11, 3, 4, 5, 6}, true},
    };
    for (const ListCase& c : cases) {
        auto o = dressed();
        if (c.fails) {
            EXPECT_THROW(o->setWearingIsNull(c.list), std::out_of_range) << c.name;
        } else {
            o->setWearingIsNull(c.list);
        }
        EXPECT_EQ(lookOf(*o), c.look) << c.name;
    }
}

TEST(Wearing, AMonsterWearsHeadBodyLegAndWeapon) {
    auto o = dressed();
    o->setWearingMon({20, 21, 22, 23});
    EXPECT_EQ(lookOf(*o), (Look{23, 2, 21, 22, 5, 20}));
    auto shortList = dressed();
    EXPECT_THROW(shortList->setWearingMon({20, 21}), std::out_of_range);
    EXPECT_EQ(lookOf(*shortList), (Look{1, 2, 21, 4, 5, 20}));
}

// The values derived from the body of a player.
TEST(Wearing, TheBodyDecidesHeadLiftFigureHeightAndOverlay) {
    struct Case {
        int16_t body;
        int8_t lechBefore;
        int8_t lech;
        int32_t hone;
        bool overlay;
        bool swapFaceHair;
        int8_t fashionFlag;
    } cases[] = {
        {798, 0, -6, 62, true, false, -1},   // large body with its overlay at once
        {799, 0, -6, 62, false, false, -1},  // its overlay comes with the first paint
        {748, 0, -6, 62, false, true, -1},
        {950, -6, -6, 72, false, false, -1},  // the head lift is kept
        {950, 0, 0, 72, false, false, -1},
        {810, -6, 0, 52, false, false, 1},
        {20, -6, 0, 52, false, false, -1},
    };
    for (const Case& c : cases) {
        auto o = character(50, 50);
        o->lechYHead = c.lechBefore;
        o->setWearing({-1, -1, -1, c.body, -1, -1});
        EXPECT_EQ(o->lechYHead, c.lech) << c.body;
        EXPECT_EQ(o->hone, c.hone) << c.body;
        EXPECT_EQ(o->bodyOverlay != nullptr, c.overlay) << c.body;
        EXPECT_EQ(o->swapFaceHair, c.swapFaceHair) << c.body;
        EXPECT_EQ(o->fashionFlag, c.fashionFlag) << c.body;
    }
    // Other kinds keep their height; the lists are the server's to replace.
    auto monster = character(50, 50);
    monster->category = MainObject::kMonster;
    monster->hone = 40;
    monster->setWearing({-1, -1, -1, 798, -1, -1});
    EXPECT_EQ(monster->hone, 40);
    MainObject::bigBodies = {20};
    auto replaced = character(50, 50);
    replaced->setWearing({-1, -1, -1, 20, -1, -1});
    EXPECT_EQ(replaced->hone, 62);
}

// A look-changing buff replaces head, body and leg and takes the hair off;
// the reset gives the saved look back.
TEST(Wearing, ALookChangingBuffLastsUntilTheLookIsReset) {
    auto o = character(50, 50);
    o->sethead(6);
    o->sethair(5);
    o->setWearing({1, 2, -1, 3, -1, 4});
    auto buff = std::make_shared<MainBuff>(int16_t{9}, int16_t{0}, 60000);
    buff->changesLook = true;
    buff->head = 70;
    buff->body = 798;
    buff->leg = 72;
    o->AddBuff(buff);
    o->checkBuffMystic();
    EXPECT_EQ(lookOf(*o), (Look{1, 2, 798, 72, -1, 70}));
    EXPECT_TRUE(o->transformed);
    EXPECT_EQ(o->lechYHead, 0);
    EXPECT_EQ(o->hone, 52);
    o->setResetWearing();
    EXPECT_EQ(lookOf(*o), (Look{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(o->transformed);
    // A finished buff gives the look back by itself.
    o->checkBuffMystic();
    buff->isRemove = true;
    o->updateBuff();
    EXPECT_EQ(lookOf(*o), (Look{1, 2, 3, 4, 5, 6}));
}

TEST(Wearing, TheEyeOverlayFollowsTheHead) {
    struct Case {
        int16_t head;
        int16_t facePart;
        int8_t column, dx, dy;
    } cases[] = {
        {0, -1, 0, 0, 0},   {489, -1, 0, 0, 0}, {573, -1, 0, 3, 0},  {574, -1, 1, 1, -1},
        {575, -1, 0, 1, 0}, {731, -1, 2, 2, -1}, {768, -1, 3, 5, -2}, {769, -1, 4, 1, -1},
        {770, -1, 0, 1, 0}, {12, -1, -1, 0, 0},  {768, 460, -1, 0, 0},
    };
    for (const Case& c : cases) {
        auto o = character(50, 50);
        o->facePart = c.facePart;
        o->sethead(c.head);
        EXPECT_EQ(o->eyeColumn, c.column) << c.head;
        if (c.column < 0) continue;
        EXPECT_EQ(o->eyeDx, c.dx) << c.head;
        EXPECT_EQ(o->eyeDy, c.dy) << c.head;
    }
}

// A blink: half shut on tick 1, shut on ticks 2 to 5, half shut on 6 and 7,
// open again on 8; then the eyes stay open 20..69 ticks for class 4 and
// 50..99 for the others.
TEST(Wearing, ABlinkAndTheOpenTimeByClass) {
    for (int8_t classId : {int8_t{4}, int8_t{2}}) {
        auto o = character(50, 50);
        o->classId = classId;
        o->eyeState = 2;
        o->eyeOpenTicks = 1;
        for (int cycle = 0; cycle < 200; ++cycle) {
            int32_t open = 0;
            while (o->eyeState == 2) {
                o->updateEye();
                open += 1;
            }
            std::vector<int32_t> blink{o->eyeState};
            while (o->eyeState != 2) {
                o->updateEye();
                blink.push_back(o->eyeState);
            }
            ASSERT_EQ(blink, (std::vector<int32_t>{0, 0, 1, 1, 1, 1, 0, 0, 2})) << int(classId);
            if (cycle == 0) continue;
            if (classId == 4) {
                ASSERT_GE(open, 20);
                ASSERT_LE(open, 69);
            } else {
                ASSERT_GE(open, 50);
                ASSERT_LE(open, 99);
            }
        }
    }
}

TEST(Wearing, TheOwnPlayerInGhostModeKeepsItsEyesShut) {
    auto o = character<Player>(50, 50);
    GameScreen::player = o;
    Player::isGhost = 1;
    for (int tick = 0; tick < 50; ++tick) {
        o->updateEye();
        EXPECT_EQ(o->eyeState, 1);
    }
}

}  // namespace
