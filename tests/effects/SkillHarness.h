#pragma once
// A stage for skill effects: the end-effect stage with an attacker and a
// target on it, fire results to carry, and a run of any type to its end
// that counts what it made.
#include <array>
#include <cstdlib>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "effects/EffectHarness.h"
#include "effects/EffectNum.h"
#include "effects/skills/Effect_Skill.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Point.h"

namespace effecttest {

class SkillHarness : public EffectHarness {
protected:
    static constexpr int16_t kAttackerId = 7;
    static constexpr int16_t kTargetId = 8;
    // A second target where a test stands one, and a result on no object.
    static constexpr int16_t kThirdId = 9;
    static constexpr int16_t kGoneId = 10;

    SkillHarness() { stage(); }
    // Table tests call it again for each row.
    void SetUp() override { stage(); }

    // An empty world with the attacker and the target, nothing made yet.
    void stage() {
        worldtest::resetWorld();
        LoginScreen::vecEffect.clear();
        GameCanvas::lowGraphics = false;
        GameCanvas::canvasFrameCounter = 0;
        GameCanvas::clockMs = kStartClock;
        GameScreen::specialPaint = false;
        CRes::seed(45);
        attacker = onStage(kAttackerId, 60, 150);
        target = onStage(kTargetId, 140, 150);
    }

    // One result on the target: damage 30, the target left at 70.
    static Effect_Skill::Results hitOnTarget(int32_t damage = 30, int32_t hpNew = 70) {
        Effect_Skill::Results results;
        auto hit = std::make_shared<Object_Effect_Skill>(kTargetId, MainObject::kMonster);
        hit->damage = damage;
        hit->hpNew = hpNew;
        results.addElement(hit);
        return results;
    }

    std::shared_ptr<Effect_Skill> make(int32_t type, Effect_Skill::Results results = hitOnTarget()) {
        return std::make_shared<Effect_Skill>(type, 1, attacker, std::move(results));
    }
    // The same with its end tick set.
    std::shared_ptr<Effect_Skill> endingAt(int32_t type, int32_t endTick, Effect_Skill::Results results = hitOnTarget()) {
        auto e = make(type, std::move(results));
        e->timeLive = endTick;
        return e;
    }

    // A special skill of the attacker as the server's special-skill message
    // records it, read now and aimed at `points` points 30 pixels apart
    // from `aim`.
    std::shared_ptr<Effect_Skill> special(int32_t type, int32_t duration, int32_t points = 1,
                                          std::array<int32_t, 2> aim = {100, 140}) {
        auto skill = std::make_shared<MainSkill>(5, static_cast<int16_t>(type));
        skill->kind = 2;
        skill->dir = MainObject::kFaceRight;
        skill->duration = duration;
        skill->startTime = GameCanvas::clockMs;
        mVector<std::shared_ptr<Point>> list;
        for (int32_t i = 0; i < points; ++i) list.addElement(std::make_shared<Point>(aim[0] + 30 * i, aim[1]));
        return std::make_shared<Effect_Skill>(skill, attacker, attacker->x, attacker->y, list);
    }

    // The own player on stage in the attacker's place.
    void ownPlayerAttacks() {
        auto own = worldtest::ownPlayerAt(kAttackerId + 100, attacker->x, attacker->y);
        own->hone = 40;
        GameScreen::player = own;
        GameScreen::vecObject.addElement(own);
        attacker = own;
    }

    // Updates (and paints) until it finishes or `limit` ticks passed; the
    // ticks run.
    int32_t run(Effect_Skill& e, int32_t limit, bool painting = true) {
        int32_t ticks = 0;
        while (!e.wantDestroy && ticks < limit) {
            frame();
            e.update();
            if (painting) e.paint(g);
            ticks += 1;
        }
        return ticks;
    }

    // Updates (and paints) until the call of `tick` has run or it finished.
    void runTo(Effect_Skill& e, int32_t tick) {
        while (e.tick < tick && !e.wantDestroy) {
            frame();
            e.update();
            e.paint(g);
        }
    }

    // Runs to `tick` and paints that tick alone.
    void paintedAt(Effect_Skill& e, int32_t tick) {
        runTo(e, tick);
        reset();
        e.paint(g);
    }

    // "tick:type/sub" for every end effect made while it runs (painted),
    // then "end:tick" on the call that finished it.
    std::vector<std::string> traceEnds(Effect_Skill& e, int32_t limit = 200) {
        std::vector<std::string> out;
        size_t seen = 0;
        for (int32_t i = 0; i < limit; ++i) {
            frame();
            e.update();
            e.paint(g);
            const auto& list = GameScreen::vecEffect.list;
            for (; seen < list.size(); ++seen) {
                if (!list[seen]) continue;
                out.push_back(std::to_string(i) + ":" + std::to_string(list[seen]->typeEffect) + "/" +
                              std::to_string(list[seen]->subType));
            }
            if (e.wantDestroy) {
                out.push_back("end:" + std::to_string(i));
                break;
            }
        }
        return out;
    }

    // Results on the given objects (monsters), in order.
    static Effect_Skill::Results resultsOn(std::initializer_list<int16_t> ids) {
        Effect_Skill::Results results;
        for (int16_t id : ids) results.addElement(std::make_shared<Object_Effect_Skill>(id, MainObject::kMonster));
        return results;
    }

    // The canvas may round a channel by one.
    static bool closeTo(uint32_t argb, uint32_t rgb) {
        for (int shift : {0, 8, 16}) {
            const int a = static_cast<int>((argb >> shift) & 0xFF);
            const int b = static_cast<int>((rgb >> shift) & 0xFF);
            if (std::abs(a - b) > 1) return false;
        }
        return true;
    }

    // Nothing drawn since the last reset().
    bool blank() {
        for (int y = 0; y < pixels().height(); ++y) {
            for (int x = 0; x < pixels().width(); ++x) {
                if (at(x, y) != kBackground) return false;
            }
        }
        return true;
    }

    // The numbers of the world list, by style.
    static std::vector<int32_t> numberStyles() {
        std::vector<int32_t> styles;
        for (const auto& n : GameScreen::vecEffectNum.list) {
            if (const auto number = std::dynamic_pointer_cast<EffectNum>(n)) styles.push_back(number->style);
        }
        return styles;
    }

    std::shared_ptr<MainObject> attacker;
    std::shared_ptr<MainObject> target;
};

}  // namespace effecttest
