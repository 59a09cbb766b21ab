#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "effects/skills/Plashdata.h"
#include "effects/skills/Object_Effect_Skill.h"
#include "net/MyHashTable.h"
#include "net/mVector.h"

class MainObject;
class MainSkill;
class Point;
class myReader;

// A skill splash: a frame sequence played on the attacker, which turns it
// toward its first target. So far the cache of sequences that the template
// message (kind 97) fills, the splash's record and its end; the sequences
// and the hit they fire come with the skill effects.
class Plash {
public:
    static inline MyHashTable<std::string, std::shared_ptr<Plashdata>> hashPlash;

    std::shared_ptr<MainSkill> skill;
    // The attacker holds its splash, so the splash holds it weakly.
    std::weak_ptr<MainObject> attacker;
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
    // The point a skill effect of the splash starts from, and its points.
    int32_t x = 0;
    int32_t y = 0;
    mVector<std::shared_ptr<Point>> points;

    Plash() = default;
    Plash(std::shared_ptr<MainSkill> skill, const std::shared_ptr<MainObject>& attacker,
          mVector<std::shared_ptr<Object_Effect_Skill>> targets);

    // The body frame to show this frame; -1 once the splash has ended.
    // Seam: the stand-in has no frames.
    int32_t update() { return -1; }

    // The splash type of a skill effect type, and making a splash type's
    // frames ready. Seam: the splash tables come with the skill effects.
    static int32_t getTypePlash(int32_t effectType) { return effectType; }
    static void getPlashData(int32_t /*splashType*/) {}

    // Splash id, a signed frame count, the frames. A reply that ends early
    // or has a negative count stores nothing.
    static void readDataPlash(myReader& r);
};
