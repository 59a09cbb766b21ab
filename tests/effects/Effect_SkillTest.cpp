// The skill effect object: what each constructor starts with, the stop
// while a map is set up, the attacker test, the type dispatch and the
// shared steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "effects/SkillHarness.h"
#include "effects/skills/SkillTable.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "net/Message.h"
#include "net/Session_ME.h"
#include "world/MainSkill.h"
#include "world/Point.h"

using effecttest::SkillHarness;

namespace {

// Tests share the harness's stage: an attacker at x 60 and a target at x 140, with static world
// state that a test resets by calling SetUp() again.
class SkillEffect : public SkillHarness {};

TEST_F(SkillEffect, TheFourArgumentFormAimsFromTheAttackersCentreAtTheTargetsCentre) {
    Effect_Skill e(27, 3, attacker, hitOnTarget());
    EXPECT_EQ(e.typeEffect, 27);
    EXPECT_EQ(e.level, 3);
    // The tick starts one below zero, so the first update makes it 0; fifty updates further down
    // therefore end at 49.
    EXPECT_EQ(e.tick, -1);
    EXPECT_EQ(e.indexTarget, -1);
    EXPECT_EQ(e.targetObject, target);
    EXPECT_EQ(e.x, 60);
    // Start and end lie 20 px above the feet line at 150, which is the centre height of the two
    // objects.
    EXPECT_EQ(e.y, 150 - 20);
    EXPECT_EQ(e.toX, 140);
    EXPECT_EQ(e.toY, 150 - 20);
    EXPECT_EQ(e.dir, MainObject::kFaceRight);
    EXPECT_EQ(e.dirX, 1);
    // The constructor writes to the attacker as well as to the effect, so making one has a side
    // effect on the world.
    EXPECT_EQ(attacker->face, MainObject::kFaceRight);
    EXPECT_EQ(e.timeBegin, GameCanvas::clockMs);
    EXPECT_FALSE(e.resultApplied);
    EXPECT_EQ(e.radius, 15);
}

TEST_F(SkillEffect, TheSixArgumentFormStartsAtItsPoint) {
    Effect_Skill e(27, 2, attacker, hitOnTarget(), 200, 90);
    EXPECT_EQ(e.level, 2);
    EXPECT_EQ(e.x, 200);
    EXPECT_EQ(e.y, 90);
    EXPECT_EQ(e.toX, 140);
    // The side is judged from the start point, not from the attacker: 200 lies right of the
    // target's 140, so the effect faces left, although the attacker at 60 would face right.
    EXPECT_EQ(e.dir, MainObject::kFaceLeft);
    EXPECT_EQ(e.dirX, -1);
}

TEST_F(SkillEffect, AMissingFirstTargetKeepsTheTypeButAimsNowhere) {
    Effect_Skill::Results results;
    // Id 99 belongs to no object on the stage, so the lookup of the first result fails and the
    // coordinates stay at 0. The result list and the attacker are still stored.
    results.addElement(std::make_shared<Object_Effect_Skill>(99, MainObject::kMonster));
    Effect_Skill e(27, 1, attacker, results);
    EXPECT_EQ(e.typeEffect, 27);
    EXPECT_EQ(e.targetObject, nullptr);
    EXPECT_EQ(e.attacker, attacker);
    EXPECT_EQ(e.targetList.size(), 1);
    EXPECT_FALSE(e.resultApplied);
    EXPECT_EQ(e.x, 0);
    EXPECT_EQ(e.toX, 0);
}

TEST_F(SkillEffect, NoResultsOrAMapBeingSetUpLeaveATypeZeroEffectThatEndsNumberless) {
    struct Case {
        const char* name;
        bool mapReady;
        bool withResults;
    };
    for (const Case& c : {Case{"no results", true, false}, Case{"map being set up", false, true}}) {
        // The flag is down only while the constructor runs. It goes up again before update(), so
        // the type 0 comes from construction, and the static does not leak into the next case.
        LoadMap::mapDataReady = c.mapReady;
        Effect_Skill e(27, 1, attacker, c.withResults ? hitOnTarget() : Effect_Skill::Results{});
        LoadMap::mapDataReady = true;
        EXPECT_EQ(e.typeEffect, 0) << c.name;
        e.update();
        EXPECT_TRUE(e.wantDestroy) << c.name;
        EXPECT_EQ(GameScreen::vecEffectNum.size(), 0) << c.name;
        // Health stays at 100 because an effect of type 0 ends without showing or applying its
        // results.
        EXPECT_EQ(target->hp, 100) << c.name;
    }
}

TEST_F(SkillEffect, TheSplashFormMakesAnEffectAtAPointWithoutResults) {
    auto skill = std::make_shared<MainSkill>(5, 10020);
    skill->dir = MainObject::kFaceRight;
    skill->badge = 4;
    skill->duration = 3000;
    skill->startTime = 77;
    mVector<std::shared_ptr<Point>> points;
    points.addElement(std::make_shared<Point>(30, 40));
    // This form reads the skill object in place of a result list: type 10020, level from badge 4,
    // start time 77 instead of the clock, and the first point (30, 40) as the aim.
    Effect_Skill e(skill, attacker, 10, 20, points);
    EXPECT_EQ(e.typeEffect, 10020);
    EXPECT_EQ(e.level, 4);
    EXPECT_EQ(e.timeDuration, 3000);
    EXPECT_EQ(e.timeBegin, 77);
    EXPECT_EQ(e.x, 10);
    EXPECT_EQ(e.toX, 30);
    EXPECT_EQ(e.toY, 40);
    EXPECT_EQ(e.dirX, 1);
    EXPECT_EQ(e.targetObject, attacker);
    // There are no results to hand out, so the flag is set from the start and the end of the
    // effect shows no number.
    EXPECT_TRUE(e.resultApplied);
    EXPECT_EQ(e.targetList.size(), 0);
}

TEST_F(SkillEffect, TheOwnPlayersEffectsCarryTheirResultsAppliedExceptOnTrainingMaps) {
    ownPlayerAttacks();
    for (int8_t mapType : {0, 3, 4}) {
        LoadMap::mapType = mapType;
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        // With the player as attacker, map types 0 and 4 give true and map type 3 gives false, so
        // on type 3 the effect still has its results to deliver.
        EXPECT_EQ(e.resultApplied, mapType != 3) << int(mapType);
    }
}

TEST_F(SkillEffect, ADeadOrGoneAttackerEndsTheEffectAtItsNextUpdateWithItsNumbers) {
    for (bool gone : {false, true}) {
        // The second pass needs a living attacker again, so the stage is rebuilt by hand inside
        // the loop.
        SetUp();
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        for (int i = 0; i < 5; ++i) e.update();
        // Proves that the effect is still running after five updates, so the end seen below comes
        // from the attacker's state and not from the effect's own length.
        ASSERT_FALSE(e.wantDestroy);
        if (gone) attacker->removed = true;
        else attacker->action = MainObject::kDead;
        e.update();
        EXPECT_TRUE(e.wantDestroy) << gone;
        EXPECT_EQ(e.tick, -1) << gone;
        // Ending early must still deliver the result: exactly one number appears, and the tick is
        // back at -1.
        EXPECT_EQ(numberStyles(), std::vector<int32_t>{14}) << gone;
    }
}

TEST_F(SkillEffect, AnEffectWithResultsAppliedShowsNoNumberAtItsEnd) {
    Effect_Skill e(27, 1, attacker, hitOnTarget());
    // Set after construction, since this constructor leaves it false for an attacker who is not
    // the player. The flag alone then keeps the number from showing.
    e.resultApplied = true;
    run(e, 100);
    EXPECT_TRUE(e.wantDestroy);
    EXPECT_EQ(GameScreen::vecEffectNum.size(), 0);
}

TEST_F(SkillEffect, ABaseStepTypeMovesDrawsNothingAndNeverEndsByItself) {
    // 403, 10031 and -2 lie just outside the ranges that the table updates, while 8 and 10029 lie
    // inside; both kinds must fall back to the same base step.
    for (int32_t type : {8, 10029, 403, 10031, -2}) {
        SetUp();
        Effect_Skill e(type, 1, attacker, hitOnTarget());
        e.vx = 2;
        e.vy = -1;
        const int32_t x0 = e.x, y0 = e.y;
        // Clears the canvas after setup, so blank() judges only what the fifty ticks draw.
        reset();
        run(e, 50);
        EXPECT_FALSE(e.wantDestroy) << type;
        EXPECT_EQ(e.tick, 49) << type;
        // Fifty updates at 2 px make 100 px across, and at -1 px make 50 px up; the tick runs from
        // -1 to 49.
        EXPECT_EQ(e.x, x0 + 100) << type;
        EXPECT_EQ(e.y, y0 - 50) << type;
        EXPECT_TRUE(blank()) << type;
    }
}

TEST_F(SkillEffect, ChangeDirTurnsRightToLeftAndAnythingElseToRight) {
    // Each pair is a direction and the one expected after the turn. Only 2 turns to 0; the odd
    // values 1 and 7 go to 2 just as 0 does.
    const int32_t cases[][2] = {{0, 2}, {2, 0}, {1, 2}, {7, 2}};
    for (const auto& c : cases) {
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        e.dir = static_cast<int8_t>(c[0]);
        EXPECT_EQ(e.changeDir(), c[1]) << c[0];
        // dirX has to change together with dir: 1 for direction 2, -1 for direction 0.
        EXPECT_EQ(e.dirX, c[1] == 2 ? 1 : -1) << c[0];
    }
}

TEST_F(SkillEffect, TheShakeIsCertainForOneInOneAndOwnOnlyForTheOwnPlayer) {
    Effect_Skill e(27, 1, attacker, hitOnTarget());
    // The length is random, so it is drawn twenty times. The lower bound 5 can occur and the upper
    // bound 10 cannot, which leaves 5 to 9.
    for (int i = 0; i < 20; ++i) {
        // Cleared in each round, or a countdown left by the round before could satisfy the checks.
        LoadMap::shakeCountdown = 0;
        e.addVir(1, 5, 10, false);
        EXPECT_GE(LoadMap::shakeCountdown, 5);
        EXPECT_LE(LoadMap::shakeCountdown, 9);
    }
    LoadMap::shakeCountdown = 0;
    // The last argument limits the shake to the player's own effects. This attacker is not the
    // player yet, so the countdown must stay 0 even at odds of one in one.
    e.addVir(1, 5, 10, true);
    EXPECT_EQ(LoadMap::shakeCountdown, 0);
    ownPlayerAttacks();
    Effect_Skill own(27, 1, attacker, hitOnTarget());
    own.addVir(1, 5, 10, true);
    EXPECT_GE(LoadMap::shakeCountdown, 5);
}

TEST_F(SkillEffect, CheckNullObjectTestsTheAttackerTheTargetOrEither) {
    Effect_Skill e(27, 1, attacker, hitOnTarget());
    target->removed = true;
    EXPECT_FALSE(e.checkNullObject(Effect_Skill::kAttackerGone));
    EXPECT_TRUE(e.checkNullObject(Effect_Skill::kTargetGone));
    EXPECT_TRUE(e.checkNullObject(Effect_Skill::kEitherGone));
    // A test number that the method does not know counts as nothing missing, even though the
    // target is gone here.
    EXPECT_FALSE(e.checkNullObject(9));
    // A null attacker counts as gone, just like one whose removed flag is set.
    e.attacker.reset();
    EXPECT_TRUE(e.checkNullObject(Effect_Skill::kAttackerGone));
}

TEST_F(SkillEffect, TheTableCoversOnlyTheTwoRangesAndPaintStopsShortOfTheLastTwoSpecials) {
    using skillfx::SkillTable;
    EXPECT_TRUE(SkillTable::updates(-1));
    // The first range ends at 402 inclusive, and the special one at 10030 inclusive. Painting ends
    // at 10028, so 10029 and 10030 are updated but not drawn.
    EXPECT_TRUE(SkillTable::updates(402));
    EXPECT_FALSE(SkillTable::updates(403));
    EXPECT_FALSE(SkillTable::updates(-2));
    EXPECT_TRUE(SkillTable::updates(10030));
    EXPECT_FALSE(SkillTable::updates(10031));
    EXPECT_FALSE(SkillTable::paints(10029));
    EXPECT_TRUE(SkillTable::paints(10028));
    // A row registered outside both ranges would be turned away by updates(), so each registered
    // type is checked against them.
    for (int32_t type : skillfx::skillTable().types()) EXPECT_TRUE(SkillTable::updates(type)) << type;
}

// Every strip an effect holds: the five and the extra ones.
std::vector<std::shared_ptr<FrameImage>> stripsOf(const Effect_Skill& e) {
    std::vector<std::shared_ptr<FrameImage>> strips{e.frameImage, e.frameImage2, e.frameImage3, e.frameImage4,
                                                    e.frameImage5};
    strips.insert(strips.end(), e.frameImages.begin(), e.frameImages.end());
    // Unused slots hold null. They are dropped here so that callers can dereference each entry.
    std::erase(strips, nullptr);
    return strips;
}

// The world makes a skill effect at every attack and never draws it: its
// strips look their pictures up at its first paint, not when it is made,
// even when the pictures are at hand.
TEST_F(SkillEffect, EveryTypesStripsLookTheirPicturesUpAtItsFirstPaint) {
    // Pictures of four 40 x 40 frames.
    constexpr int32_t kPictureHeight = 160;
    // Starts with four ids that are put on hand whatever the rows say; the loop adds the ids named
    // in the table. A negative id means no strip and is skipped.
    std::set<int32_t> ids{2, 5, 6, 7};
    for (int32_t type : skillfx::skillTable().types()) {
        for (const auto& strip : skillfx::skillTable().find(type)->values.strips) {
            if (strip.id >= 0) ids.insert(strip.id);
        }
    }
    int32_t withStrips = 0;
    for (int32_t type : skillfx::skillTable().types()) {
        SetUp();
        // Pictures are put after SetUp() and before the effect is made, so a null image further
        // down cannot be blamed on a missing picture.
        for (int32_t id : ids) effecttest::putStrip(id, 40, 40, 4);
        // Types from kFirstSpecial on are built by another harness helper than the ordinary ones.
        const bool special = type >= skillfx::SkillTable::kFirstSpecial;
        const auto e = special ? this->special(type, 1000) : make(type);
        const auto strips = stripsOf(*e);
        withStrips += strips.empty() ? 0 : 1;
        for (const auto& strip : strips) {
            EXPECT_EQ(strip->image, nullptr) << "type " << type << " strip " << strip->imageId << " when made";
            // Until the picture is looked up, a strip reports one frame, whatever the real picture
            // holds.
            EXPECT_EQ(strip->frameCount, 1) << "type " << type << " strip " << strip->imageId;
        }
        frame();
        e->update();
        e->paint(g);
        // Types past the paint switch are never drawn.
        if (!skillfx::SkillTable::paints(type)) continue;
        // The strips are gathered again instead of reusing the first list, so one that update()
        // put in place is checked too.
        for (const auto& strip : stripsOf(*e)) {
            EXPECT_NE(strip->image, nullptr) << "type " << type << " strip " << strip->imageId << " painted";
            // A height of 0 would divide by zero. A strip with frames 40 high must report 160 / 40
            // = 4 of them.
            if (strip->frameHeight > 0) {
                EXPECT_EQ(strip->frameCount, kPictureHeight / strip->frameHeight) << type;
            }
        }
    }
    // Keeps the loop from passing on nothing: more than 250 types must hold at least one strip.
    EXPECT_GT(withStrips, 250);
}

// A monster's attack on the player, with none of its pictures here: the
// effect it makes asks the server for none of them (request -51, the image
// id + 24000) until something paints it.
TEST_F(SkillEffect, AnUndrawnEffectAsksForNoneOfItsPictures) {
    // Requests already waiting are remembered, so that only messages added from here on are
    // counted.
    const auto before = Session_ME::gI().pendingRequests();
    // The smoke rain of a monster (type 13): strips 40 to 44.
    const std::set<int32_t> strips{24040, 24041, 24042, 24043, 24044};
    auto asked = [&] {
        std::set<int32_t> numbers;
        for (const auto& m : Session_ME::gI().pendingRequests()) {
            if (m->command != -51 || std::find(before.begin(), before.end(), m) != before.end()) continue;
            const auto bytes = m->writer->getData().value_or(std::vector<int8_t>{});
            // The id is the first two bytes, high byte first: 24040 is 93 * 256 + 232. The bytes
            // are signed, so 232 is stored as -24 and needs the cast to uint8_t. A shorter message
            // gives -1, which matches no strip.
            const int32_t number = bytes.size() >= 2 ? (uint8_t(bytes[0]) << 8) | uint8_t(bytes[1]) : -1;
            if (strips.count(number)) numbers.insert(number);
        }
        return numbers;
    };
    // More than the 200 lookups after which a missing picture is asked again.
    for (int i = 0; i < 300; ++i) make(13);
    EXPECT_EQ(asked(), std::set<int32_t>{});
    auto shown = make(13);
    frame();
    shown->update();
    shown->paint(g);
    // One update and one paint are enough to ask for all five strips; the set hides repeated
    // requests.
    EXPECT_EQ(asked(), strips);
}

// `dirX` follows `dir` from the start: an effect on its own caster, or
// whose first target is gone, keeps direction 0 and takes its sign, -1.
TEST_F(SkillEffect, AnEffectNotTurnedTowardATargetHasTheSignOfItsDirection) {
    Effect_Skill::Results self;
    // The only result names the attacker itself, so there is no side to turn to.
    self.addElement(std::make_shared<Object_Effect_Skill>(kAttackerId, MainObject::kMonster));
    Effect_Skill own(10019, 0, attacker, self);
    EXPECT_EQ(own.dir, MainObject::kFaceLeft);
    EXPECT_EQ(own.dirX, -1);
    // The charge pushes its caster ahead, 15 px a tick.
    own.update();
    // The push carries the sign of dirX, so a dirX left at 0 would show up here as a caster that
    // does not move.
    EXPECT_EQ(attacker->forcedVx, -15);
    Effect_Skill lost(27, 1, attacker, resultsOn({kGoneId}));
    EXPECT_EQ(lost.dirX, -1);
    Effect_Skill nothing(27, 1, attacker, Effect_Skill::Results{});
    EXPECT_EQ(nothing.dirX, -1);
}

// Turning toward the target turns both of the caster's direction fields.
TEST_F(SkillEffect, TurningTowardTheTargetSetsTheCastersFacingAndDrawingFacing) {
    for (int32_t targetX : {140, 20}) {
        SetUp();
        target->x = targetX;
        attacker->dir = MainObject::kUp;
        // Both fields start out wrong on purpose: dir is up and face is opposite to the target.
        // With the target at 140 the face starts left, so the check passes only if the constructor
        // turns it.
        attacker->face = targetX > attacker->x ? MainObject::kFaceLeft : MainObject::kFaceRight;
        Effect_Skill e(27, 1, attacker, hitOnTarget());
        const int32_t side = targetX > attacker->x ? MainObject::kFaceRight : MainObject::kFaceLeft;
        EXPECT_EQ(e.dir, side) << targetX;
        EXPECT_EQ(attacker->dir, side) << targetX;
        EXPECT_EQ(attacker->face, side) << targetX;
    }
}

// A type registered by two families would silently take the later row.
TEST_F(SkillEffect, NoTwoFamiliesRegisterTheSameType) {
    // Maps each type to the index of the first family that registered it.
    std::map<int32_t, size_t> owner;
    const auto& families = skillfx::families();
    for (size_t f = 0; f < families.size(); ++f) {
        // Each family fills a table of its own, because in a shared table the later row would
        // already have replaced the earlier one.
        skillfx::SkillTable own;
        families[f](own);
        for (int32_t type : own.types()) {
            // emplace leaves an existing entry alone and returns fresh as false, so the message
            // can name both families.
            const auto [it, fresh] = owner.emplace(type, f);
            EXPECT_TRUE(fresh) << "type " << type << " in families " << it->second << " and " << f;
        }
    }
    // The separate tables together must hold as many types as the shared one, so no family is left
    // out of it.
    EXPECT_EQ(owner.size(), skillfx::skillTable().types().size());
}

}  // namespace
