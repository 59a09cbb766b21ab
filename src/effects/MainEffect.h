#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "effects/EffectObjectRef.h"
#include "effects/skills/Object_Effect_Skill.h"
#include "net/mVector.h"

class FrameImage;
class MainObject;
class Point_Focus;
class mGraphics;

// Base of every timed effect: floating numbers, end effects, skill effects
// and status visuals. It holds what they share and the shared steps: a
// straight flight at a speed, a homing step toward an object, the
// knock-back on a hit object and the frame tables of a projectile by
// direction. Its owner list updates it every frame, paints it on painted
// frames and drops it after the update that set `wantDestroy`.
class MainEffect {
public:
    using Results = mVector<std::shared_ptr<Object_Effect_Skill>>;

    static constexpr std::array<int32_t, 24> kFrameByDirection{0, 0, 2, 1, 1, 2, 0, 0, 2, 1, 1, 2,
                                                               0, 0, 2, 1, 1, 2, 0, 0, 2, 1, 1, 2};
    static constexpr std::array<int32_t, 24> kTransformByDirection{2, 2, 3, 3, 3, 4, 5, 5, 5, 5, 5, 1,
                                                                   0, 0, 0, 0, 0, 7, 6, 6, 6, 6, 6, 2};
    static constexpr std::array<int32_t, 24> kFrameByAngle{12, 11, 10, 9,  8,  7,  6,  5,  4,  3,  2,  1,
                                                           0,  23, 22, 21, 20, 19, 18, 17, 16, 15, 14, 13};

    MainEffect() = default;
    virtual ~MainEffect() = default;

    std::vector<int32_t> frameSequence;
    std::shared_ptr<FrameImage> frameImage;
    std::shared_ptr<FrameImage> frameImage2;
    std::shared_ptr<FrameImage> frameImage3;
    std::shared_ptr<FrameImage> frameImage4;
    std::shared_ptr<FrameImage> frameImage5;
    std::shared_ptr<MainObject> attacker;
    // The object an end effect belongs to; the owner of what it spawns.
    EffectObjectRef attachObject;
    Results targetList;
    std::array<int32_t, 24> frameByDirection = kFrameByDirection;
    std::array<int32_t, 24> transformByDirection = kTransformByDirection;
    std::array<int32_t, 24> frameByAngle = kFrameByAngle;
    int64_t timeBegin = 0;
    int32_t typeEffect = 0;
    int32_t mode = 0;
    int32_t timeLive = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t toX = 0;
    int32_t toY = 0;
    int32_t tick = 0;
    int32_t frame = 0;
    int32_t frame2 = 0;
    int32_t speed = 0;
    int32_t vx = 0;
    int32_t vy = 0;
    int32_t indexTarget = 0;
    int32_t dirX = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    int32_t frameRow = 0;
    int32_t countHoming = 0;
    int32_t angle = 0;
    int32_t vxHoming = 0;
    int32_t vyHoming = 0;
    int32_t speedHoming = 0;
    // Painted by two-pass owners: -1 in the back pass, others in front.
    int32_t layer = 0;
    int16_t timeDuration = 0;
    int8_t subTypeBase = 0;
    // 0 left, 2 right.
    int8_t dir = 0;
    // A finished effect with this set keeps its slot from reuse.
    bool holdSlot = false;
    // Finished: the owner drops it.
    bool wantDestroy = false;
    bool resultReplaced = false;
    bool resultApplied = false;
    uint8_t tickPerFrame = 1;
    int8_t subType = 0;
    bool isBig = false;

    virtual void paint(mGraphics& /*g*/) {}
    virtual void paint(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/) {}
    // The base step: one tick and one move.
    virtual void update();
    virtual void replaceHP(Results /*newResults*/) {}
    virtual void stopUpdateNormal() {}
    // The owner drops it before it finished: undo what only its own end
    // would have undone.
    virtual void abandon() {}
    // It moved into the list of an object it refers to: hold that object
    // weakly from now on.
    virtual void weakenObjects() { attachObject.weaken(); }

    // A straight flight over (dx, dy) at `speed` pixels a tick: into the
    // effect (`timeLive`, `vx`, `vy`) without a point, else into the point.
    Point_Focus* create_Speed(int32_t dx, int32_t dy, Point_Focus* point);
    Point_Focus* create_Speed(int32_t dx, int32_t dy, Point_Focus* point, int32_t fromX, int32_t fromY,
                              int32_t destX, int32_t destY);
    // One homing step toward the object; true once the homing is over.
    bool updateAngleNormal(const std::shared_ptr<MainObject>& target, int32_t yOffset);
    void setAva(int32_t kind, const std::shared_ptr<MainObject>& target) const;
    static void setDy(int32_t height, const std::shared_ptr<MainObject>& target);
    void paint_Bullet(mGraphics& g, FrameImage& strip, int32_t index, int32_t px, int32_t py) const;
    int32_t setFrameAngle(int32_t degrees) const;
    void setAngle();

private:
    struct Flight {
        int32_t stepX;
        int32_t stepY;
        int32_t ticks;
    };
    Flight flight(int32_t dx, int32_t dy) const;
};
