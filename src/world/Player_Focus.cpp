// The own player's focus: chosen every frame, cycled by the next-target
// command, the nearest monster for the automation, and whether an object
// may be attacked.
#include <algorithm>

#include "hud/Interface_Game.h"
#include "maps/LoadMap.h"
#include "messages/MainClan.h"
#include "ui/GameCanvas.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// Also the starting best in setFocus, so a kind without a rank can still win there, but only until
// an object with a rank of 0 or more is met.
constexpr int32_t kNoPriority = -1;
constexpr int32_t kFarthest = 1000;
constexpr int8_t kKind3 = 3;
constexpr int8_t kKind4 = 4;
constexpr int8_t kNoCamp = -1;

using Objects = std::vector<std::shared_ptr<MainObject>>;

int32_t distanceTo(const MainObject& a, const MainObject& b) { return MainObject::getDistance(a.x, a.y, b.x, b.y); }

// A new focus offers its own centre command, except in touch mode.
void takeFocus(const std::shared_ptr<MainObject>& object) {
    GameScreen::focusObject = object;
    if (MotherCanvas::touchMode) return;
    if (GameScreen* game = GameCanvas::gameScreen.get()) game->centerCommand = object->getCenterCmd();
}

}  // namespace

// Ranks a kind for setFocus, where the higher number wins: NPCs 3, kinds 3 and 4 both 2, monsters
// 1, players 0.
int32_t Player::setTypeFocus(int8_t kind) {
    switch (kind) {
        case kPlayer: return 0;
        case kMonster: return 1;
        case kNpc: return 3;
        case kKind3:
        case kKind4: return 2;
        default: return kNoPriority;
    }
}

// True means the object can't be offered as a focus; null counts as skipped. Dead players stay
// candidates, while anything else dead is skipped. The current focus is skipped as well, which is
// what makes nextFocus move on instead of picking the same object again.
bool Player::CheckSkipFocus(const MainObject* o) const {
    if (!o || o == this || o == GameScreen::player.get()) return true;
    if ((o->action == kDead || o->dieDone) && o->category != kPlayer) return true;
    return o->removed || o == GameScreen::focusObject.get() || o->category == kPet;
}

// The centre command goes too, because takeFocus took it from the object that is being let go.
void Player::dropFocus() {
    GameScreen::focusObject.reset();
    if (GameScreen* game = GameCanvas::gameScreen.get()) game->centerCommand.reset();
    Interface_Game::touchSelected = false;
}

// Works in two steps: first it lets go of a focus that no longer holds, then it searches only if
// there is none. A focus that still holds is therefore never replaced by a nearer object;
// nextFocus and nextMonster do that.
void Player::setFocus(bool skipNpc) {
    if (const auto& focus = GameScreen::focusObject) {
        const bool deadMonster = focus->category == kMonster && (focus->action == kDead || focus->dieDone);
        // A focus is held up to rangeFocus + kFocusKeep, while a new one must lie within
        // rangeFocus, so the two limits differ by kFocusKeep. Dead monsters are let go at any
        // distance.
        if (deadMonster || distanceTo(*this, *focus) > rangeFocus + kFocusKeep) dropFocus();
    }
    if (action == kFire || action == kDead || GameScreen::focusObject) return;
    const Objects& objects = GameScreen::vecObject.list;
    const auto n = int32_t(objects.size());
    // An empty list must leave here, since the search below takes indexes modulo n.
    if (n == 0) return;
    if (indexFocus > n - 1) indexFocus = n - 1;
    const int32_t start = std::max(0, indexFocus);
    int32_t bestPriority = kNoPriority;
    int32_t bestDistance = kFarthest;
    std::shared_ptr<MainObject> chosen;
    for (int32_t i = 0; i < n; ++i) {
        const auto& object = objects[size_t((i + start) % n)];
        if (!object) continue;
        const int32_t distance = distanceTo(*this, *object);
        const int32_t priority = setTypeFocus(object->category);
        // Lower ranks are out before distance is compared, so the test below sees only ranks equal
        // to or above the best so far.
        if (distance > rangeFocus || priority < bestPriority || CheckSkipFocus(object.get())) continue;
        if (skipNpc && object->category == kNpc) continue;
        // A higher rank beats a shorter distance. With both in range, a monster (1) at 20 gives
        // way to an NPC (3) at 90, and a later monster at 5 is then refused for its rank. On equal
        // rank and distance the first one met stays.
        if (distance < bestDistance || priority > bestPriority) {
            bestDistance = distance;
            bestPriority = priority;
            indexFocus = i;
            chosen = object;
        }
    }
    if (chosen) takeFocus(chosen);
}

// Searches from the current focus to the end of the list, then wraps to the part before it. If
// nothing qualifies, the focus stays as it was.
void Player::nextFocus() {
    // Comes before the firing check, so it takes effect even when the command is refused during a
    // shot.
    setStart_EndAutoFire(false);
    if (action == kFire) return;
    const Objects& objects = GameScreen::vecObject.list;
    const auto n = int32_t(objects.size());
    // Stays -1 when there is no focus or the focus is no longer in the list; the passes that start
    // at the current index are then left out.
    int32_t current = -1;
    for (int32_t i = 0; i < n && GameScreen::focusObject; ++i) {
        if (objects[size_t(i)] == GameScreen::focusObject) current = i;
    }
    // The first candidate of objects[from, to) of the wanted kind.
    const auto pick = [&](int32_t from, int32_t to, int (*wanted)(const MainObject&)) -> bool {
        for (int32_t i = std::max(0, from); i < to; ++i) {
            const auto& object = objects[size_t(i)];
            if (!object || !wanted(*object) || CheckSkipFocus(object.get())) continue;
            if (distanceTo(*this, *object) >= rangeFocus) continue;
            takeFocus(object);
            return true;
        }
        return false;
    };
    const auto players = [](const MainObject& o) { return int(o.category == kPlayer); };
    const auto others = [](const MainObject& o) { return int(o.category != kPlayer); };
    const auto any = [](const MainObject&) { return 1; };
    // Without a current index the last pass has to cover the whole list, hence n.
    const int32_t before = current >= 0 ? current : n;
    // With pkType 0 players come first, but only those after the current focus. For six objects
    // and current 3: players in 3 to 5, then others in 3 to 5, then others in 0 to 2.
    if (pkType == 0) {
        if (current >= 0 && pick(current, n, players)) return;
        if (current >= 0 && pick(current, n, others)) return;
        pick(0, before, others);
        return;
    }
    if (current >= 0 && pick(current, n, any)) return;
    pick(0, before, any);
}

// Has no range limit and sets the focus directly, so unlike takeFocus it leaves the centre command
// alone. When no monster is found the old focus stays and countNoMonster grows; it counts failed
// calls in a row, as a find resets it.
void Player::nextMonster() {
    std::shared_ptr<MainObject> nearest;
    int32_t best = 999999999;
    for (const auto& object : GameScreen::vecObject.list) {
        if (!object || object->category != kMonster || object->action == kDead || object->removed) continue;
        const int32_t distance = distanceTo(*this, *object);
        if (distance < best) {
            best = distance;
            nearest = object;
        }
    }
    if (!nearest) {
        countNoMonster += 1;
        return;
    }
    GameScreen::focusObject = nearest;
    countNoMonster = 0;
}

// Two objects without a clan don't count as sharing one.
bool Player::checkCungClan(const MainObject* o) const {
    return o && clan && o->clan && clan->id == o->clan->id;
}

// The checks run from the strongest rule to the weakest and the first that applies decides, so
// their order matters. Null is accepted and gives false, which lets callers pass an empty focus.
bool Player::setFightPk(MainObject* o) const {
    if (!o || MainObject::returnAction(o) || o->action == kDead || onVillageMap()) return false;
    // Monsters are settled here and never reach the level or pkType rules below.
    if (o->category == kMonster) return !o->isTru() || o->pkType != pkType;
    if (o->category == kNpc) return false;
    // Camp rules come before the level floor, so opposing flags allow a fight whatever the level.
    // Flags 0 and 1 may attack 2, and 2 may attack any flag but kNoCamp. Pairs not settled here go
    // on to the pkType rules.
    if (pkFlag != kNoCamp) {
        if (o->pkFlag == pkFlag && o->ownerId == id) return false;
        if ((pkFlag == 0 || pkFlag == 1) && o->pkFlag == 2) return true;
        if (pkFlag == 2 && o->pkFlag != kNoCamp) return true;
    }
    if (o->level < minLevelPk) return false;
    if (pkType == 0 || o->pkType == 0 || o->pkType == 1) return true;
    if (pkType == 2 && o->pkType >= 0) return true;
    if (pkType == 3 && !checkCungClan(o) && o->pkType >= 0) return true;
    // Type 4 against 5 is allowed unless protectState is 2 or 3; type 4 against 4 falls through to
    // false.
    if (pkType >= 4 && o->pkType >= 0 && o->pkType != pkType) return o->protectState != 2 && o->protectState != 3;
    // Reached only when the other's pkType is neither 0 nor 1, since those were allowed above.
    if (pkType == 1) return std::find(pkTargetIds.begin(), pkTargetIds.end(), o->id) != pkTargetIds.end();
    return false;
}
