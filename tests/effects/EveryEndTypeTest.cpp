// Every end-effect type, with every kind of sub-type, with and without its
// owner and target, in both graphics modes, in all four forms: it ends on
// the game clock (the fountain never does), stays inside its particle
// bound, and is painted each tick without fault.
#include <gtest/gtest.h>

#include <vector>

#include "effects/EffectHarness.h"
#include "effects/EndRun.h"
#include "effects/end/EndSteps.h"

using effecttest::EffectHarness;
using effecttest::EndRun;

namespace {

class EveryEndType : public EffectHarness {};

std::vector<int32_t> allTypes() {
    std::vector<int32_t> types;
    for (int32_t t = -1; t <= 179; ++t) types.push_back(t);
    types.push_back(255);
    return types;
}

TEST_F(EveryEndType, EndsOnTheClockInsideItsBounds) {
    // Long enough for the longest (the 1000-tick marks end by their time).
    constexpr int32_t kLimit = 1200;
    for (int32_t type : allTypes()) {
        for (int32_t sub : {-1, 0, 1, 3, 12, 21, 127}) {
            for (int32_t mask = 0; mask < 8; ++mask) {
                for (int32_t form = 0; form < 4; ++form) {
                    EndRun r;
                    r.type = type;
                    r.sub = sub;
                    r.form = form;
                    r.owner = (mask & 1) != 0;
                    r.target = (mask & 2) != 0;
                    r.lowGraphics = (mask & 4) != 0;
                    r.dir = static_cast<int8_t>((mask & 1) * 2);
                    const auto out = effecttest::runEnd(r, g, kLimit);
                    const bool forever = type == 95 && !(form == 3 && !r.target);
                    EXPECT_EQ(out.finished, !forever) << "type " << type << " sub " << sub << " mask " << mask
                                                       << " form " << form << " after " << out.ticks;
                    EXPECT_LE(out.mostParticles, endfx::kMaxParticles) << type;
                }
            }
        }
    }
}

}  // namespace
