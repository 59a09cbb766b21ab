#pragma once
#include <cstdint>
#include <memory>

#include "effects/MainEffect.h"

class MainObject;

// An end effect: a timed animation of a type and sub-type at a point, on an
// object or travelling to a point, with a direction and the object that
// caused it. So far what the world's effect list needs of it: the values it
// is made with and an end after its time; its frames and motion come with
// the end-effect family.
class Effect_End : public MainEffect {
public:
    int32_t typeEffect = 0;
    int32_t subType = 0;
    int32_t toX = 0;
    int32_t toY = 0;
    // Ticks it lasts; 0 ends at its first update.
    int32_t timeLive = 0;
    int32_t tick = 0;
    // 0 left, 2 right.
    int8_t dir = 0;
    std::shared_ptr<MainObject> attachObject;
    // The object the effect stands on (the object form).
    std::shared_ptr<MainObject> targetObject;

    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t time, int32_t dir,
               std::shared_ptr<MainObject> owner);
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir, std::shared_ptr<MainObject> owner);
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t toX, int32_t toY, int32_t dir,
               std::shared_ptr<MainObject> owner);
    // On the object (id, category); finished at once when it is not found.
    Effect_End(int32_t type, int32_t sub, int32_t x, int32_t y, int16_t objId, int8_t category, int32_t dir,
               std::shared_ptr<MainObject> owner, int32_t time);

    void update() override;
};
