#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/skills/Object_Effect_Skill.h"
#include "effects/skills/Plashdata.h"
#include "net/MyHashTable.h"
#include "net/mVector.h"

class MainObject;
class MainSkill;
class myReader;

// A skill splash: the caster's poses of one use of a skill, stepped once a
// frame by the caster, which launches the skill's effect at the trigger
// pose. The sequences come from the server on first use and stay cached.
class Plash {
public:
    static inline MyHashTable<std::string, std::shared_ptr<Plashdata>> hashPlash;
    // The trigger pose once the effect has been launched.
    static constexpr int32_t kLaunched = 10000;
    static constexpr int32_t kGuardSeconds = 30;
    static constexpr int8_t kStep = 0;
    // Set by an effect that keeps its caster in the pose it has.
    static constexpr int8_t kHold = 1;
    static constexpr int8_t kLoop = 2;

    std::shared_ptr<MainSkill> skill;
    std::shared_ptr<Plashdata> plashData;
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    // The attacker holds its splash, so the splash holds it weakly.
    std::weak_ptr<MainObject> attacker;
    int64_t timeBegin = 0;
    int32_t frameIndex = -1;
    int32_t frameCount = 0;
    int32_t fireFrame = 0;
    int16_t plashId = 0;
    int16_t duration = 0;
    bool isPreview = false;
    int8_t playMode = kStep;
    // The hits of a caster whose results no one applied yet: applied at the
    // launch, or at the end when there is none.
    bool hitsPending = false;

    Plash() = default;
    // The world form, which turns the attacker toward its first target.
    Plash(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
          mVector<std::shared_ptr<Object_Effect_Skill>> targets);
    // The login screen's walkers: no turn, the effect goes to that screen.
    Plash(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
          mVector<std::shared_ptr<Object_Effect_Skill>> targets, bool preview);

    // The pose to show this frame; -1 once the splash has ended.
    int32_t update();

    struct Choice {
        int16_t id = 0;
        int32_t trigger = 0;
        bool keepsTrigger = false;
        bool loops = false;
        bool listed = false;
    };
    // The splash and trigger pose of an effect type.
    static Choice choiceFor(int32_t effectType);
    // The splash id of an effect type (0 for types no splash lists).
    static int16_t getTypePlash(int32_t effectType);
    // The cached sequence, or the default one while the server is asked
    // (once per splash id).
    static std::shared_ptr<Plashdata> getPlashData(int16_t splashId);
    // Forgets which splash ids were asked for: a new connection asks again.
    static void forgetRequests();

    // Splash id, a signed frame count, the frames. A reply that ends early
    // or has a negative count stores nothing.
    static void readDataPlash(myReader& r);

private:
    void takeSkillTimes();
    void start(int32_t effectType);
    int32_t step();
    void launch(const std::shared_ptr<MainObject>& from);
    void applyPendingHits(const std::shared_ptr<MainObject>& from);
    int32_t lastPose() const;
};
