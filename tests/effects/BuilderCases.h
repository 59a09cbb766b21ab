#pragma once
// Table rows for the end-effect builders: a type and sub-type built many
// times from the seeded random source, with the spans its counts, lives and
// particle fields must fill exactly (the least and the most value seen), and
// the sheets, layer and finish it must always have.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/EffectHarness.h"
#include "effects/Effect_End.h"
#include "messages/FrameImage.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"

namespace effecttest {

struct Span {
    int32_t min = 0;
    int32_t max = 0;
};

// A particle value by index: fields, or offsets from the effect's point.
using Probe = int32_t (*)(const Point& p, const Effect_End& e, size_t i);
inline int32_t vxOf(const Point& p, const Effect_End&, size_t) { return p.vx; }
inline int32_t vyOf(const Point& p, const Effect_End&, size_t) { return p.vy; }
inline int32_t lifeOf(const Point& p, const Effect_End&, size_t) { return p.life; }
inline int32_t lookOf(const Point& p, const Effect_End&, size_t) { return p.value; }
inline int32_t counterOf(const Point& p, const Effect_End&, size_t) { return p.frame; }
inline int32_t extraOf(const Point& p, const Effect_End&, size_t) { return p.side; }
inline int32_t kindOf(const Point& p, const Effect_End&, size_t) { return p.type; }
inline int32_t landingOf(const Point& p, const Effect_End&, size_t) { return p.size; }
inline int32_t xOf(const Point& p, const Effect_End&, size_t) { return p.x; }
inline int32_t yOf(const Point& p, const Effect_End&, size_t) { return p.y; }
inline int32_t dxOf(const Point& p, const Effect_End& e, size_t) { return p.x - e.x; }
inline int32_t dyOf(const Point& p, const Effect_End& e, size_t) { return p.y - e.y; }
// vx with the alternating sign taken off: even indexes negated back.
inline int32_t outwardVx(const Point& p, const Effect_End&, size_t i) { return i % 2 == 0 ? -p.vx : p.vx; }

struct FieldSpan {
    const char* field;
    Probe probe;
    Span span;
};

enum class Form : uint8_t { Point, Travel, OnTarget };

struct BuildCase {
    const char* name;
    int32_t type;
    int32_t sub = 0;
    bool low = false;
    // Image ids of the first, second and third sheet; -1 none.
    std::array<int32_t, 3> sheets{-1, -1, -1};
    // Particles (points, focus points and lines together).
    Span count{};
    Span life{};
    int32_t layer = 0;
    bool finished = false;
    std::vector<FieldSpan> fields{};
    Form form = Form::Point;
    int8_t dir = 0;
};

inline constexpr int16_t kTargetId = 7;
inline constexpr int32_t kBuildX = 100;
inline constexpr int32_t kBuildY = 100;

inline std::shared_ptr<Effect_End> buildOnce(const BuildCase& c, const std::shared_ptr<MainObject>& owner) {
    switch (c.form) {
        case Form::Travel:
            return std::make_shared<Effect_End>(c.type, c.sub, kBuildX, kBuildY, 160, 90, c.dir, owner);
        case Form::OnTarget:
            return std::make_shared<Effect_End>(c.type, c.sub, kBuildX, kBuildY, kTargetId, MainObject::kMonster, c.dir,
                                                owner, 1000);
        case Form::Point:
            break;
    }
    return std::make_shared<Effect_End>(c.type, c.sub, kBuildX, kBuildY, c.dir, owner);
}

inline int32_t sheetId(const Effect_End& e, int32_t i) {
    const FrameImage* s = e.sheet(i);
    return s ? s->imageId : -1;
}

inline size_t particlesOf(const Effect_End& e) { return e.vecPoint.size() + e.vecFocus.size() + e.vecLine.size(); }

struct Seen {
    int32_t min = INT32_MAX;
    int32_t max = INT32_MIN;
    void add(int32_t v) {
        min = std::min(min, v);
        max = std::max(max, v);
    }
};

inline void expectSpan(const Seen& seen, Span want, const std::string& what) {
    EXPECT_EQ(seen.min, want.min) << what << " least";
    EXPECT_EQ(seen.max, want.max) << what << " most";
}

// Builds the case `runs` times; the world lists are emptied after each.
inline void checkBuilds(const BuildCase& c, const std::shared_ptr<MainObject>& owner, int runs = 400) {
    GameCanvas::lowGraphics = c.low;
    Seen count;
    Seen life;
    std::vector<Seen> fields(c.fields.size());
    for (int run = 0; run < runs; ++run) {
        const auto e = buildOnce(c, owner);
        GameScreen::vecEffect.clear();
        count.add(static_cast<int32_t>(particlesOf(*e)));
        life.add(e->timeLive);
        for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(sheetId(*e, i), c.sheets[size_t(i)]) << c.name << " sheet " << i;
        ASSERT_EQ(e->layer, c.layer) << c.name;
        ASSERT_EQ(e->wantDestroy, c.finished) << c.name;
        for (size_t f = 0; f < c.fields.size(); ++f) {
            for (size_t i = 0; i < e->vecPoint.size(); ++i) fields[f].add(c.fields[f].probe(e->vecPoint[i], *e, i));
        }
    }
    GameCanvas::lowGraphics = false;
    expectSpan(count, c.count, std::string(c.name) + " particles");
    expectSpan(life, c.life, std::string(c.name) + " life");
    for (size_t f = 0; f < c.fields.size(); ++f) {
        expectSpan(fields[f], c.fields[f].span, std::string(c.name) + " " + c.fields[f].field);
    }
}

// A thrower (id 6) at (70, 100) and a target (kTargetId, 40 high) at
// (150, 110) for the builders that read them.
class BurstStage : public EffectHarness {
protected:
    explicit BurstStage(int w = 200, int h = 220) : EffectHarness(w, h) {
        owner = onStage(6, 70, 100);
        target = onStage(kTargetId, 150, 110, 40);
    }
    std::shared_ptr<MainObject> owner;
    std::shared_ptr<MainObject> target;
};

}  // namespace effecttest
