// Buff visuals, on the fixed clock and read back from numbered strips: the
// end strictly after the duration, the ring schedule and its split round
// the body, the low-graphics counts, 2017's empty frame, the 24-frame cycle
// of 2018 to 2020, the recycled motes and a buff shared by three objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "effects/EffectHarness.h"
#include "effects/MainBuff.h"

using effecttest::EffectHarness;
using effecttest::putStrip;

namespace {

constexpr int32_t kX = 100;
constexpr int32_t kY = 120;

class BuffLooks : public EffectHarness {
protected:
    static std::vector<int32_t> ringYs(const MainBuff& b) {
        std::vector<int32_t> ys;
        for (const Point& p : b.vecPoint) ys.push_back(p.y);
        return ys;
    }
};

// Every type from 1000 to 2071, and a few a server should never send.
std::vector<int16_t> everyType() {
    std::vector<int16_t> types{-5, 0, 7, 999, 2072, 32767};
    for (int16_t t = 1000; t <= 2071; ++t) types.push_back(t);
    return types;
}

// Every type, known or not: finished on the first update more than its
// duration after its start (never at the duration itself), bounded, and
// painted in both passes each frame.
TEST_F(BuffLooks, EveryTypeEndsStrictlyAfterItsDuration) {
    for (int16_t type : everyType()) {
        for (bool low : {false, true}) {
            GameCanvas::lowGraphics = low;
            const int64_t start = GameCanvas::clockMs;
            MainBuff buff(type, 3, 5000);
            auto owner = onStage(1, kX, kY);
            MainBuff::setYlech(buff, *owner);
            size_t most = 0;
            for (int32_t i = 0; i < 100; ++i) {
                frame();
                buff.update();
                buff.paint(g, kX, kY);
                buff.paintLastSpec(g, kX, kY, *owner);
                most = std::max(most, buff.vecPoint.size());
            }
            GameCanvas::clockMs = start + 5000;
            buff.update();
            EXPECT_FALSE(buff.isRemove) << type;
            GameCanvas::clockMs += 1;
            buff.update();
            EXPECT_TRUE(buff.isRemove) << type;
            EXPECT_LE(most, 64u) << type;
            MainBuff instant(type, 3, 0);
            instant.update();
            EXPECT_TRUE(instant.isRemove) << type;
        }
    }
}

TEST_F(BuffLooks, LowGraphicsHalvesTheParticles) {
    struct Case {
        int16_t type;
        size_t full;
    };
    for (const Case c : {Case{1002, 12}, Case{1010, 16}, Case{1014, 16}, Case{1019, 16}, Case{2008, 16},
                         Case{2010, 16}}) {
        GameCanvas::lowGraphics = false;
        EXPECT_EQ(MainBuff(c.type, 0, 1000).vecPoint.size(), c.full) << c.type;
        GameCanvas::lowGraphics = true;
        const MainBuff low(c.type, 0, 1000);
        EXPECT_EQ(low.vecPoint.size(), c.full / 2) << c.type;
        for (const Point& p : low.vecPoint) EXPECT_NE(p.frame, 10) << c.type << ": none starts half way";
    }
}

// An entry every second update, each 6 pixels above the one before and
// living one update less; 2059's all at y 4.
TEST_F(BuffLooks, RingsFollowTheirSchedule) {
    struct Case {
        int16_t type;
        int32_t ticks;
        std::vector<int32_t> ys;
    };
    const std::vector<Case> cases{
        {2028, 2, {-2}},      {2028, 6, {-2, -8, -14}}, {2028, 12, {-26, 4}},
        {2032, 10, {-14, -20, -26}}, {2059, 6, {4, 4, 4}}, {2059, 12, {4, 4}},
    };
    for (const Case& c : cases) {
        MainBuff rings(c.type, 0, 100000);
        for (int32_t i = 0; i < c.ticks; ++i) {
            frame();
            rings.update();
        }
        EXPECT_EQ(ringYs(rings), c.ys) << c.type << " after " << c.ticks;
    }
}

// The back slice is drawn by `paint` (behind the body), the front slice by
// `paintLastSpec`: a ring split round the body.
TEST_F(BuffLooks, ARingIsSplitRoundTheBody) {
    constexpr uint32_t kBackRows = 0xFFFF0000u;
    constexpr uint32_t kFrontRows = 0xFF0000FFu;
    std::vector<uint32_t> rows;
    for (int32_t frameNo = 0; frameNo < 4; ++frameNo) {
        rows.insert(rows.end(), 10, kBackRows);
        rows.insert(rows.end(), 9, kFrontRows);
    }
    chartest::putPicture(effecttest::kEffects, 249, chartest::bands(42, 1, rows));
    MainBuff ring(2028, 0, 100000);
    EXPECT_EQ(ring.layer, -1);
    for (int32_t i = 0; i < 12; ++i) {
        frame();
        ring.update();
    }
    ASSERT_EQ(ringYs(ring), (std::vector<int32_t>{-26, 4}));
    auto owner = onStage(1, kX, kY);
    reset();
    ring.paint(g, kX, kY);
    EXPECT_EQ(colourAt(kX, kY + 4 - 6 - 5), kBackRows);
    EXPECT_EQ(colourAt(kX, kY + 4 + 3 - 4), kBackground);
    reset();
    ring.paintLastSpec(g, kX, kY, *owner);
    EXPECT_EQ(colourAt(kX, kY + 4 + 3 - 4), kFrontRows);
    EXPECT_EQ(colourAt(kX, kY + 4 - 6 - 5), kBackground);
}

// 2017 shows frames 0..n-1, then one empty frame on whose two updates its
// layer flips, so it is back where it was when drawing resumes.
TEST_F(BuffLooks, TheFlickerChangesSidesTwiceOnItsEmptyFrame) {
    putStrip(180, 32, 63, 3);
    MainBuff flicker(2017, 0, 100000);
    std::vector<int32_t> layers;
    std::vector<int32_t> shown;
    for (int32_t i = 0; i < 8; ++i) {
        frame();
        flicker.update();
        layers.push_back(flicker.layer);
        reset();
        flicker.paint(g, kX, kY);
        shown.push_back(effecttest::frameOfColour(colourAt(kX, kY + 5 - 30)));
    }
    // Counters 1 to 8: frames by counter / 2 modulo 4, frame 3 empty.
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 1, 2, 2, -1, -1, 0}));
    EXPECT_EQ(layers, (std::vector<int32_t>{0, 0, 0, 0, 0, -1, 0, 0}));
}

TEST_F(BuffLooks, ThreeLooksShareTheTwentyFourFrameCycle) {
    putStrip(203, 33, 24, 6);
    MainBuff first(2018, 0, 100000);
    MainBuff second(2020, 0, 100000);
    MainBuff third(2019, 0, 100000);
    for (int32_t counter = 0; counter < 48; ++counter) {
        GameCanvas::canvasFrameCounter = counter;
        std::vector<int32_t> drawing;
        for (MainBuff* b : {&first, &second, &third}) {
            reset();
            b->paint(g, kX, kY);
            drawing.push_back(effecttest::frameOfColour(colourAt(kX, kY)));
        }
        const int32_t third24 = (counter % 24) / 8;
        for (int32_t i = 0; i < 3; ++i) {
            const int32_t expected = i == third24 ? (counter / 3) % 2 + 2 * i : -1;
            EXPECT_EQ(drawing[size_t(i)], expected) << "counter " << counter << " look " << i;
        }
    }
}

// A square that rises to 70 pixels above the drawing position is placed
// again low down with a new size.
TEST_F(BuffLooks, MotesThatRiseTooHighArePlacedAgain) {
    MainBuff motes(1023, 0, 100000);
    EXPECT_EQ(motes.color, 0xB42925);
    int32_t placedAgain = 0;
    for (int32_t i = 0; i < 60; ++i) {
        std::vector<int32_t> before;
        for (const Point& p : motes.vecPoint) before.push_back(p.y);
        frame();
        motes.update();
        for (size_t k = 0; k < motes.vecPoint.size(); ++k) {
            const Point& p = motes.vecPoint[k];
            if (p.y == before[k] - 4) continue;
            placedAgain += 1;
            EXPECT_LE(before[k] - 4, -70);
            EXPECT_TRUE(p.x != 0 && p.x > -15 && p.x < 15);
            EXPECT_TRUE(p.y > -30 && p.y <= 10);
            EXPECT_TRUE(p.type >= 1 && p.type <= 3);
        }
    }
    EXPECT_GT(placedAgain, 16);
    reset();
    motes.paint(g, kX, kY);
    const Point& p = motes.vecPoint[0];
    const uint32_t seen = colourAt(kX + p.x, kY + p.y);
    for (int shift : {0, 8, 16}) EXPECT_NEAR(int((seen >> shift) & 0xFF), int((0xB42925u >> shift) & 0xFF), 2);
}

// One buff on three objects, each updating its list every frame, still
// advances once a frame; the end test runs on every call.
TEST_F(BuffLooks, ABuffOnThreeObjectsAdvancesOncePerFrame) {
    auto buff = std::make_shared<MainBuff>(2028, 0, 1000);
    std::vector<std::shared_ptr<MainObject>> carriers;
    for (int16_t id = 1; id <= 3; ++id) {
        carriers.push_back(onStage(id, kX, kY));
        carriers.back()->AddBuff(buff);
    }
    for (int32_t i = 0; i < 10; ++i) {
        frame();
        for (const auto& o : carriers) o->updateBuff();
    }
    EXPECT_EQ(buff->tick, 10);
    GameCanvas::clockMs += 1000;
    carriers[0]->updateBuff();
    EXPECT_TRUE(buff->isRemove);
    EXPECT_EQ(buff->tick, 10);
    EXPECT_EQ(carriers[0]->buffs.size(), 0);
    carriers[1]->updateBuff();
    EXPECT_EQ(carriers[1]->buffs.size(), 0);
}

TEST_F(BuffLooks, SetYlechPlacesTheHaloAndTheTurnsByTheBody) {
    auto owner = onStage(1, kX, kY, 50);
    struct Case {
        int16_t type;
        int32_t ylech;
    };
    for (const Case c : {Case{1002, 0}, Case{1003, 5 - 25}, Case{2053, 5 - 25}, Case{2042, 10}, Case{2017, 5},
                         Case{2028, 0}}) {
        MainBuff buff(c.type, 0, 1000);
        MainBuff::setYlech(buff, *owner);
        EXPECT_EQ(buff.ylech, c.ylech) << c.type;
    }
}

}  // namespace
