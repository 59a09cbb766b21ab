#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/MainEffect.h"
#include "effects/skills/Object_Effect_Skill.h"
#include "net/mVector.h"

class FrameImage;
class MainObject;
class MainSkill;
class Point;
class Point_Focus;

// One use of a skill on the map, from an attacker to its targets or at a
// point: what moves and when each hit lands are decided per effect type by
// the skill table, and its end applies the fire results it still carries.
class Effect_Skill : public MainEffect {
public:
    static constexpr std::array<std::array<int32_t, 3>, 6> kOffsetTable2{
        {{3, -15, -35}, {4, -25, -32}, {5, -25, -27}, {0, -30, -20}, {1, -30, -20}, {2, -30, -20}}};
    static constexpr std::array<int16_t, 7> kValueTable{0, 50, 75, 100, 20, 110, 30};
    static constexpr std::array<int32_t, 12> kAngleTable{0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330};
    // The missing-object tests of `checkNullObject`.
    static constexpr int32_t kAttackerGone = 1;
    static constexpr int32_t kTargetGone = 2;
    static constexpr int32_t kEitherGone = 3;

    std::shared_ptr<MainSkill> skill;
    std::shared_ptr<MainObject> targetObject;
    std::vector<std::array<int32_t, 2>> offsetTable3;
    std::vector<std::array<int32_t, 3>> rowTable;
    std::vector<std::shared_ptr<FrameImage>> frameImages;
    // Particles; every add goes through skillfx::addParticle, which caps them.
    // A shot in flight is a particle too, made by skillfx::launch: `frame`
    // counts its flown ticks up to `life`, (`stage`, `side`) is its end
    // point, `attached` the object it is aimed at; `value` and `type` carry
    // its phase and kind where a routine gives it those.
    mVector<std::shared_ptr<Point>> vecPoint;
    mVector<std::shared_ptr<Point>> vecPoint2;
    mVector<std::shared_ptr<Point>> vecPos;
    std::shared_ptr<Point_Focus> pointSide1;
    std::shared_ptr<Point_Focus> pointSide2;
    int32_t level = 0;
    int32_t resultIndex = 0;
    int32_t homeX = 0;
    int32_t homeY = 0;
    int32_t timeHit = 0;
    int32_t xBegin = 0;
    int32_t yBegin = 0;
    int32_t vxXP = 0;
    int32_t vyXP = 0;
    int32_t angleXP = 0;
    int32_t maxParticle = 0;
    int32_t radius = 15;
    std::array<int32_t, 12> angleTable = kAngleTable;
    int32_t countEnd = 0;
    int32_t countRing = 0;
    int32_t frameSide1 = 0;
    int32_t frameSide2 = 0;
    // How far a lifting combo raises its first target each tick.
    int32_t liftStep = 0;
    // The second boss group's counters: the lava pillar's odd ticks and the
    // black hole's centre bursts.
    int32_t countSpiral = 0;
    int32_t countHole = 0;

    // Splash form: a splash's skill at its target point, with its points;
    // it carries no fire results.
    Effect_Skill(std::shared_ptr<MainSkill> skill, std::shared_ptr<MainObject> attacker, int32_t x, int32_t y,
                 mVector<std::shared_ptr<Point>> points);
    // From the attacker's centre to its first target's centre.
    Effect_Skill(int32_t type, int32_t level, std::shared_ptr<MainObject> attacker, Results results);
    // As above from a given start point (an effect spawned by an effect).
    Effect_Skill(int32_t type, int32_t level, std::shared_ptr<MainObject> attacker, Results results, int32_t x,
                 int32_t y);

    void update() override;
    void paint(mGraphics& g) override;
    void replaceHP(Results newResults) override;
    void stopUpdateNormal() override { removeEff(); }
    // Dropped from its list unfinished: the caster gets back what it lent.
    void abandon() override { releaseCaster(); }

    // The end of every skill effect: applies what it still carries.
    void removeEff();
    // What the type's routine set on the caster (dash, hiding, key lock,
    // height), undone.
    void releaseCaster();
    void AddNumAndEffPlus(Results& results);
    bool checkNullObject(int32_t kind) const;
    // Puts the caster at (x1, y1); the own player reports the path from
    // (x0, y0) there in steps of about 20 pixels.
    void sendMove(int32_t x0, int32_t x1, int32_t y0, int32_t y1);
    // n blade particles at (px, py): mode 0 a rising row ahead, mode 1 a
    // column drifting left.
    void createSkillVosk2(int32_t mode, int32_t px, int32_t py, int32_t n);
    int32_t changeDir();
    // Screen shake with one chance in n, for `ownOnly` only the own player's.
    void addVir(int32_t n, int32_t a, int32_t b, bool ownOnly) const;
    void addSound(int32_t id) const;
    // Sets `dir` and the sign that follows it.
    void setDir(int32_t direction);
    // One step of the homing orb toward `targetObject`, its trail point
    // first; arrival or a lost target jumps `tick` to `timeLive`.
    void updateAngleXP();

    // The own player's attack results at once: hit points only fall, a
    // result whose object is gone leaves the list, and with `numbers` the
    // codes, numbers and deaths follow.
    static void setHP_New(Results& results, const std::shared_ptr<MainObject>& attacker, bool numbers);
    // The effect-plus codes of one result; true for a coded hit.
    static bool setAddEffPlus(const Object_Effect_Skill* result, const std::shared_ptr<MainObject>& target,
                              const std::shared_ptr<MainObject>& attacker, const std::shared_ptr<MainObject>& owner);
    // The index of the absorb code, -1 for none.
    static int32_t HasHapThuEffPlus(const Object_Effect_Skill* result, const std::shared_ptr<MainObject>& target,
                                    const std::shared_ptr<MainObject>& attacker,
                                    const std::shared_ptr<MainObject>& owner);

private:
    // True once the map is ready and there are results and objects to go on.
    bool startFromResults(int32_t type, const std::shared_ptr<MainObject>& from, Results results);
    void aimAtTarget(int32_t fromX, int32_t fromY);
    void takeTypeValues();
    void prepareType();
    void lookUpStrips();
};
