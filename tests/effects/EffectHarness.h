#pragma once
// A stage for end effects: an empty world with a camera and a free map, a
// fixed game clock that moves every fifth frame as the canvas's does, a
// seeded random source, and sheets whose frames are numbered strips (frame
// n of effect image id painted in stripColour(n)), read back as pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/LoginScreen.h"
#include "effects/Effect_End.h"
#include "platform/CRes.h"
#include "world/CharacterFixture.h"
#include "world/WorldSupport.h"

namespace effecttest {

using chartest::kEffects;

// The colour of frame n of every numbered strip: distinct for n < 16.
inline uint32_t stripColour(int32_t n) {
    static const uint32_t kColours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu, 0xFFFF00FFu,
                                        0xFFFF8000u, 0xFF8000FFu, 0xFF80FF00u, 0xFF0080FFu, 0xFFFF0080u, 0xFF00FF80u,
                                        0xFF804000u, 0xFF408000u, 0xFF004080u, 0xFF808080u};
    return kColours[static_cast<size_t>(n) % 16];
}

// A strip of `frames` frames of w × h, frame n in stripColour(n).
inline std::shared_ptr<mImage> numberedStrip(int32_t w, int32_t h, int32_t frames) {
    std::vector<uint32_t> colours;
    for (int32_t n = 0; n < frames; ++n) colours.push_back(stripColour(n));
    return chartest::bands(w, h, colours);
}

// Gives image id `id` a numbered strip, in both the normal and the
// low-graphics table.
inline void putStrip(int32_t id, int32_t w, int32_t h, int32_t frames) {
    chartest::putPicture(kEffects, id, numberedStrip(w, h, frames));
    chartest::putPicture(FrameImage::kLowGraphicsEffectImages, id, numberedStrip(w, h, frames));
}

// The frame of a numbered strip a colour stands for, -1 for none.
inline int32_t frameOfColour(uint32_t colour) {
    for (int32_t n = 0; n < 16; ++n) {
        if (stripColour(n) == colour) return n;
    }
    return -1;
}

class EffectHarness : public DrawingTest {
protected:
    static constexpr int64_t kStartClock = 1000000;
    static constexpr int32_t kFrameMs = 33;

    explicit EffectHarness(int w = 200, int h = 220) : DrawingTest(w, h) {
        worldtest::resetWorld();
        for (int32_t table : {kEffects, FrameImage::kLowGraphicsEffectImages}) ObjectData::tableOf(table).clear();
        LoginScreen::vecEffect.clear();
        GameCanvas::lowGraphics = false;
        GameCanvas::canvasFrameCounter = 0;
        GameCanvas::clockMs = kStartClock;
        GameCanvas::canvasWidth = w;
        GameCanvas::canvasHeight = h;
        GameScreen::specialPaint = false;
        CRes::loadSinCos();
        CRes::seed(45);
    }

    // One game frame: the counter, and the clock every fifth frame.
    static void frame() {
        GameCanvas::canvasFrameCounter += 1;
        if (GameCanvas::canvasFrameCounter % 5 == 0) GameCanvas::clockMs += 5 * kFrameMs;
    }

    // Updates until it finishes or `limit` ticks passed; the ticks run.
    static int32_t runToEnd(Effect_End& e, int32_t limit) {
        int32_t ticks = 0;
        while (!e.wantDestroy && ticks < limit) {
            frame();
            e.update();
            ticks += 1;
        }
        return ticks;
    }

    // The types spawned into the world and the login list, in order.
    static std::vector<int32_t> spawned() {
        std::vector<int32_t> types;
        for (const auto& list : {&GameScreen::vecEffect.list, &LoginScreen::vecEffect.list}) {
            for (const auto& effect : *list) {
                if (effect) types.push_back(effect->typeEffect);
            }
        }
        return types;
    }

    // An object in the world that effects can be made on.
    std::shared_ptr<MainObject> onStage(int16_t id, int32_t x, int32_t y, int32_t height = 40) {
        auto o = worldtest::object(id, MainObject::kMonster, x, y);
        o->hone = height;
        o->hp = 100;
        GameScreen::vecObject.addElement(o);
        return o;
    }

    uint32_t colourAt(int x, int y) { return at(x, y); }
    // Anything drawn in the square of half-side r round (px, py).
    bool drawnNear(int px, int py, int r) {
        for (int y = py - r; y <= py + r; ++y) {
            for (int x = px - r; x <= px + r; ++x) {
                if (at(x, y) != kBackground) return true;
            }
        }
        return false;
    }
    int32_t frameAt(int x, int y) { return frameOfColour(at(x, y)); }

    mGraphics g;
};

}  // namespace effecttest
