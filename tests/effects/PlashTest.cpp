// Skill splashes: the splash of each effect type, the poses stepped, the
// launch at the trigger pose, the holds and guards, and the sequences the
// server sends.
#include <gtest/gtest.h>

#include "effects/SkillHarness.h"
#include "effects/skills/Plash.h"
#include "messages/MessageTestSupport.h"
#include "net/myReader.h"
#include "world/MainMonster.h"
#include "world/MonsterSupport.h"
#include "world/MainSkill.h"
#include "world/MonsterHuman.h"
#include "world/Other_Player.h"

using effecttest::SkillHarness;

namespace {

class Splash : public SkillHarness {
protected:
    // Sequences and the record of requests are static and would carry over from one test to the
    // next. The constructor runs once a test, so a SetUp called by hand inside a loop does not
    // repeat this clearing.
    Splash() {
        Plash::hashPlash = decltype(Plash::hashPlash){};
        Plash::forgetRequests();
        Session_ME::gI().close();
    }

    // Builds a reply as the server sends it, with the id, the number of poses and then the poses,
    // and passes it through the real reader. The sequence is then stored as in play, and splashes
    // made afterwards use it.
    static void arrives(int16_t id, const std::vector<int>& poses) {
        msgtest::Payload p;
        p.s(id).b(static_cast<int>(poses.size()));
        for (int pose : poses) p.b(pose);
        myReader r(p.bytes());
        Plash::readDataPlash(r);
    }

    std::shared_ptr<MainSkill> skillOf(int16_t type, int8_t kind = MainSkill::kAttack, int32_t duration = 0) {
        auto s = std::make_shared<MainSkill>(1, type);
        s->kind = kind;
        s->duration = duration;
        // The skill starts at the present game clock, so a test reaches its duration simply by
        // moving clockMs on.
        s->startTime = GameCanvas::clockMs;
        return s;
    }

    static int32_t skillEffects() {
        int32_t n = 0;
        // The cast gives null for other kinds of effect, so end effects in the same list are not
        // counted.
        for (const auto& e : GameScreen::vecEffect.list) n += std::dynamic_pointer_cast<Effect_Skill>(e) ? 1 : 0;
        return n;
    }
};

TEST_F(Splash, EachEffectTypeHasItsSplashAndTrigger) {
    struct Case {
        int32_t type;
        int16_t id;
        int32_t trigger;
        int8_t mode;
    };
    // Columns are the type, the splash id, the trigger pose and the play mode. Types such as 500,
    // 8 and 0 get splash 0 with trigger 0. Type 17 has a trigger of 1000, far past a sequence of
    // 15 poses, and the looping test below shows that it launches nothing.
    const Case cases[] = {
        {1, 0, 9, 0},      {155, 3, 3, 0},      {17, 133, 1000, 2}, {280, 191, 0, 0}, {278, 9, 6, 0},
        {403, 151, 0, 0},  {10014, 0, 0, 0},    {10016, 0, 0, 0},   {10020, 82, 0, 0}, {10019, 87, 0, 0},
        {10027, 82, 0, 0}, {10028, 0, 0, 0},    {500, 0, 0, 0},     {8, 0, 0, 0},     {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Plash p(skillOf(static_cast<int16_t>(c.type)), attacker, hitOnTarget());
        EXPECT_EQ(p.plashId, c.id) << c.type;
        EXPECT_EQ(p.fireFrame, c.trigger) << c.type;
        EXPECT_EQ(p.playMode, c.mode) << c.type;
        // The static lookup must agree with what the constructor stored.
        EXPECT_EQ(Plash::getTypePlash(c.type), c.id) << c.type;
    }
}

TEST_F(Splash, ASplashStepsItsPosesAndLaunchesOnItsTriggerCall) {
    const std::vector<int> poses{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    arrives(0, poses);
    Plash p(skillOf(1), attacker, hitOnTarget());
    std::vector<int> shown;
    for (int call = 1; call <= 15; ++call) {
        shown.push_back(p.update());
        // The trigger for type 1 is 9 and counts from zero, so the launch comes with the tenth
        // call, the one that shows pose 10.
        EXPECT_EQ(skillEffects(), call >= 10 ? 1 : 0) << call;
    }
    EXPECT_EQ(shown, poses);
    // The sequence is used up after 15 calls, and -1 tells the caller that the splash is over.
    EXPECT_EQ(p.update(), -1);
    const auto effect = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffect.elementAt(0));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->typeEffect, 1);
    // The mark is already set when the effect enters the list, before any update of its own.
    EXPECT_TRUE(effect->resultApplied);
}

TEST_F(Splash, ACastersPendingHitsLandAtTheLaunchOrAtTheEndWithoutOne) {
    for (int32_t type : {1, 500}) {
        SetUp();
        Plash p(skillOf(static_cast<int16_t>(type)), attacker, hitOnTarget(30, 70));
        // With trigger 2 the third update launches, so the two updates below must leave the hp at
        // 100. A trigger of 100 is not reached within the sequence, so there the hits have to land
        // when the splash ends.
        p.fireFrame = type == 1 ? 2 : 100;
        p.hitsPending = true;
        p.update();
        p.update();
        EXPECT_EQ(target->hp, 100) << type;
        // The update in the condition does the work. The loop stops as soon as the hits land or
        // the splash ends, so a hit that fails to land shows up below instead of hanging the test.
        while (p.update() != -1 && target->hp == 100) {
        }
        EXPECT_EQ(target->hp, 70) << type;
        EXPECT_EQ(numberStyles(), std::vector<int32_t>{14}) << type;
        while (p.update() != -1) {
        }
        // Playing on to the end must not apply the hits a second time, so there is still just one
        // number.
        EXPECT_EQ(numberStyles().size(), 1u) << type;
    }
}

TEST_F(Splash, AnAimedSkillHoldsItsLastPoseForItsDurationInMilliseconds) {
    Plash p(skillOf(10020, MainSkill::kAimed, 2000), attacker, {});
    // No sequence was received for this splash, so it plays the built-in one of 15 poses. These
    // calls use them up, and from then on the last pose, 17, is held.
    for (int i = 0; i < 15; ++i) p.update();
    EXPECT_EQ(p.update(), 17);
    GameCanvas::clockMs += 1999;
    // At 1999 ms the pose is still held; the splash ends when exactly 2000 ms have passed.
    EXPECT_EQ(p.update(), 17);
    GameCanvas::clockMs += 1;
    EXPECT_EQ(p.update(), -1);
    EXPECT_EQ(target->hp, 100);
    EXPECT_EQ(attacker->hp, 100);
}

TEST_F(Splash, ALoopingSplashRepeatsUntilItsDurationInSecondsAndLaunchesNothing) {
    Plash p(skillOf(17, MainSkill::kAttack, 3), attacker, hitOnTarget());
    std::vector<int32_t> shown;
    for (int i = 0; i < 17; ++i) shown.push_back(p.update());
    // The sixteenth call goes back into the sequence where an ordinary splash would return -1.
    EXPECT_EQ(shown[15], 8);
    EXPECT_EQ(shown[16], 8);
    // The whole seconds passed have to exceed the duration of 3: 3999 ms still counts as 3, and
    // only 4000 ms gives 4 and ends the splash.
    GameCanvas::clockMs += 3999;
    EXPECT_NE(p.update(), -1);
    GameCanvas::clockMs += 1;
    EXPECT_EQ(p.update(), -1);
    EXPECT_EQ(skillEffects(), 0);
}

TEST_F(Splash, TheThirtySecondGuardEndsAnySplashOnAFrameOfTwentyFive) {
    Plash p(skillOf(10020, MainSkill::kAimed, 32000), attacker, {});
    // At 31 seconds the skill's own 32 have not run out, so the end on frame 25 comes from the
    // guard alone. On frame 24 the splash still plays.
    GameCanvas::clockMs += 31000;
    GameCanvas::canvasFrameCounter = 24;
    EXPECT_NE(p.update(), -1);
    GameCanvas::canvasFrameCounter = 25;
    EXPECT_EQ(p.update(), -1);
}

TEST_F(Splash, AnEmptySequenceEndsAtOnceAndAnAimedOneHoldsPoseZero) {
    // A count of zero is a valid reply and is stored, so the built-in sequence no longer stands in
    // for it.
    arrives(0, {});
    Plash attack(skillOf(1), attacker, hitOnTarget());
    EXPECT_EQ(attack.update(), -1);
    EXPECT_EQ(skillEffects(), 0);
    arrives(82, {});
    Plash aimed(skillOf(10020, MainSkill::kAimed, 500), attacker, {});
    // An aimed splash lasts by time and not by poses, so with nothing to show it gives pose 0 and
    // does not end at once.
    EXPECT_EQ(aimed.update(), 0);
}

TEST_F(Splash, APreviewLaunchesAnEndEffectOnTheLoginScreenOnly) {
    attacker->face = MainObject::kFaceRight;
    // The last argument makes this a preview. Its launch goes to the login screen's list, and the
    // world's list must stay empty.
    Plash p(skillOf(46), attacker, {}, true);
    p.update();
    EXPECT_EQ(skillEffects(), 0);
    ASSERT_EQ(LoginScreen::vecEffect.size(), 1);
    const auto& e = *LoginScreen::vecEffect.elementAt(0);
    EXPECT_EQ(e.typeEffect, 46);
    EXPECT_EQ(e.x, attacker->x);
}

TEST_F(Splash, ALoginWalkersSkillFeedsOnlyTheLoginListAndEndsStanding) {
    attacker->updateLoginShow(1);
    // Holding a second pointer keeps the splash readable even after the walker drops its own.
    const auto running = attacker->splash;
    ASSERT_NE(running, nullptr);
    EXPECT_TRUE(running->isPreview);
    EXPECT_EQ(running->skill->badge, 0);
    EXPECT_EQ(attacker->action, MainObject::kFire);
    std::vector<int32_t> loginEffects;
    for (int call = 1; call <= 16; ++call) {
        attacker->updateActionPerLogin();
        // A second show while one plays does not restart it.
        if (call == 5) attacker->updateLoginShow(1);
        loginEffects.push_back(LoginScreen::vecEffect.size());
    }
    // The launch comes on the tenth call, as in the world. Had the second show on call 5 started
    // the splash anew, it would have moved to call 15.
    EXPECT_EQ(loginEffects, (std::vector<int32_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(LoginScreen::vecEffect.elementAt(0)->typeEffect, 1);
    EXPECT_EQ(GameScreen::vecEffect.size(), 0);
    // The sixteenth call finds the sequence over, which returns the walker to standing and drops
    // its splash.
    EXPECT_EQ(attacker->action, MainObject::kStand);
    EXPECT_EQ(attacker->splash, nullptr);
}

TEST_F(Splash, EachMissingSequenceIsAskedForOnceAndALaterReplyReplacesIt) {
    Plash a(skillOf(155), attacker, {});
    Plash b(skillOf(155), attacker, {});
    Plash c(skillOf(1), attacker, {});
    // The last byte of a request is the splash id. The first splash asks for 3 and the third for
    // 0, while the second asks for nothing because 3 has already been requested.
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<msgtest::Sent>{{48, "610003"}, {48, "610000"}}));
    arrives(3, {4, 5});
    // The second reply for the same id takes the place of the first, so a splash made later sees
    // only pose 6.
    arrives(3, {6});
    Plash d(skillOf(155), attacker, {});
    EXPECT_EQ(d.plashData->frames, std::vector<int16_t>{6});
    // A splash made before the reply keeps the 15 poses it started with; new data does not change
    // one that is already playing.
    EXPECT_EQ(a.frameCount, 15);
}

TEST_F(Splash, ASpecialSkillSparesItsCaster) {
    auto caster = std::make_shared<Other_Player>(30, MainObject::kPlayer, "Lan", 80, 150);
    caster->infoReady = true;
    caster->hp = 100;
    GameScreen::vecObject.addElement(caster);
    montest::putTemplate(41, 0, 40, MainMonster::kHumanKind);
    auto human = std::dynamic_pointer_cast<MonsterHuman>(MainMonster::createMonster(31, 90, 150, 41));
    ASSERT_TRUE(human);
    human->hp = 100;
    GameScreen::vecObject.addElement(human);
    // A plain monster plays it at once, its record aimed at itself.
    auto plain = montest::walker(32, 100, 150, 0, 42);
    plain->hp = 100;
    // Three kinds of object are tried, because each may play its skill by its own path, and none
    // may count the record naming itself as a hit.
    for (const std::shared_ptr<MainObject>& o : {std::shared_ptr<MainObject>(caster), std::shared_ptr<MainObject>(human),
                                                 std::shared_ptr<MainObject>(plain)}) {
        // The special-skill message names the caster as its only result, at 0.
        Effect_Skill::Results self;
        self.addElement(std::make_shared<Object_Effect_Skill>(o->id, o->category));
        o->addSkillFire(skillOf(10020, MainSkill::kAimed, 100), self);
        // Forty updates of 33 ms make 1320 ms, well past the 100 ms duration and the 15 poses, so
        // the skill has run out before the hp is read.
        for (int i = 0; i < 40; ++i) {
            GameCanvas::clockMs += 33;
            o->update();
        }
        EXPECT_EQ(o->hp, 100) << o->id;
        EXPECT_NE(o->action, MainObject::kDead) << o->id;
    }
}

// Play mode 1, set by an effect that keeps its caster where it is (the
// returning blade, the diving pass): the pose stays and nothing launches
// until the splash steps again.
TEST_F(Splash, AHeldSplashKeepsItsPoseUntilItStepsAgain) {
    // Each pose equals the number of the call that shows it, so a skipped or repeated step is seen
    // at once.
    arrives(0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    Plash p(skillOf(1), attacker, hitOnTarget());
    for (int call = 1; call <= 3; ++call) EXPECT_EQ(p.update(), call);
    p.playMode = Plash::kHold;
    // Thirty calls are twice the length of the sequence, so a hold that still counted in secret
    // would run out or jump ahead.
    for (int call = 0; call < 30; ++call) EXPECT_EQ(p.update(), 3) << call;
    EXPECT_EQ(skillEffects(), 0);
    p.playMode = Plash::kStep;
    // Stepping goes on with the very next pose, so the held calls used up none.
    EXPECT_EQ(p.update(), 4);
}

// The returning blade (type 95) holds its caster's splash while it flies.
TEST_F(Splash, TheReturningBladeHoldsItsCastersPose) {
    arrives(56, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    attacker->splash = std::make_shared<Plash>(skillOf(95), attacker, hitOnTarget());
    std::vector<int> poses;
    // Seven calls are enough to reach the launch of this type, and the blade is then the first
    // entry in the world's list.
    for (int call = 0; call < 7; ++call) poses.push_back(attacker->splash->update());
    auto blade = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffect.elementAt(0));
    ASSERT_TRUE(blade);
    // Only the blade is updated here, so a change of play mode is its doing. The limit of 40 ticks
    // stops the loop if the mode does not change.
    for (int tick = 0; tick < 40 && !blade->wantDestroy && attacker->splash->playMode != Plash::kHold; ++tick) {
        frame();
        blade->update();
    }
    ASSERT_EQ(attacker->splash->playMode, Plash::kHold);
    const int held = attacker->splash->update();
    for (int call = 0; call < 10; ++call) EXPECT_EQ(attacker->splash->update(), held) << call;
}

// A launched effect takes the level byte of its skill record.
TEST_F(Splash, TheLaunchedEffectTakesItsSkillsLevel) {
    for (int8_t level : {0, 3}) {
        // The list is emptied for each level, so entry 0 below is the effect launched in this
        // round.
        SetUp();
        auto skill = skillOf(27);
        skill->badge = level;
        Plash p(skill, attacker, hitOnTarget());
        // Steps until the launch, whatever the trigger of this type is, or until the splash ends
        // without one; the ASSERT below then reports that.
        while (skillEffects() == 0 && p.update() != -1) {
        }
        const auto effect = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffect.elementAt(0));
        ASSERT_TRUE(effect) << int(level);
        EXPECT_EQ(effect->level, level);
    }
}

// Turning toward the first target turns both direction fields.
TEST_F(Splash, TurningTowardTheFirstTargetSetsTheFacingAndTheDrawingFacing) {
    for (int32_t targetX : {140, 20}) {
        SetUp();
        target->x = targetX;
        attacker->dir = MainObject::kDown;
        // The facing starts on the side away from the target and dir on neither side, so both
        // fields have to change for the checks to pass.
        attacker->face = targetX > attacker->x ? MainObject::kFaceLeft : MainObject::kFaceRight;
        // No update follows: the turn is made while the splash is being constructed.
        Plash p(skillOf(1), attacker, hitOnTarget());
        const int32_t side = targetX > attacker->x ? MainObject::kFaceRight : MainObject::kFaceLeft;
        EXPECT_EQ(attacker->dir, side) << targetX;
        EXPECT_EQ(attacker->face, side) << targetX;
    }
}

TEST_F(Splash, ABrokenReplyStoresNothing) {
    // The replies are cut short in different places: two poses announced but one sent, a count of
    // -1, and half an id. A sequence must be stored only once it has been read whole, or a splash
    // could later play a partial one.
    for (const msgtest::Bytes& bytes : {msgtest::Bytes{0, 3, 2, 1}, msgtest::Bytes{0, 3, -1}, msgtest::Bytes{0}}) {
        myReader r(bytes);
        Plash::readDataPlash(r);
        EXPECT_EQ(Plash::hashPlash.size(), 0);
    }
}

}  // namespace
