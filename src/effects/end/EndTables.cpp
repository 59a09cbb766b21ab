#include "effects/end/EndTables.h"

#include <array>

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
std::array<Routine, static_cast<size_t>(Builder::Count)>& slots() {
    static std::array<Routine, static_cast<size_t>(Builder::Count)> all{};
    return all;
}
}  // namespace

Routine& builderSlot(Builder b) { return slots()[static_cast<size_t>(b)]; }

void build(Builder b, Effect_End& e) {
    if (Routine r = builderSlot(b)) r(e);
}

}  // namespace endfx
