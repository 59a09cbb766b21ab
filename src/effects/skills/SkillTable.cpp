#include "effects/skills/SkillTable.h"

#include <algorithm>

namespace skillfx {

std::vector<int32_t> SkillTable::types() const {
    std::vector<int32_t> out;
    out.reserve(rows.size());
    for (const auto& [type, row] : rows) out.push_back(type);
    std::sort(out.begin(), out.end());
    return out;
}

const SkillTable& skillTable() {
    static const SkillTable table = [] {
        SkillTable t;
        registerGenericKinds(t);
        registerTavrinVolleys(t);
        registerTavrinDashes(t);
        registerTavrinBarrage(t);
        registerTavrinSea(t);
        registerVoskSlashes(t);
        registerVoskRisingBlades(t);
        registerVoskJuggling(t);
        registerVoskStorms(t);
        registerVoskSea(t);
        registerPlainStrikes(t);
        registerLeapStrikes(t);
        registerSpecialSkills(t);
        registerSpecialBursts(t);
        // The Dreven, Harrik and Ilvet classes and the techniques.
        registerDrevenSkills(t);
        registerHarrikShots(t);
        registerHarrikCannon(t);
        registerIlvetSkills(t);
        registerTechniqueSkills(t);
        return t;
    }();
    return table;
}

}  // namespace skillfx
