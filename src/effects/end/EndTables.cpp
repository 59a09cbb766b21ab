/*
 * Builds the type tables and the builder slots once each, on first use, by passing an empty set
 * through the register functions in turn; later calls get the same set back.
 */
#include "effects/end/EndTables.h"

#include "effects/Effect_End.h"
#include "effects/end/EndBuilders.h"

namespace endfx {

const Tables& tables() {
    static const Tables built = [] {
        Tables t;
        registerFlashes(t);
        registerBound(t);
        registerMotion(t);
        registerScenes(t);
        registerBuilt(t);
        return t;
    }();
    return built;
}

namespace {
BuilderSlots& slots() {
    static BuilderSlots all = [] {
        BuilderSlots s{};
        registerHitBursts(s);
        registerStarLines(s);
        registerDebris(s);
        registerHarrikBursts(s);
        registerClassBursts(s);
        registerAppearBursts(s);
        registerBossBursts(s);
        return s;
    }();
    return all;
}
}  // namespace

Routine& builderSlot(Builder b) { return slots()[static_cast<size_t>(b)]; }

void build(Builder b, Effect_End& e) {
    // A slot left null by the register functions makes this call do nothing.
    if (Routine r = builderSlot(b)) r(e);
}

}  // namespace endfx
