// The "tavrin-vosk" scene: a Vosk sword storm after its caster came home
// and a Tavrin sea-shot pair mid-flight, their strips numbered.
#include <memory>

#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "maps/LoadMap.h"

namespace {

using effectscene::at;
using effectscene::fromTo;
using effectscene::putSheet;

const effectscene::Register scene("tavrin-vosk", [](effectscene::Shown& shown) {
    putSheet(0, 60, 60, 4, 4);
    putSheet(1, 40, 40, 4, 4);
    putSheet(2, 30, 30, 4, 4);
    putSheet(3, 30, 30, 4, 4);
    putSheet(4, 40, 40, 2, 2);
    LoadMap::mapDataReady = true;
    // The storm's closing strip round (40, 95), its blade on the target.
    shown.push_back(at(fromTo(283, 1, 60, 120, 160), 28));
    // Two shots from (40, 180) halfway to their target at (200, 180).
    shown.push_back(at(fromTo(133, 3, 40, 200, 200), 8));
});

}  // namespace
