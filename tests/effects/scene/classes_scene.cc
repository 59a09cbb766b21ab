// The "classes" scene: an Ilvet storm cloud raining on its target at tick
// 33, and Dreven kick waves in flight, their strips numbered.
#include <memory>

#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "maps/LoadMap.h"

namespace {

using effectscene::at;
using effectscene::fromTo;
using effectscene::putSheet;

const effectscene::Register scene("classes", [](effectscene::Shown& shown) {
    // The kick waves' body, flash, wave and trail strips.
    putSheet(0, 40, 40, 4, 4);
    putSheet(1, 30, 30, 4, 4);
    putSheet(2, 30, 30, 4, 4);
    putSheet(3, 20, 20, 4, 4);
    putSheet(4, 20, 20, 4, 4);
    // The storm's cloud, rain drops and shots.
    putSheet(5, 60, 40, 3, 3);
    putSheet(6, 10, 20, 4, 4);
    putSheet(7, 20, 20, 4, 4);
    LoadMap::mapDataReady = true;
    // The cloud at frame 2 standing on (180, 40), its rain below it.
    shown.push_back(at(fromTo(140, 1, 40, 100, 180), 34));
    // A wave thrown on tick 6 and a spare one on tick 9, from (40, 170).
    shown.push_back(at(fromTo(12, 3, 40, 190, 200), 11));
});

}  // namespace
