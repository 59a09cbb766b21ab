// The "boss-b" scene: the lava pillar (171) and the blue pillar (169) at
// tick 18, both standing, on a fixed frame counter so that their inner bars
// hold still. The pillars are bars alone; no sheet is needed.
#include <memory>

#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "effects/skills/Effect_Skill.h"
#include "maps/LoadMap.h"
#include "ui/GameCanvas.h"

namespace {

using effectscene::at;
using effectscene::fromTo;

const effectscene::Register scene("boss-b", [](effectscene::Shown& shown) {
    LoadMap::mapDataReady = true;
    // The lava pillar at x 60 has grown to its full 480 by tick 14.
    shown.push_back(at(fromTo(171, 1, 60, 200, 100), 19));
    // The blue pillar at x 170 has come down by tick 18.
    shown.push_back(at(fromTo(169, 3, 170, 200, 220), 19));
    // Even: the inner bars at their widest.
    GameCanvas::canvasFrameCounter = 0;
});

}  // namespace
