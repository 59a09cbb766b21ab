// Runs skill effects made from arbitrary bytes to their end, painting each
// tick: any type (registered or not), damage, new hit points, effect-plus
// codes, a target that goes or an attacker that dies at any tick, in either
// graphics mode; then a splash of the same type. Eight bytes an effect.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "effects/skills/Effect_Skill.h"
#include "effects/skills/Plash.h"
#include "effects/skills/SkillTable.h"
#include "platform/CRes.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/mGraphics.h"
#include "platform/unity/GUI.h"
#include "world/MainSkill.h"
#include "world/WorldSupport.h"

namespace {
// Cuts the input into eight-byte records and plays each one as a skill effect, then as a splash
// with the same attacker and results. Each record starts from a reset world, but the random
// sequence runs on from one record to the next. Tick caps keep a type that never finishes from
// hanging the run.
constexpr size_t kRecord = 8;
constexpr int32_t kTickLimit = 600;

int32_t typeOf(const uint8_t* b) {
    const auto types = skillfx::skillTable().types();
    // With the top bit of the first byte clear, the second byte picks a registered type. With it
    // set, the 16-bit value below is negative: bytes 0x80 0x05 give -32763.
    if ((b[0] & 0x80) == 0 && !types.empty()) return types[static_cast<size_t>(b[1]) % types.size()];
    return static_cast<int16_t>((b[0] << 8) | b[1]);
}

void runOne(const uint8_t* b, mGraphics& g) {
    worldtest::resetWorld();
    auto attacker = worldtest::object(1, static_cast<int8_t>(b[2] & 1), 60, 150);
    auto target = worldtest::object(2, MainObject::kMonster, 60 + b[3], 150);
    target->hp = attacker->hp = 100;
    GameScreen::vecObject.addElement(attacker);
    GameScreen::vecObject.addElement(target);
    GameCanvas::lowGraphics = (b[2] & 2) != 0;
    Effect_Skill::Results results;
    auto hit = std::make_shared<Object_Effect_Skill>(2, MainObject::kMonster);
    hit->damage = static_cast<int16_t>((b[4] << 8) | b[5]);
    hit->hpNew = 100 - hit->damage;
    // Each code gets one entry in all three lists, which keeps them the same length.
    for (int32_t code : {static_cast<int32_t>(b[6]), 1000 + b[7] % 64}) {
        hit->effectCode.push_back(code);
        hit->effectValue.push_back(b[7]);
        hit->effectTime.push_back(b[6]);
    }
    results.addElement(hit);
    const int32_t type = typeOf(b);
    Effect_Skill e(type, b[2] >> 4, attacker, results);
    // The same byte also places the target: 40 puts it at x 100 and the break at tick 8.
    const int32_t breakAt = b[3] % 32;
    for (int32_t tick = 0; tick < kTickLimit && !e.wantDestroy; ++tick) {
        if (tick == breakAt && (b[2] & 4)) target->removed = true;
        if (tick == breakAt && (b[2] & 8)) attacker->action = MainObject::kDead;
        GameCanvas::canvasFrameCounter += 1;
        GameCanvas::clockMs += 33;
        e.update();
        e.paint(g);
    }
    auto skill = std::make_shared<MainSkill>(int16_t{1}, static_cast<int16_t>(type));
    skill->kind = static_cast<int8_t>(b[7] & 3);
    skill->duration = b[6] * 10;
    Plash splash(skill, attacker, results);
    // The splash starts from whatever the effect left, so its attacker may already be dead.
    for (int32_t tick = 0; tick < kTickLimit && splash.update() != -1; ++tick) GameCanvas::clockMs += 33;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Static because GUI::canvas keeps a pointer to the canvas after the call; the bitmap comes
    // first since the canvas is built on it.
    static gfx::Bitmap pixels(200, 220);
    static gfx::Canvas canvas(pixels);
    UnityEngine::GUI::canvas = &canvas;
    CRes::loadSinCos();
    CRes::seed(static_cast<uint32_t>(size));
    mGraphics g;
    // A tail shorter than a record is dropped: 20 bytes give two records and leave four unread.
    for (size_t at = 0; at + kRecord <= size; at += kRecord) runOne(data + at, g);
    return 0;
}
