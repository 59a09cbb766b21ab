// World effects: end effects, skill effects and floating numbers made on
// behalf of the message handlers, the effects, the objects and the HUD. The
// world frame keeps them but neither steps nor draws them.
#include <utility>

#include "effects/EffectNum.h"
#include "effects/Effect_End.h"
#include "effects/skills/Effect_Skill.h"
#include "effects/skills/Plash.h"
#include "ui/GameCanvas.h"
#include "world/MainSkill.h"
#include "world/Point.h"
#include "world/GameScreen.h"

namespace {
// The own player's effects (and any effect before there is a player
// without an owner) are always made; others only while there is room.
bool mayAdd(const std::shared_ptr<MainObject>& owner) {
    // With an owner, the pointers are compared, so only the player object itself passes at once.
    // Without one, the effect passes at once only while player is null; an ownerless effect made
    // after the player exists has to find room like a stranger's.
    if (owner ? owner == GameScreen::player : !GameScreen::player) return true;
    return GameScreen::checkAddEff();
}

// A null target gives an empty list rather than a list holding null. The entry carries the
// target's id and category, not the object itself.
Effect_Skill::Results oneTarget(const std::shared_ptr<MainObject>& target) {
    Effect_Skill::Results targets;
    if (target) targets.addElement(std::make_shared<Object_Effect_Skill>(target->id, target->category));
    return targets;
}
}  // namespace

// Both limits are inclusive: a list holding exactly kMaxEffects entries still lets one more in,
// and the next request is refused. In low-effect mode the smaller limit is tested first, and the
// general one still applies after it.
bool GameScreen::checkAddEff() {
    if (GameCanvas::lowEffect && vecEffect.size() > kMaxEffectsLowEffect) return false;
    return vecEffect.size() <= kMaxEffects;
}

// Effects made without asking (the own player's, effect code that adds its
// own) would otherwise pile up: the list keeps only the newest.
void GameScreen::keepEffect(std::shared_ptr<MainEffect> effect) { vecEffect.add(std::move(effect)); }

// Numbers go to their own list, so they neither use up the room checkAddEff() measures nor pass
// through mayAdd().
void GameScreen::placeEffectNum(std::shared_ptr<MainEffect> number) { vecEffectNum.place(std::move(number)); }

// This overload differs from the next one only by the time before dir. With an owner given, six
// integers select this one and five the other, so a dropped argument changes the meaning of the
// last ones without a compile error.
void GameScreen::addEffectEnd(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t time, int32_t dir,
                              const std::shared_ptr<MainObject>& owner) {
    if (mayAdd(owner)) keepEffect(std::make_shared<Effect_End>(type, sub, x, y, time, dir, owner));
}

void GameScreen::addEffectEnd(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t dir,
                              const std::shared_ptr<MainObject>& owner) {
    if (mayAdd(owner)) keepEffect(std::make_shared<Effect_End>(type, sub, x, y, dir, owner));
}

void GameScreen::addEffectEnd_ToX_ToY(int32_t type, int32_t sub, int32_t x, int32_t y, int32_t toX, int32_t toY,
                                      int32_t dir, const std::shared_ptr<MainObject>& owner) {
    if (mayAdd(owner)) keepEffect(std::make_shared<Effect_End>(type, sub, x, y, toX, toY, dir, owner));
}

void GameScreen::addEffectEnd_ObjTo(int32_t type, int32_t sub, int32_t x, int32_t y, int16_t id, int8_t category,
                                    int32_t dir, const std::shared_ptr<MainObject>& owner) {
    // The trailing 0 is the time argument that addEffectEnd_Time() fills with a real value.
    if (mayAdd(owner)) keepEffect(std::make_shared<Effect_End>(type, sub, x, y, id, category, dir, owner, 0));
}

void GameScreen::addEffectEnd_Time(int32_t type, int32_t sub, int32_t x, int32_t y, int16_t id, int8_t category,
                                   int32_t dir, const std::shared_ptr<MainObject>& owner, int32_t time) {
    // Stricter than mayAdd(): an effect without an owner is dropped even while there is no player.
    if (!owner) return;
    if (owner != player && !checkAddEff()) return;
    keepEffect(std::make_shared<Effect_End>(type, sub, x, y, id, category, dir, owner, time));
}

// No room check is made here, so the effect is added whoever the attacker is, and only
// keepEffect() bounds the list.
void GameScreen::addEffectSkill2(int32_t type, const std::shared_ptr<MainObject>& attacker,
                                 const std::shared_ptr<MainObject>& target, int32_t x, int32_t y) {
    keepEffect(std::make_shared<Effect_Skill>(type, 0, attacker, oneTarget(target), x, y));
}

void GameScreen::addEffectSkillSpec(const std::shared_ptr<MainSkill>& skill, const std::shared_ptr<MainObject>& attacker) {
    if (!skill) return;
    mVector<std::shared_ptr<Point>> points;
    // Each coordinate pair becomes a new Point, so the effect receives its own list and the
    // skill's points stay as they were.
    for (const auto& [px, py] : skill->points) points.addElement(std::make_shared<Point>(px, py));
    keepEffect(std::make_shared<Effect_Skill>(skill, attacker, skill->pointX, skill->pointY, std::move(points)));
}

void GameScreen::addEffectSkill(std::shared_ptr<Effect_Skill> effect) {
    // The null test must come first because mayAdd() reads the attacker through the pointer, and
    // the move comes only after that read.
    if (effect && mayAdd(effect->attacker)) keepEffect(std::move(effect));
}

void GameScreen::addEffectNum(const std::string& text, int32_t x, int32_t y, int8_t kind) {
    auto number = std::make_shared<EffectNum>();
    number->createEffNum(text, x, y, kind);
    placeEffectNum(std::move(number));
}

void GameScreen::addEffectNumImage(const std::string& text, int32_t x, int32_t y, int8_t kind,
                                   std::shared_ptr<FrameImage> strip, int32_t frameValue) {
    placeEffectNum(EffectNum::textWithIcon(text, x, y, kind, std::move(strip), frameValue));
}

// Takes two numeric values instead of text and so reaches the other createEffNum() overload; the
// number is filled in before it is placed.
void GameScreen::addEffectNumBig_NEW_AP(int32_t value, int32_t second, int32_t x, int32_t y, int32_t style) {
    auto number = std::make_shared<EffectNum>();
    number->createEffNum(value, second, x, y, style);
    placeEffectNum(std::move(number));
}
