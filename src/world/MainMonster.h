#pragma once
#include <cstdint>
#include <memory>

#include "world/MainObject.h"

class CatalogyMonster;
class mGraphics;

// Base of every monster and of pets. A monster never attacks by itself: it
// wanders round its spawn point, faces the own player when near and steps
// aside from it, and plays the attacks the server orders, one at a time
// from its queue. It dies with a knock-back flight, blinks out and revives
// on its own after the server's revive time. Its look comes from its
// template, asked for while missing.
class MainMonster : public MainObject {
public:
    static constexpr int32_t kWanderRadius = 60;
    static constexpr int32_t kStartChance = 80;
    static constexpr int32_t kAttackReach = 30;
    static constexpr int32_t kFlyTicks = 10;
    static constexpr int8_t kTowerType = 19;
    static constexpr int8_t kHumanKind = 1;
    // Frames at 0 hit points after which a monster shows itself dead.
    static constexpr int32_t kZeroHpFrames = 20;

    // The template id of this monster (the template table's key); -1 while
    // none is known.
    int32_t catalogyId = -1;
    int32_t wanderRadius = 0;
    // Frames of a wander phase.
    int32_t wanderPeriod = 0;
    // The 1-in-N chance per frame of starting or ending a walk early.
    int32_t startChance = 24;
    // Distance at which a queued attack fires.
    int32_t attackReach = 0;
    // Milliseconds after which a queued attack fires wherever its target is.
    int32_t skillTimeout = 0;
    int64_t skillStartTime = 0;
    int64_t wanderTick = 0;
    int64_t deathTime = 0;
    int32_t deadTicks = 0;
    // Frames of the knock-back flight after death.
    int32_t flyTicks = kFlyTicks;
    int32_t zeroHpTicks = 0;
    // The level number the server puts after the name; 0 none.
    int32_t nameSuffix = 0;

    // The pet form: no position.
    MainMonster();
    MainMonster(int16_t id, int32_t x, int32_t y);

    // A monster of the template's kind at (x, y), its spawn point; none
    // while the template is missing or not loaded.
    static std::shared_ptr<MainMonster> createMonster(int16_t id, int32_t x, int32_t y, int32_t templateId);
    // Never none: a missing template leaves a placeholder and is asked for;
    // a placeholder is asked for again 21 seconds or more after the last
    // time, a loaded template never.
    static std::shared_ptr<CatalogyMonster> getCatalogyMonster(int32_t templateId);

    // The per-frame step every monster shares.
    void update() override;
    // Until its template has loaded a monster shows the placeholder figure.
    void paint(mGraphics& g) override;

    // --- wandering ---
    void auto_Move();
    void setSpeed8Huong(int32_t speed);
    void updateDirFocusPlayer();

    // --- attacks the server orders ---
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    void setNextSkill();
    void Move_to_Focus();
    void setDataBeginSkill(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;
    virtual void beginFire();
    void updateActionFire() override;

    // --- death and revival ---
    void beginDie(const std::shared_ptr<MainObject>& killer) override;
    static void startMonDeadFly(MainMonster& monster, int16_t killerId, int32_t kind);
    void updateDieMonsterNormal();
    void setRevice();
    void Reveive() override;
    virtual void ReveiceMonster();

    // --- details, taps, marks ---
    void getInfo();
    int32_t getTypeMoveMonster() override { return type; }
    void setTouchPoint() override;
    void setFireObject(int32_t col) override;
    void updateEffElite();
    void paintEffBoss(mGraphics& g, int32_t dy);

protected:
    bool isTower() const { return type == kTowerType; }
    // A free spot near the spawn point (16 tries), else the spawn point.
    void freeSpotNearSpawn(int32_t& px, int32_t& py) const;
    // The set-up both monster kinds share after the position constructor.
    void setUpFromTemplate(const std::shared_ptr<CatalogyMonster>& t);
    // The attack of a record shown as a skill effect (and its hits applied).
    void showAttack(const MainSkill& skill, FireResults& targets);
    // The placeholder figure of a monster without its look.
    void paintPlaceholder(mGraphics& g) const;

private:
    // A monster may be tapped or shot at: alive, off village maps, and not a
    // tower of the own player's side.
    bool mayBeAttacked();
    // The walking stop of auto_Move: velocity and phase reset.
    void stopWandering();
};
