// The "boss-a" scene: the three-coloured beam (40) grown to its full length
// and the flame ring burst (229) at tick 24, their strips numbered (frame k
// of a strip in kFrameColours[k]).
#include <memory>

#include "effects/scene/EffectScene.h"
#include "effects/scene/SceneSupport.h"
#include "effects/skills/Effect_Skill.h"
#include "maps/LoadMap.h"
#include "world/GameScreen.h"
#include "world/MainObject.h"
#include "world/WorldSupport.h"

namespace {

using effectscene::at;
using effectscene::fromTo;
using effectscene::putSheet;

const effectscene::Register scene("boss-a", [](effectscene::Shown& shown) {
    // The flame strips: flames, sparks, embers and the caster's glow.
    putSheet(20, 40, 40, 5, 5);
    putSheet(21, 20, 20, 4, 4);
    putSheet(22, 20, 30, 3, 3);
    putSheet(23, 50, 50, 3, 3);
    LoadMap::mapDataReady = true;
    // The beam from (30, 40) grows 12 a tick and stands after tick 8 at x 138.
    shown.push_back(at(fromTo(40, 1, 30, 60, 200), 11));
    // The ring burst round (120, 150): its third ring just out, the caster's
    // glow frame 4 standing 3 px below the centre.
    shown.push_back(at(fromTo(229, 3, 120, 170, 220), 25));
});

}  // namespace
