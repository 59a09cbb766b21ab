// The "generic" scene: skill effects of the generic kinds stopped at chosen
// ticks, each from an attacker to a target standing in the world, their
// two strips numbered (frame k of a strip in kFrameColours[k]).
#include <memory>

#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "effects/scene/SkillScene.h"
#include "effects/skills/Effect_Skill.h"
#include "maps/LoadMap.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/WorldSupport.h"

namespace {

using effectscene::at;
using effectscene::fromTo;
using effectscene::putSheet;

const effectscene::Register scene("generic", [](effectscene::Shown& shown) {
    putSheet(0, 40, 40, 4, 4);
    putSheet(1, 20, 20, 4, 4);
    LoadMap::mapDataReady = true;
    // The thrown shot still in the hand: strip 1, frame 1, standing on the
    // caster's centre (40, 50).
    shown.push_back(at(fromTo(70, 1, 40, 70, 120), 3));
    // The dropping bolt at tick 3: strip 2 frame 3 on its start (40, 130),
    // strip 1 frame 0 on the target's centre (180, 130).
    shown.push_back(at(fromTo(280, 3, 40, 150, 180), 4));
    // Sparks thrown right from (60, 180) at tick 7.
    shown.push_back(at(fromTo(164, 5, 60, 200, 200), 8));
});

}  // namespace
