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
        registerFlameSkills(t);
        registerIceSkills(t);
        registerSmokeSkills(t);
        registerCloseStrikes(t);
        registerGroundSkills(t);
        return t;
    }();
    return table;
}

}  // namespace skillfx
