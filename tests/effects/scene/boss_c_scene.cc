// The "boss-c" scene: the beam shot (96) four ticks after it was fired and
// the rings of the special skill 10004 at tick 14, their strips numbered
// (frame k of a strip in kFrameColours[k]).
#include <memory>

#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "effects/skills/Effect_Skill.h"
#include "maps/LoadMap.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"
#include "world/Point.h"

namespace {

using effectscene::at;
using effectscene::fromTo;
using effectscene::putSheet;
using effectscene::standing;

// A special skill of the server's message on a caster at (x, y + 20),
// aimed at its own point, as its fire pose builds it.
std::shared_ptr<Effect_Skill> special(int32_t type, int16_t id, int32_t x, int32_t y) {
    auto caster = standing(id, x, y + 20);
    auto skill = std::make_shared<MainSkill>(int16_t{-1}, static_cast<int16_t>(type));
    skill->kind = MainSkill::kAimed;
    skill->dir = MainObject::kFaceRight;
    skill->duration = 30000;
    skill->startTime = GameCanvas::clockMs;
    mVector<std::shared_ptr<Point>> points;
    points.addElement(std::make_shared<Point>(x, y));
    return std::make_shared<Effect_Skill>(skill, caster, x, y, points);
}

const effectscene::Register scene("boss-c", [](effectscene::Shown& shown) {
    // Shot, pose, origin flash and shot head; the rings' sparks share the
    // shot's 40 x 40 strip.
    putSheet(0, 40, 40, 4, 4);
    putSheet(1, 20, 20, 3, 3);
    putSheet(2, 40, 40, 3, 3);
    LoadMap::mapDataReady = true;
    // The caster's centre is (30, 40), the beam's root 20 px ahead at
    // (50, 40); at tick 32 the bars run from 10 px behind the root to the
    // shot at x 135.
    shown.push_back(at(fromTo(96, 1, 30, 60, 200), 33));
    // The second ring round (120, 170) about to go, the third just out.
    shown.push_back(at(special(10004, 5, 120, 170), 15));
});

}  // namespace
