// Monsters: templates and their requests, wandering and facing the own
// player, the attacks the server orders, death with its flight, revival,
// the fixed monsters and towers, and the human-drawn monster's walk-in.
#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <string>
#include <vector>

#include "effects/Effect_End.h"
#include "effects/skills/Effect_Skill.h"
#include "world/DelaySkill.h"
#include "world/MainSkill.h"
#include "world/Skill_Info.h"
#include "world/MonsterSupport.h"
#include "world/Start_Skill.h"
#include "world/WalkFrameTables.h"

using montest::ownPlayer;
using montest::putTemplate;
using montest::requestsSince;
using montest::walker;

namespace {

// The world's effects as "end 92" or "skill 77".
std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (const auto& e : GameScreen::vecEffect.list) {
        if (const auto end = std::dynamic_pointer_cast<Effect_End>(e)) {
            out.push_back("end " + std::to_string(end->typeEffect));
        }
        if (const auto skill = std::dynamic_pointer_cast<Effect_Skill>(e)) {
            out.push_back("skill " + std::to_string(skill->typeEffect));
        }
    }
    return out;
}

// A combat result against one object.
MainObject::FireResults hitOn(const MainObject& target, int32_t hpNew) {
    MainObject::FireResults targets;
    auto result = std::make_shared<Object_Effect_Skill>(target.id, target.category);
    result->hpNew = hpNew;
    targets.addElement(result);
    return targets;
}

class Monsters : public GameTest {
protected:
    void SetUp() override { montest::resetMonsterWorld(); }
    // The camera sees x 0..240 and y 0..220.
    static constexpr int kOnX = 120;
    static constexpr int kOnY = 100;
};

// --- templates and details ---

TEST_F(Monsters, AMissingTemplateIsAskedForOnceAndAgainAfterTwentyOneSeconds) {
    const size_t mark = Session_ME::gI().sendQueueSize();
    const auto placeholder = MainMonster::getCatalogyMonster(77);
    EXPECT_FALSE(placeholder->loaded);
    EXPECT_EQ(placeholder->id, 77);
    EXPECT_EQ(MainMonster::createMonster(5, 100, 100, 77), nullptr);
    GameCanvas::clockMs += 20999;
    MainMonster::getCatalogyMonster(77);
    EXPECT_EQ(requestsSince(mark), (std::vector<int>{48}));
    GameCanvas::clockMs += 1;
    MainMonster::getCatalogyMonster(77);
    MainMonster::getCatalogyMonster(77);
    EXPECT_EQ(requestsSince(mark), (std::vector<int>{48, 48}));
    // The server's template replaces the placeholder and is never asked
    // for again.
    putTemplate(77, 3);
    GameCanvas::clockMs += 60000;
    EXPECT_TRUE(MainMonster::getCatalogyMonster(77)->loaded);
    EXPECT_EQ(requestsSince(mark).size(), 2u);
    EXPECT_EQ(ObjectData::monsterTemplates.size(), 1);
}

TEST_F(Monsters, CreationByKind) {
    putTemplate(40, 3);
    putTemplate(41, 0, 40, MainMonster::kHumanKind);
    const auto walking = MainMonster::createMonster(5, 300, 200, 40);
    const auto human = MainMonster::createMonster(6, 300, 200, 41);
    ASSERT_TRUE(std::dynamic_pointer_cast<MonsterWalk>(walking));
    ASSERT_TRUE(std::dynamic_pointer_cast<MonsterHuman>(human));
    for (const auto& m : {walking, human}) {
        EXPECT_EQ(m->originX, 300);
        EXPECT_EQ(m->originY, 200);
        EXPECT_EQ(m->wanderRadius, 60);
        EXPECT_GE(m->wanderPeriod, 100);
        EXPECT_LT(m->wanderPeriod, 150);
        EXPECT_EQ(m->classId, 6);
        EXPECT_TRUE(m->templateLoaded);
    }
    EXPECT_EQ(walking->skillTimeout, 2000);
    EXPECT_EQ(human->skillTimeout, 3000);
    EXPECT_EQ(human->hone, 50);
    EXPECT_EQ(walking->spriteFrames, WalkFrameTables::walkTable(1));
}

// Details are asked for on every 20th frame once 6 whole seconds have
// passed; a monster made before its template is known asks for no
// template.
TEST_F(Monsters, DetailsRepeatEverySixSecondsOnTheTwentiethFrames) {
    auto m = std::make_shared<MainMonster>(9, kOnX, kOnY);
    m->infoAsked = GameCanvas::clockMs;
    const size_t mark = Session_ME::gI().sendQueueSize();
    struct Step {
        int64_t advance;
        int32_t counter;
        bool asks;
    };
    for (const Step& s : {Step{5999, 20, false}, Step{1, 19, false}, Step{0, 40, true}, Step{5999, 60, false},
                          Step{1, 80, true}}) {
        GameCanvas::clockMs += s.advance;
        GameCanvas::canvasFrameCounter = s.counter;
        const size_t before = requestsSince(mark).size();
        m->getInfo();
        EXPECT_EQ(requestsSince(mark).size(), before + (s.asks ? 1 : 0)) << s.counter;
    }
    EXPECT_EQ(requestsSince(mark), (std::vector<int>{4, 4}));
    m->infoReady = true;
    GameCanvas::clockMs += 60000;
    GameCanvas::canvasFrameCounter = 100;
    m->getInfo();
    EXPECT_EQ(requestsSince(mark).size(), 2u);
}

// A monster made while its template was a placeholder takes it on the
// first 20th frame after it arrives.
TEST_F(Monsters, ATemplateArrivingLaterIsApplied) {
    MainMonster::getCatalogyMonster(40);
    auto m = std::make_shared<MonsterWalk>(9, kOnX, kOnY, MainMonster::getCatalogyMonster(40));
    EXPECT_FALSE(m->templateLoaded);
    putTemplate(40, 12);
    GameCanvas::canvasFrameCounter = 20;
    m->getInfo();
    EXPECT_TRUE(m->templateLoaded);
    EXPECT_TRUE(m->lifted);
    EXPECT_EQ(m->name, "Cua");
}

// --- wandering and the own player ---

struct WanderCase {
    const char* name;
    int monsterX, monsterY, spawnX;
    bool walksHome;
    bool placed;
};

TEST_F(Monsters, WanderingStaysNearTheSpawnPoint) {
    const WanderCase cases[] = {
        {"on screen, 91 px from an off-screen spawn", 200, kOnY, 291, true, false},
        {"on screen, 90 px away", 200, kOnY, 290, false, false},
        {"both off screen, far away", 500, 500, 800, false, true},
    };
    for (const WanderCase& c : cases) {
        montest::resetMonsterWorld();
        auto m = walker(3, c.monsterX, c.monsterY);
        m->originX = c.spawnX;
        m->originY = c.monsterY;
        m->toX = c.monsterX;
        m->auto_Move();
        EXPECT_EQ(m->toX == c.spawnX && m->action == MainObject::kMove, c.walksHome) << c.name;
        EXPECT_EQ(m->x == c.spawnX, c.placed) << c.name;
    }
}

// Past half its period a standing monster starts a walk, unless the own
// player is near (under 50 by the integer root: 30, 40 gives 49); then it
// keeps standing and turns toward the player.
TEST_F(Monsters, APlayerFiftyPixelsAwayCountsAsNear) {
    struct Case {
        int dx, dy;
        bool near;
    };
    for (const Case& c : {Case{30, 40, true}, Case{40, 40, false}}) {
        montest::resetMonsterWorld();
        auto m = walker(3, kOnX, kOnY);
        ownPlayer(kOnX - c.dx, kOnY - c.dy);
        m->wanderTick = m->wanderPeriod / 2 + 1;
        m->auto_Move();
        EXPECT_EQ(m->action, c.near ? MainObject::kStand : MainObject::kMove) << c.dx;
        if (c.near) {
            EXPECT_EQ(m->dir, MainObject::kLeft);
        }
    }
}

TEST_F(Monsters, ItStepsAsideFromAPlayerOnItAndFacesANearOne) {
    struct Case {
        int dx;
        int toX;
        int face;
    };
    // The player stands dx to the right.
    for (const Case& c : {Case{10, kOnX - 24, MainObject::kFaceRight}, Case{24, kOnX, MainObject::kFaceRight},
                          Case{-10, kOnX + 24, MainObject::kFaceLeft}, Case{72, kOnX, MainObject::kFaceRight},
                          Case{73, kOnX, MainObject::kFaceLeft}}) {
        montest::resetMonsterWorld();
        auto m = walker(3, kOnX, kOnY);
        m->face = c.dx > 0 ? MainObject::kFaceLeft : MainObject::kFaceRight;
        ownPlayer(kOnX + c.dx, kOnY);
        m->updateDirFocusPlayer();
        EXPECT_EQ(m->toX, c.toX) << c.dx;
        EXPECT_EQ(m->face, c.face) << c.dx;
    }
}

// --- attacks the server orders ---

// The attack's effect plays at the attack skill's level.
TEST_F(Monsters, OutOfCombatATakenRecordFiresAtOnceWithTheOwnAttack) {
    auto m = walker(3, kOnX, kOnY);
    auto target = ownPlayer(kOnX + 200, kOnY);
    m->attackSkill = std::make_shared<MainSkill>(int16_t{-1}, int16_t{77});
    m->attackSkill->badge = 3;
    auto ordered = std::make_shared<MainSkill>(int16_t{12}, int16_t{5});
    auto hit = hitOn(*target, 60);
    m->addSkillFire(ordered, hit);
    m->inCombat = 0;
    m->update();
    EXPECT_EQ(effects(), (std::vector<std::string>{"skill 77"}));
    const auto shown = std::dynamic_pointer_cast<Effect_Skill>(GameScreen::vecEffect.elementAt(0));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->level, 3);
    EXPECT_EQ(m->currentFire, nullptr);
    EXPECT_EQ(m->action, MainObject::kFire);
    EXPECT_EQ(target->hp, 60);
}

// In combat a walking monster closes to 30 pixels before it fires.
TEST_F(Monsters, InCombatAWalkingMonsterClosesToThirtyPixels) {
    auto m = walker(3, kOnX, kOnY);
    auto target = ownPlayer(kOnX + 60, kOnY);
    auto ordered = std::make_shared<MainSkill>(int16_t{12}, int16_t{5});
    auto hit = hitOn(*target, 50);
    m->addSkillFire(ordered, hit);
    int frames = 0;
    while (effects().empty() && frames < 30) {
        GameCanvas::canvasFrameCounter += 1;
        m->update();
        frames += 1;
    }
    EXPECT_EQ(effects(), (std::vector<std::string>{"skill 5"}));
    // Reach is judged from where the next step would take it.
    EXPECT_LE(MainObject::getDistance(m->x + m->vx, m->y + m->vy, target->x, target->y), 30);
    EXPECT_GT(frames, 3);
}

// A target that stays out of reach is fired at after 2000 ms.
TEST_F(Monsters, InCombatTheAttackFiresAfterTheTimeout) {
    auto m = walker(3, kOnX, kOnY);
    auto target = ownPlayer(kOnX + 150, kOnY);
    m->attackSkill = std::make_shared<MainSkill>(int16_t{-1}, int16_t{77});
    auto ordered = std::make_shared<MainSkill>(int16_t{12}, int16_t{5});
    auto hit = hitOn(*target, 50);
    m->addSkillFire(ordered, hit);
    m->update();
    ASSERT_NE(m->currentFire, nullptr);
    m->speed = 0;
    GameCanvas::clockMs += 2000;
    m->update();
    EXPECT_TRUE(effects().empty());
    GameCanvas::clockMs += 1;
    m->update();
    EXPECT_EQ(effects(), (std::vector<std::string>{"skill 77"}));
}

TEST_F(Monsters, DyingShowsEveryQueuedAttackAtOnce) {
    auto m = walker(3, kOnX, kOnY);
    auto target = ownPlayer(kOnX + 150, kOnY);
    m->attackSkill = std::make_shared<MainSkill>(int16_t{-1}, int16_t{77});
    for (int i = 0; i < 3; ++i) {
        auto hit = hitOn(*target, 50);
        m->addSkillFire(std::make_shared<MainSkill>(int16_t{12}, int16_t{5}), hit);
    }
    m->update();
    ASSERT_NE(m->currentFire, nullptr);
    m->beginDie(nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"skill 77", "skill 77", "skill 77"}));
    EXPECT_EQ(m->currentFire, nullptr);
    EXPECT_EQ(m->fireList.size(), 0);
    EXPECT_EQ(m->action, MainObject::kDead);
    EXPECT_EQ(m->hp, 0);
}

// --- death ---

TEST_F(Monsters, TheDeathFlightStartsAtSeventeenPixelsAndHalvesEachFrame) {
    auto m = walker(3, kOnX, kOnY);
    auto killer = ownPlayer(kOnX - 30, kOnY);
    m->beginDie(killer);
    EXPECT_EQ(m->dieVx, 17);
    EXPECT_EQ(m->dieVy, 0);
    std::vector<int> xs;
    for (int tick = 1; tick <= 10; ++tick) {
        m->updateDieMonsterNormal();
        xs.push_back(m->x - kOnX);
    }
    EXPECT_EQ(xs, (std::vector<int>{17, 25, 29, 31, 32, 32, 32, 32, 32, 32}));
    EXPECT_TRUE(m->dieDone);
    EXPECT_EQ(effects(), (std::vector<std::string>{"end 92"}));
    // A killer that cannot be found: dead without a flight.
    montest::resetMonsterWorld();
    auto lonely = walker(4, kOnX, kOnY);
    lonely->dieVx = 0;
    lonely->beginDie(worldtest::object(99, MainObject::kPlayer));
    EXPECT_EQ(lonely->action, MainObject::kDead);
    EXPECT_EQ(lonely->dieVx, 0);
}

TEST_F(Monsters, AtZeroHitPointsItShowsItselfDeadOnTheTwentyFirstFrame) {
    auto m = walker(3, kOnX, kOnY);
    m->hp = 0;
    for (int frame = 1; frame <= 20; ++frame) m->update();
    EXPECT_NE(m->action, MainObject::kDead);
    m->update();
    EXPECT_EQ(m->action, MainObject::kDead);
}

TEST_F(Monsters, ATowerEndsAtOnceWithTwoEffectsAndNeverMoves) {
    auto tower = walker(3, kOnX, kOnY, MainMonster::kTowerType);
    auto killer = ownPlayer(kOnX - 30, kOnY);
    tower->beginDie(killer);
    EXPECT_TRUE(tower->dieDone);
    EXPECT_EQ(effects(), (std::vector<std::string>{"end 110", "end 110"}));
    for (int i = 0; i < 5; ++i) tower->update();
    EXPECT_EQ(tower->x, kOnX);
    EXPECT_TRUE(tower->isTru());
}

// --- fixed monsters and towers ---

TEST_F(Monsters, FixedMonstersAndTowersKeepToTheirSpawnPoint) {
    struct Case {
        int8_t type;
        int pushed;
        bool snaps;
    };
    for (const Case& c : {Case{8, 52, true}, Case{8, 51, false}, Case{20, 52, true}, Case{19, 1, false},
                          Case{19, 2, true}}) {
        montest::resetMonsterWorld();
        auto m = walker(3, kOnX, kOnY, c.type);
        m->x = kOnX + c.pushed;
        m->toX = m->x;
        m->update();
        EXPECT_EQ(m->x, c.snaps ? kOnX : kOnX + c.pushed) << int(c.type) << " " << c.pushed;
    }
}

// --- revival ---

TEST_F(Monsters, ReviveRules) {
    auto m = walker(3, kOnX, kOnY);
    m->beginDie(nullptr);
    m->dieDone = true;
    m->deathTime = GameCanvas::clockMs - 100000;
    m->reviveSeconds = -2;
    GameCanvas::canvasFrameCounter = 20;
    m->setRevice();
    EXPECT_EQ(m->action, MainObject::kDead);
    EXPECT_FALSE(m->removed);

    m->reviveSeconds = 0;
    GameCanvas::canvasFrameCounter = 21;
    m->setRevice();
    EXPECT_FALSE(m->removed);
    GameCanvas::canvasFrameCounter = 30;
    m->setRevice();
    EXPECT_TRUE(m->removed);

    m->removed = false;
    m->reviveSeconds = 5;
    m->deathTime = GameCanvas::clockMs - 5999;
    m->setRevice();
    EXPECT_EQ(m->action, MainObject::kDead);
    m->deathTime = GameCanvas::clockMs - 6000;
    m->setRevice();
    EXPECT_EQ(m->action, MainObject::kStand);
    EXPECT_EQ(m->hp, m->maxHp);
    EXPECT_FALSE(m->dieDone);
    EXPECT_NE(m->x, kOnX);
    EXPECT_LT(std::abs(m->x - kOnX), 48);
    EXPECT_LT(std::abs(m->y - kOnY), 48);
    EXPECT_EQ(m->toX, m->x);
}

// With no free tile round the spawn point the monster revives on it.
TEST_F(Monsters, ABlockedSpawnAreaRevivesOnTheSpawnPoint) {
    auto m = walker(3, kOnX, kOnY);
    GameCanvas::loadMap->tileTypes.assign(40 * 30, 1);
    m->x = 10;
    m->ReveiceMonster();
    EXPECT_EQ(m->x, kOnX);
    EXPECT_EQ(m->y, kOnY);
}

// A human-drawn monster revived with its spot on screen walks in from a
// screen edge at speed 10 and slows to 5 on arrival; with its spot off
// screen it is put there at once.
TEST_F(Monsters, AHumanDrawnMonsterWalksInAfterRevival) {
    putTemplate(41, 0, 40, MainMonster::kHumanKind);
    auto human = std::dynamic_pointer_cast<MonsterHuman>(MainMonster::createMonster(6, kOnX, kOnY, 41));
    ASSERT_TRUE(human);
    GameScreen::vecObject.addElement(human);
    human->beginDie(nullptr);
    human->Reveive();
    ASSERT_TRUE(human->appearing);
    EXPECT_EQ(human->speed, 10);
    // Beyond the left edge is beyond the map: it starts at 0.
    EXPECT_TRUE(human->x == 0 || human->x == 240 + 30) << human->x;
    const int spotX = human->toX;
    int frames = 0;
    while (human->appearing && frames < 100) {
        human->update();
        frames += 1;
    }
    EXPECT_FALSE(human->appearing);
    // It stops once within one step of its spot.
    EXPECT_LT(std::abs(human->x - spotX), 10);
    EXPECT_EQ(human->speed, 5);

    auto away = std::dynamic_pointer_cast<MonsterHuman>(MainMonster::createMonster(7, 600, 500, 41));
    away->ReveiceMonster();
    EXPECT_FALSE(away->appearing);
    EXPECT_EQ(away->speed, 5);
    EXPECT_EQ(away->x, away->toX);
    EXPECT_LT(std::abs(away->x - 600), 48);
}

// --- taps and the elite mark ---

TEST_F(Monsters, TheEliteEffectComesEveryThreeHundredFrames) {
    auto m = walker(3, kOnX, kOnY);
    m->eliteMark = 1;
    GameCanvas::canvasFrameCounter = 299;
    m->updateEffElite();
    EXPECT_TRUE(effects().empty());
    GameCanvas::canvasFrameCounter = 300;
    m->updateEffElite();
    EXPECT_EQ(effects(), (std::vector<std::string>{"end 111"}));
}

}  // namespace

namespace {

// A hot key (column 2) holding attack skill 0x21, and the requests it makes.
void bindAttackKey() {
    Player::vecSkill.removeAllElements();
    auto skill = std::make_shared<Skill_Info>();
    skill->itemId = 0x21;
    skill->skillType = Skill_Info::kAttack;
    skill->maxTargets = 1;
    skill->delayKey = 7;
    Player::vecSkill.addElement(skill);
    Player::setHotKey(2, std::make_shared<MainSkill>(int16_t{0x21}, int16_t{5}), nullptr);
}

int attackRequests(size_t mark) {
    int n = 0;
    for (int command : requestsSince(mark)) n += command == 2;
    return n;
}

struct TapCase {
    const char* name;
    bool dead;
    bool village;
    int8_t type;
    int8_t monsterPk;
    bool fires;
};

// A tap or a hot key on a monster fires the player's skill, except on a
// dead monster, on a village map, or on a tower of the player's own side.
TEST_F(Monsters, ATapOrAHotKeyFiresThePlayersSkill) {
    const TapCase cases[] = {
        {"a monster", false, false, 3, -1, true},
        {"a dead monster", true, false, 3, -1, false},
        {"on a village map", false, true, 3, -1, false},
        {"a tower of the player's side", false, false, 19, 2, false},
        {"a tower of another side", false, false, 19, 3, true},
    };
    for (const TapCase& c : cases) {
        for (bool tap : {false, true}) {
            montest::resetMonsterWorld();
            bindAttackKey();
            DelaySkill::getDelay(7).delayRemain = -150;
            auto player = ownPlayer(kOnX - 40, kOnY);
            player->pkType = 2;
            auto m = walker(3, kOnX, kOnY, c.type);
            m->pkType = c.monsterPk;
            if (c.dead) m->action = MainObject::kDead;
            GameCanvas::loadMap->mapID = 5;
            ObjectData::villageMapIds = c.village ? std::vector<int16_t>{5} : std::vector<int16_t>{};
            GameScreen::focusObject = m;
            const size_t mark = Session_ME::gI().sendQueueSize();
            if (tap) {
                m->setTouchPoint();
            } else {
                m->setFireObject(2);
            }
            EXPECT_EQ(attackRequests(mark), c.fires ? 1 : 0) << c.name << (tap ? " (tap)" : " (hot key)");
        }
    }
    ObjectData::villageMapIds.clear();
}

// In combat a human-drawn monster walks beside its target through the skill
// record, and the record ends there.
TEST_F(Monsters, InCombatAHumanDrawnMonsterWalksIntoRange) {
    putTemplate(41, 0, 40, MainMonster::kHumanKind);
    auto human = std::dynamic_pointer_cast<MonsterHuman>(MainMonster::createMonster(6, 40, kOnY, 41));
    GameScreen::vecObject.addElement(human);
    human->hp = human->maxHp;
    auto target = ownPlayer(200, kOnY);
    auto hit = hitOn(*target, 50);
    human->addSkillFire(std::make_shared<MainSkill>(int16_t{12}, int16_t{0}), hit);
    human->update();
    ASSERT_NE(human->currentFire, nullptr);
    const int32_t range = human->currentFire->skill->range;
    int frames = 0;
    while (human->currentFire && frames < 200) {
        human->update();
        frames += 1;
    }
    EXPECT_EQ(human->currentFire, nullptr);
    EXPECT_LT(MainObject::getDistance(human->x, human->y, target->x, target->y), range + human->speed);
    EXPECT_GT(frames, 5);
}

}  // namespace
