// Every status kind from -3 to 19 and every buff type from 1000 to 2071,
// put on an object through its lists, in both graphics modes: painted in
// both passes each frame, each runs out on the game clock and leaves the
// object's lists.
#include <gtest/gtest.h>

#include <memory>

#include "effects/EffectHarness.h"
#include "effects/MainBuff.h"
#include "platform/T.h"

using effecttest::EffectHarness;

namespace {

class LooksOnObject : public EffectHarness {
protected:
    // Frames until both lists are empty, painting both passes; -1 if never.
    int32_t runOut(MainObject& o, int32_t limit) {
        for (int32_t i = 0; i < limit; ++i) {
            if (o.effSpecs.size() == 0 && o.buffs.size() == 0) return i;
            frame();
            o.updateEffSpec();
            o.updateBuff();
            o.paintBuffFirst(g, o.x, o.y - o.hone);
            o.paintEffSpecFirst(g);
            o.paintBuffLast(g, o.x, o.y - o.hone);
            o.paintEffSpecLast(g);
        }
        return -1;
    }
};

TEST_F(LooksOnObject, EveryKindAndTypeRunsOutOnTheObject) {
    T::loadT();
    auto o = onStage(1, 100, 150, 40);
    for (bool low : {false, true}) {
        GameCanvas::lowGraphics = low;
        // 10 tenths or 1000 ms: gone on the first clock step (165 ms every
        // fifth frame) that reaches or passes them.
        for (int16_t kind = -3; kind <= 19; ++kind) {
            const int64_t start = GameCanvas::clockMs;
            o->addEffSpec(kind, 10);
            EXPECT_GT(runOut(*o, 100), 0) << "status " << kind;
            EXPECT_GE(GameCanvas::clockMs - start, 1000) << "status " << kind;
            EXPECT_LT(GameCanvas::clockMs - start, 1000 + 165) << "status " << kind;
        }
        for (int16_t type = 1000; type <= 2071; ++type) {
            const int64_t start = GameCanvas::clockMs;
            o->AddBuff(std::make_shared<MainBuff>(type, 0, 1000));
            EXPECT_GT(runOut(*o, 100), 0) << "buff " << type;
            EXPECT_GT(GameCanvas::clockMs - start, 1000) << "buff " << type;
            EXPECT_LE(GameCanvas::clockMs - start, 1000 + 165) << "buff " << type;
        }
    }
}

}  // namespace
