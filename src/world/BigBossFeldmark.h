#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/EffectList.h"
#include "net/mVector.h"

class MainEffect;
class mGraphics;

// One of the two giant bosses of the boss event map, Talmo and Kavro, who
// fight each other while the players watch. Not a world object: the world
// screen holds them, updates them and paints their info boxes at the right
// edge of the screen. Positions are screen pixels.
class BigBossFeldmark {
public:
    static constexpr int32_t kTalmo = 1;
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kAttack = 1;
    static constexpr int32_t kHit = 2;
    static constexpr int32_t kDefeated = 3;
    // The effects shown on a boss: the oldest goes beyond this many.
    static constexpr int32_t kMaxEffects = 16;
    static constexpr int32_t kInfoWidth = 54;

    std::string name;
    EffectList<> effects{kMaxEffects};
    // 1 Talmo; any other value Kavro.
    int32_t kind = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t startX = 0;
    // x change per attack tick and per hit tick.
    int32_t lungeStep = 0;
    int32_t recoilStep = 0;
    int32_t bobStep = 1;
    int32_t bobOffset = 0;
    int32_t action = kIdle;
    int32_t actionTicks = 0;
    int32_t fallSpeed = 10;
    // Where the defeated fall stops.
    int32_t restY = 0;
    // The info box's y below the game screen's top offset.
    int32_t infoOffset = 0;
    int32_t value1 = 10;
    int32_t max1 = 20;
    int32_t value2 = 10;
    int32_t max2 = 10;
    // What the next attack deals (from the event message).
    int32_t damage = 0;

    explicit BigBossFeldmark(int32_t kind);
    virtual ~BigBossFeldmark() = default;

    virtual void update();
    // A defeated boss never changes again; the defeat comes from any other
    // action; any other order only from idle, or from a hit once x is back
    // at the start (an attacking boss ignores it).
    void setActionBigBoss(int32_t newAction);
    void paintINFO(mGraphics& g);
    // Puts this boss's hit effects on the target.
    void addEffFire(BigBossFeldmark& target) const;
    void addEffect(std::shared_ptr<MainEffect> effect);

private:
    void updateEffects();
    void updateBob();
    void updateAttack(int32_t ticks);
    void updateHit(int32_t ticks);
    void updateFall();
};
