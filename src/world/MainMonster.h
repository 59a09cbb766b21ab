#pragma once
#include <cstdint>
#include <memory>

#include "world/MainObject.h"

class mGraphics;

// Base of every monster and of pets. So far what the world frame makes and
// calls: a monster at a point (from an unknown monster's move) that walks
// to the points the server sends and takes its fire results at once. Seam:
// templates, wandering, queued attacks, death flight and revival come with
// the monsters.
class MainMonster : public MainObject {
public:
    static constexpr int32_t kStandInSpeed = 4;

    // The pet form: no position.
    MainMonster();
    MainMonster(int16_t id, int32_t x, int32_t y);

    void update() override;
    void paint(mGraphics& g) override;
    void addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) override;

    virtual void ReveiceMonster() {}
    virtual void beginFire() {}
};
