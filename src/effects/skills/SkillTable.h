#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <vector>

class Effect_Skill;
class mGraphics;

namespace skillfx {

using Step = void (*)(Effect_Skill&);
using Paint = void (*)(Effect_Skill&, mGraphics&);

// A strip of the effect images: image id and frame size.
struct Strip {
    int32_t id = -1;
    int32_t w = 0;
    int32_t h = 0;
};

// What an effect of a type starts with beyond what its creator gives: no
// creator knows a type's strips, life, speed, hit tick or frame tables.
struct Values {
    std::array<Strip, 5> strips{};
    int32_t timeLive = 0;
    int32_t speed = 1;
    int32_t timeHit = 0;
    int32_t maxParticle = 0;
    int32_t frame = 0;
    std::vector<int32_t> frameSequence{};
    std::vector<std::array<int32_t, 3>> rowTable{};
    std::vector<std::array<int32_t, 2>> offsetTable3{};
    // The caster's feet become `xBegin`, `yBegin` (the point it returns to).
    bool saveCasterPoint = false;
    // The caster's feet become `homeX`, `homeY` (where a storm puts it back).
    bool saveCasterHome = false;
    // Otherwise they start as this offset (a pose drawn beside the caster).
    int32_t xBegin = 0;
    int32_t yBegin = 0;
    // Particles a type's routine moves but never makes, or what needs the
    // effect's start and target once it is aimed.
    Step prepare = nullptr;
    // The first of the sub-types a family's end effects count from.
    int8_t subTypeBase = 0;
};

struct Row {
    Step update = nullptr;
    Paint paint = nullptr;
    Values values{};
    // Undoes what `update` set on the caster, at any end of the effect.
    Step release = nullptr;
};

// Skill-effect types by id: what each type does per tick, how it draws and
// what it starts with. Types outside the two ranges the server uses, and
// unregistered ones, take the base step only and draw nothing.
class SkillTable {
public:
    static constexpr int32_t kFirstType = -1;
    static constexpr int32_t kLastType = 402;
    static constexpr int32_t kFirstSpecial = 10001;
    static constexpr int32_t kLastSpecial = 10030;
    // The paint switch of the special types stops two short of the update.
    static constexpr int32_t kLastSpecialPaint = 10028;

    static bool updates(int32_t type) {
        return (type >= kFirstType && type <= kLastType) || (type >= kFirstSpecial && type <= kLastSpecial);
    }
    static bool paints(int32_t type) {
        return (type >= kFirstType && type <= kLastType) || (type >= kFirstSpecial && type <= kLastSpecialPaint);
    }

    void add(std::initializer_list<int32_t> types, const Row& row) {
        for (int32_t t : types) rows[t] = row;
    }
    const Row* find(int32_t type) const {
        const auto it = rows.find(type);
        return it == rows.end() ? nullptr : &it->second;
    }
    std::vector<int32_t> types() const;

private:
    std::unordered_map<int32_t, Row> rows;
};

// The table every effect reads, built once from the families.
const SkillTable& skillTable();

// One call per family file, each registering the types it owns; no two
// families own the same type.
using Family = void (*)(SkillTable&);
const std::vector<Family>& families();
void registerGenericKinds(SkillTable& t);
void registerTavrinVolleys(SkillTable& t);
void registerTavrinDashes(SkillTable& t);
void registerTavrinBarrage(SkillTable& t);
void registerTavrinSea(SkillTable& t);
void registerVoskSlashes(SkillTable& t);
void registerVoskRisingBlades(SkillTable& t);
void registerVoskJuggling(SkillTable& t);
void registerVoskStorms(SkillTable& t);
void registerVoskSea(SkillTable& t);
void registerPlainStrikes(SkillTable& t);
void registerLeapStrikes(SkillTable& t);
void registerSpecialSkills(SkillTable& t);
void registerSpecialBursts(SkillTable& t);
// The third boss group's shots.
void registerReturningShots(SkillTable& t);
void registerProjectileStreams(SkillTable& t);
void registerSpreadShots(SkillTable& t);
void registerAreaHits(SkillTable& t);
void registerFlameSkills(SkillTable& t);
void registerIceSkills(SkillTable& t);
void registerSmokeSkills(SkillTable& t);
void registerCloseStrikes(SkillTable& t);
void registerGroundSkills(SkillTable& t);
// The Dreven, Harrik and Ilvet classes and the techniques.
void registerDrevenSkills(SkillTable& t);
void registerHarrikShots(SkillTable& t);
void registerHarrikCannon(SkillTable& t);
void registerIlvetSkills(SkillTable& t);
void registerTechniqueSkills(SkillTable& t);
// The second boss group.
void registerVanishStrikes(SkillTable& t);
void registerBlocksAndTwinShots(SkillTable& t);
void registerColumnsAndBeam(SkillTable& t);
void registerBallVolleys(SkillTable& t);
void registerChargeStrikes(SkillTable& t);
void registerBoltsAndSpiral(SkillTable& t);
void registerPillars(SkillTable& t);
void registerQuakeAndBolts(SkillTable& t);

}  // namespace skillfx
