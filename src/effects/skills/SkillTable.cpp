/*
 * Builds the lookup from skill-effect type to row. The first skillTable call runs each function
 * listed by families over an empty table, and later calls return that same finished table. Rows
 * are assigned by type, so a type registered twice would silently keep the row of the later
 * family.
 */
#include "effects/skills/SkillTable.h"

#include <algorithm>

namespace skillfx {

// Sorted because the hash map yields its keys in no fixed order.
std::vector<int32_t> SkillTable::types() const {
    std::vector<int32_t> out;
    out.reserve(rows.size());
    for (const auto& [type, row] : rows) out.push_back(type);
    std::sort(out.begin(), out.end());
    return out;
}

// A register function takes effect only if it is listed here; declaring it in the header is not
// enough.
const std::vector<Family>& families() {
    static const std::vector<Family> all{
        registerGenericKinds,
        registerTavrinVolleys,
        registerTavrinDashes,
        registerTavrinBarrage,
        registerTavrinSea,
        registerVoskSlashes,
        registerVoskRisingBlades,
        registerVoskJuggling,
        registerVoskStorms,
        registerVoskSea,
        registerPlainStrikes,
        registerLeapStrikes,
        registerSpecialSkills,
        registerSpecialBursts,
        registerReturningShots,
        registerProjectileStreams,
        registerSpreadShots,
        registerAreaHits,
        registerFlameSkills,
        registerIceSkills,
        registerSmokeSkills,
        registerCloseStrikes,
        registerGroundSkills,
        registerDrevenSkills,
        registerHarrikShots,
        registerHarrikCannon,
        registerIlvetSkills,
        registerTechniqueSkills,
        // The second boss group.
        registerVanishStrikes,
        registerBlocksAndTwinShots,
        registerColumnsAndBeam,
        registerBallVolleys,
        registerChargeStrikes,
        registerBoltsAndSpiral,
        registerPillars,
        registerQuakeAndBolts,
    };
    return all;
}

// Handed out const, so the row pointers that find returns stay valid once the table is built.
const SkillTable& skillTable() {
    static const SkillTable table = [] {
        SkillTable t;
        for (const Family family : families()) family(t);
        return t;
    }();
    return table;
}

}  // namespace skillfx
