// What every monster shares: its template, the per-frame step, the queue
// of the attacks the server orders, death with its flight, revival and the
// boss and elite marks.
#include "world/MainMonster.h"

#include <cstdlib>
#include <string>

#include "effects/skills/Effect_Skill.h"
#include "effects/skills/Plash.h"
#include "maps/LoadMap.h"
#include "messages/CatalogyMonster.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/mGraphics.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/MonsterHuman.h"
#include "world/MonsterWalk.h"
#include "world/Start_Skill.h"

namespace {
constexpr int8_t kTemplateKind = 1;
// A placeholder template is asked for again after more than this many
// whole seconds.
constexpr int64_t kTemplateRetrySeconds = 20;
// Compared with whole elapsed seconds by a strict "greater than", so a repeat goes out after 6
// seconds at the earliest.
constexpr int64_t kInfoRetrySeconds = 5;
constexpr int32_t kInfoPeriod = 20;
constexpr int32_t kRevivePeriod = 10;
constexpr int32_t kElitePeriod = 300;
constexpr int32_t kEliteEffect = 111;
constexpr int32_t kFlightEndEffect = 92;
constexpr int32_t kTowerEndEffect = 110;
constexpr int32_t kNeverRevives = -2;
constexpr int32_t kNearPlayer = 50;
constexpr int32_t kFacingDistance = 72;
constexpr int32_t kStepAsideDistance = 23;
constexpr int32_t kStepAside = 24;
constexpr int32_t kFocusSlack = 4;
constexpr int32_t kFlightStart = 20;
constexpr int32_t kSpotTries = 16;
constexpr int32_t kSpotSpread = 48;
constexpr int32_t kBlocked = 1;
constexpr int32_t kOutside = -1;
constexpr int32_t kAuraShift = 2;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kBottomCentre = mGraphics::BOTTOM | mGraphics::HCENTER;

int64_t now() { return GameCanvas::clockMs; }
int32_t frameCounter() { return GameCanvas::canvasFrameCounter; }
// The counter is shared, so monsters using the same period do their periodic work on the same
// frame.
bool onFrame(int32_t period) { return frameCounter() % period == 0; }

int32_t mapWidth() { return GameCanvas::loadMap ? GameCanvas::loadMap->pixelWidth() : 0; }

// With no map each tile counts as blocked, which makes the search for a free spot fall back to the
// spawn point.
int32_t tileAt(int32_t x, int32_t y) { return GameCanvas::loadMap ? GameCanvas::loadMap->getTile(x, y) : kBlocked; }
}  // namespace

MainMonster::MainMonster() { startChance = 24; }

MainMonster::MainMonster(int16_t monsterId, int32_t px, int32_t py) : MainMonster() {
    id = monsterId;
    category = kMonster;
    x = toX = serverX = px;
    y = toY = serverY = py;
}

std::shared_ptr<MainMonster> MainMonster::createMonster(int16_t monsterId, int32_t px, int32_t py,
                                                       int32_t templateId) {
    // The lookup never returns null, so it can be read directly. For an id seen for the first time
    // it only leaves a placeholder and sends the request, so this call gives none and the caller
    // has to try again later.
    const auto t = getCatalogyMonster(templateId);
    if (!t->loaded) return nullptr;
    if (t->kind == kHumanKind) return std::make_shared<MonsterHuman>(monsterId, px, py, t);
    return std::make_shared<MonsterWalk>(monsterId, px, py, t);
}

std::shared_ptr<CatalogyMonster> MainMonster::getCatalogyMonster(int32_t templateId) {
    const std::string key = std::to_string(templateId);
    std::shared_ptr<CatalogyMonster> entry = ObjectData::monsterTemplates.get(key);
    if (!entry) {
        entry = std::make_shared<CatalogyMonster>();
        entry->id = templateId;
        entry->requestStamp = now();
        // The placeholder enters the table before the request goes out, so further lookups of this
        // id find it and its stamp instead of asking again.
        ObjectData::monsterTemplates.put(key, entry);
        GlobalService::gI().GetTemplate(kTemplateKind, static_cast<int16_t>(templateId));
        return entry;
    }
    // A loaded template is never asked for again; a placeholder is asked
    // for once per 21 seconds, however often it is looked up.
    if (!entry->loaded && (now() - entry->requestStamp) / 1000 > kTemplateRetrySeconds) {
        entry->requestStamp = now();
        GlobalService::gI().GetTemplate(kTemplateKind, static_cast<int16_t>(templateId));
    }
    return entry;
}

void MainMonster::update() {
    if (homeDelay >= 0) homeDelay -= 1;
    // A finished death overrides any action set since. The time of death restarts here, and with
    // it the wait for revival.
    if (dieDone && action != kDead) {
        action = kDead;
        deathTime = now();
    }
    if (!currentFire) setNextSkill();
    if (hp <= 0) {
        // Covers a monster whose hit points ran out without beginDie: frames 1 to 20 at zero only
        // count, and the 21st turns it dead.
        if (action != kDead) zeroHpTicks += 1;
        if (zeroHpTicks > kZeroHpFrames) {
            action = kDead;
            deathTime = now();
            zeroHpTicks = 0;
        }
    }
    x += vx;
    y += vy;
    if (x < 0 || x > mapWidth()) x = mapWidth() / 2;
    getInfo();
    updateChatPopup(chatDy);
    // Buffs and status effects on a monster end like anyone's, and its bar
    // follows its hit points.
    updateBuff();
    updateEffSpec();
    setHpEff();
}

void MainMonster::paint(mGraphics& g) { paintPlaceholder(g); }

void MainMonster::paintPlaceholder(mGraphics& g) const {
    const auto& figure = AvMainImages::hinhnhan;
    if (figure && figure->image) g.drawImage(figure, x, y, kBottomCentre);
}

// --- wandering ---

void MainMonster::stopWandering() {
    wanderTick = 0;
    action = kStand;
    vx = vy = 0;
}

void MainMonster::auto_Move() {
    const int32_t radius = wanderRadius;
    const int32_t step = speed;
    // Either the monster or its spawn point being in view counts as seen.
    const bool seen = isInScreen() || setIsInScreen(originX, originY, w, hone);
    // With a radius of 60 the limit is 90. Beyond it the monster walks home if seen; out of view
    // it is simply placed on its spawn point, even when it had not strayed.
    if (getDistance(x, y, originX, originY) > radius + radius / 2 || !seen) {
        if (seen) {
            toX = originX;
            toY = originY;
            move_to_XY();
        } else {
            x = toX = originX;
            y = toY = originY;
        }
        return;
    }
    wanderTick += 1;
    if (action == kDead) return;
    const auto& player = GameScreen::player;
    const int32_t nextX = x + vx;
    const int32_t nextY = y + vy;
    // Tests the next step, not the present place: with radius 60 and speed 3, a walk ends once it
    // would be 57 or more from the spawn point.
    const bool atEdge = getDistance(nextX, nextY, originX, originY) >= radius - step;
    const bool near = player && getDistance(nextX, nextY, player->x, player->y) < kNearPlayer;
    if (!near) {
        if (action == kMove) {
            // A walk lasts at least half a period unless it meets the edge, and then ends by
            // chance, 1 in startChance per frame.
            if ((wanderTick > wanderPeriod / 2 && CRes::random(startChance) == 0) || atEdge) stopWandering();
        } else if (action == kStand) {
            vx = vy = 0;
            // Unlike the walk's end this is an "or": standing may end early by chance, but ends
            // for certain once half a period has passed.
            if (wanderTick > wanderPeriod / 2 || CRes::random(startChance) == 0) {
                wanderTick = 0;
                action = kMove;
                dir = CRes::random(4);
                setSpeed8Huong(step);
            }
        }
    } else if (action == kMove) {
        // Near the player a walk is cut short sooner, after a third of the period and with a 1 in
        // 20 chance per frame, and the monster then turns to the player.
        if ((wanderTick > wanderPeriod / 3 && CRes::random(20) == 0) || atEdge) {
            stopWandering();
            dir = x > player->x ? kLeft : kRight;
        }
    } else if (action == kStand || CRes::random(30) == 0) {
        vx = vy = 0;
        if (wanderTick > wanderPeriod) {
            wanderTick = 0;
            action = kMove;
            dir = CRes::random(4);
            // The velocity is fixed here from the random direction. The line that turns dir
            // towards the player comes afterwards, so the monster can walk away while still
            // looking at the player.
            setSpeed8Huong(step - 2);
        }
        dir = x > player->x ? kLeft : kRight;
    }
    // Reached between one and one and a half radii from the spawn point: the way home replaces the
    // velocity chosen above. It follows the longer axis, so an offset of dx -50 and dy 30 heads
    // left.
    if (getDistance(x, y, originX, originY) <= radius) return;
    const int32_t dx = originX - x;
    const int32_t dy = originY - y;
    if (std::abs(dx) > std::abs(dy)) {
        dir = dx < 0 ? kLeft : kRight;
    } else {
        dir = dy < 0 ? kUp : kDown;
    }
    setSpeed8Huong(step);
}

void MainMonster::setSpeed8Huong(int32_t v) {
    const int32_t c = CRes::random_Am_0(3);
    // A sideways drift of 2 takes one off the main speed, to keep slanted walks from being faster.
    // Going left at v 3 with c 2 gives vx -2 and vy 2.
    if (std::abs(c) == 2) v -= 1;
    switch (dir) {
        case kLeft: vx = -v, vy = c; break;
        case kUp: vx = c, vy = -v; break;
        case kRight: vx = v, vy = c; break;
        case kDown: vx = c, vy = v; break;
        default: break;
    }
    // Walking straight up or down has no sideways part; one such walk in three is given up at
    // once.
    if (vx == 0 && CRes::random(3) == 0) stopWandering();
    // Up and down serve only to choose the velocity. Afterwards dir is always left or right, and
    // left when vx is 0.
    dir = vx > 0 ? kRight : kLeft;
}

void MainMonster::updateDirFocusPlayer() {
    if (action != kStand && action != kMove) return;
    const auto& player = GameScreen::player;
    if (!player) return;
    const int32_t d = getDistance(x, y, player->x, player->y);
    if (d < kFacingDistance) face = x < player->x ? kFaceRight : kFaceLeft;
    // Sets only the goal, 24 pixels further from the player along x. A player exactly on the same
    // x sends the monster to the right.
    if (d <= kStepAsideDistance && action == kStand) toX = x < player->x ? x - kStepAside : x + kStepAside;
}

// --- attacks the server orders ---

void MainMonster::addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) {
    if (currentFire) currentFire->beginSkill();
    addFireRecord(std::make_shared<Start_Skill>(self(), targets, skill));
    // While this is set, setNextSkill leaves a taken record waiting for Move_to_Focus to bring the
    // monster into reach; otherwise it would fire at once. Reveive clears it.
    inCombat = 1;
}

void MainMonster::setNextSkill() {
    if (fireList.size() == 0) return;
    // Takes the oldest record off the queue. An empty one is dropped, and the next call goes on
    // with the one behind it.
    currentFire = fireList.elementAt(0);
    fireList.removeElementAt(0);
    if (!currentFire) return;
    focusTarget = currentFire->target;
    vx = vy = 0;
    // The present place becomes the goal, so an earlier walk does not carry on while the attack is
    // pending.
    toX = x;
    toY = y;
    // Starts the clock that Move_to_Focus compares with skillTimeout.
    skillStartTime = now();
    if (inCombat) return;
    currentFire->skill = attackSkill;
    setDataBeginSkill(currentFire->skill, currentFire->targets);
}

void MainMonster::Move_to_Focus() {
    if (!currentFire) return;
    // Tested before the target is looked up, so an overdue attack still plays when its target has
    // gone or cannot be reached. It then uses the monster's own attack in place of the ordered
    // skill.
    if (now() - skillStartTime > skillTimeout) {
        currentFire->skill = attackSkill;
        setDataBeginSkill(currentFire->skill, currentFire->targets);
        return;
    }
    const auto target = currentFire->target.lock();
    if (!target) {
        // Without its target the record is dropped unplayed, which frees the place for the next
        // one in the queue.
        currentFire.reset();
        return;
    }
    toX = target->x;
    toY = target->y;
    // The distance is measured from where this frame's velocity will carry the monster, so it
    // fires without first taking a needless extra step.
    if (getDistance(x + vx, y + vy, target->x, target->y) <= attackReach) {
        setDataBeginSkill(currentFire->skill, currentFire->targets);
        return;
    }
    const bool there = std::abs(x - toX) <= kFocusSlack && std::abs(y - toY) <= kFocusSlack;
    if (!there) move_to_XY_Normal();
}

void MainMonster::setDataBeginSkill(const std::shared_ptr<MainSkill>& /*skill*/, FireResults& /*targets*/) {
    // Both arguments are usually members of currentFire, and beginFire lets go of that record. An
    // override must therefore finish with them before calling it.
    beginFire();
}

void MainMonster::beginFire() {
    // Moving the record out below empties currentFire before the attack shows. The next update can
    // then already take the following record while this one's animation is running.
    if (!currentFire) return;
    // A record without its skill (the monster's own attack not known yet)
    // cannot play; it is dropped rather than blocking the queue.
    const std::shared_ptr<Start_Skill> record = std::move(currentFire);
    if (!record->skill || record->targets.size() == 0) return;
    showAttack(*record->skill, record->targets);
    // The fire action starts from its first frame; updateActionFire steps it and brings the
    // monster back to standing.
    action = kFire;
    frameTick = 0;
}

void MainMonster::showAttack(const MainSkill& skill, FireResults& targets) {
    // No list runs the effect, so the hits apply here, once.
    auto effect = std::make_shared<Effect_Skill>(skill.rangeIndex, skill.badge, self(), targets);
    // Tells the effect that its hits are dealt with, since setHP_New below applies them; leaving
    // it unset would invite a second application.
    effect->resultApplied = true;
    GameScreen::addEffectSkill(std::move(effect));
    // A special skill's record names its caster and is no hit.
    if (skill.kind == MainSkill::kAimed) return;
    Effect_Skill::setHP_New(targets, self(), true);
}

void MainMonster::updateActionFire() {
    // Without an attack animation there is nothing to wait for, so the monster stands again at
    // once.
    if (!splash) {
        action = kStand;
        resetAction();
        return;
    }
    const int32_t next = splash->update();
    // Any value but -1 is the picture to show this frame; -1 marks the end of the animation.
    if (next != -1) {
        frame = next;
        return;
    }
    splash.reset();
    if (!currentFire) setNextSkill();
    // With another attack waiting the fire action is kept, so the monster does not fall back to
    // standing between the two.
    if (currentFire) return;
    action = kStand;
    resetAction();
}

// --- death and revival ---

void MainMonster::beginDie(const std::shared_ptr<MainObject>& killer) {
    flyTicks = kFlyTicks;
    hp = 0;
    action = kDead;
    deathTime = now();
    // Halts the monster and makes the place of death its goal and server position, so no old walk
    // drags the body along.
    resetXY();
    auto show = [this](const std::shared_ptr<Start_Skill>& record) {
        // The hits of attacks still pending would be lost with the monster, so they are shown and
        // applied now. All use the monster's own attack, whatever skill the record names; without
        // one, nothing is shown.
        if (record && record->targets.size() > 0 && attackSkill) showAttack(*attackSkill, record->targets);
    };
    // The record already taken goes first, then the queue from its head, which keeps the order in
    // which they came.
    show(currentFire);
    while (fireList.size() > 0) {
        currentFire = fireList.elementAt(0);
        fireList.removeElementAt(0);
        show(currentFire);
    }
    currentFire.reset();
    if (isTower()) {
        GameScreen::addEffectEnd(kTowerEndEffect, 0, x, y - 30, dir, self());
        GameScreen::addEffectEnd(kTowerEndEffect, 0, x, y - 45, dir, self());
        // A tower has no flight, so its death counts as finished at once.
        dieDone = true;
        return;
    }
    if (!killer) return;
    if (monsterKind == kHumanKind) {
        MainObject::beginDie(killer);
        return;
    }
    startMonDeadFly(*this, killer->id, 0);
}

void MainMonster::startMonDeadFly(MainMonster& m, int16_t killerId, int32_t /*kind*/) {
    // Only a player can cause the flight. For another killer, or one no longer listed, the monster
    // is left as beginDie set it, without a push.
    const auto killer = get_Object(killerId, kPlayer);
    if (!killer) return;
    // Twice the offset from killer to monster, so the push points away from the killer. Widening
    // to 64 bits first keeps the subtraction and doubling from overflowing.
    int64_t cx = 2 * (int64_t{m.x} - killer->x);
    int64_t cy = 2 * (int64_t{m.y} - killer->y);
    // Each pass shrinks by a third: about fifty at most from any start.
    while (getDistance(0, 0, static_cast<int32_t>(cx), static_cast<int32_t>(cy)) > kFlightStart) {
        // Both parts shrink alike, which keeps the direction. A monster 30 pixels right of its
        // killer starts at 60 and goes through 40 and 26 to 17, its speed in the first frame.
        cx = 2 * cx / 3;
        cy = 2 * cy / 3;
    }
    m.flyTicks = kFlyTicks;
    m.deathTime = now();
    m.action = kDead;
    m.vx = m.vy = 0;
    m.dieVx = static_cast<int32_t>(cx);
    m.dieVy = static_cast<int32_t>(cy);
    m.dieDone = false;
}

void MainMonster::updateDieMonsterNormal() {
    if (action != kDead) return;
    deadTicks += 1;
    if (dieDone) return;
    x += dieVx;
    y += dieVy;
    // Halving makes the flight slow down: 17, 8, 4, 2, 1, then 0, about 32 pixels in all. The
    // shift rounds negative values down, so they settle at -1 and keep creeping until the flight
    // ends.
    dieVx >>= 1;
    dieVy >>= 1;
    // The move comes before this test, so a flight of 10 ticks moves ten times and ends on the
    // tenth.
    if (deadTicks < flyTicks) return;
    GameScreen::addEffectEnd(kFlightEndEffect, 0, x, y - hone / 2, dir, self());
    dieDone = true;
}

void MainMonster::setRevice() {
    // At kNeverRevives the body is neither removed nor revived here.
    if (action != kDead || !onFrame(kRevivePeriod) || reviveSeconds == kNeverRevives) return;
    // Zero and negative times other than -2 mean no revival: the monster is marked for removal.
    if (reviveSeconds <= 0) {
        removed = true;
    } else if (dieDone && (now() - deathTime) / 1000 > reviveSeconds) {
        // The elapsed time is cut to whole seconds and must exceed the limit, so a revive time of
        // 5 takes effect after 6 seconds. The flight has to be over as well.
        Reveive();
    }
    pendingChat.clear();
}

void MainMonster::Reveive() {
    // Towers come back where they stood. For the others the new place must be chosen before
    // resetXY below, which copies it into the goal and server position.
    if (!isTower()) ReveiceMonster();
    inCombat = 0;
    focusTarget.reset();
    fireList.removeAllElements();
    buffs.removeAllElements();
    effSpecs.removeAllElements();
    setResetWearing();
    if (monsterKind != kHumanKind) resetXY();
    deadTicks = 0;
    // A value of -1 switches the countdown off, as update only lowers it from 0 upwards.
    homeDelay = -1;
    flyTicks = kFlyTicks;
    zeroHpTicks = 0;
    frameTick = 0;
    action = kStand;
    wanderTick = 0;
    dieDone = false;
    // The character death of a human-drawn monster may play again.
    dying = false;
    dieVx = dieVy = 0;
    // Left at zero, the hit points would make update count the monster dead again.
    hp = maxHp;
}

void MainMonster::ReveiceMonster() { freeSpotNearSpawn(x, y); }

void MainMonster::freeSpotNearSpawn(int32_t& px, int32_t& py) const {
    for (int32_t i = 0; i < kSpotTries; ++i) {
        const int32_t tx = originX + CRes::random_Am_0(kSpotSpread);
        const int32_t ty = originY + CRes::random_Am_0(kSpotSpread);
        const int32_t tile = tileAt(tx, ty);
        // Any tile that is neither blocked nor outside the map will do.
        if (tile == kBlocked || tile == kOutside) continue;
        px = tx;
        py = ty;
        return;
    }
    // After 16 misses the spawn point is taken without testing its tile.
    px = originX;
    py = originY;
}

// --- details, taps, marks ---

void MainMonster::getInfo() {
    if (!onFrame(kInfoPeriod)) return;
    if (!infoReady && (now() - infoAsked) / 1000 > kInfoRetrySeconds) {
        infoAsked = now();
        GlobalService::gI().monster_info(id);
    }
    // A monster made before its template is known has no template to ask
    // for: the table grows only with the ids the server names.
    if (templateLoaded || catalogyId < 0) return;
    const auto t = getCatalogyMonster(catalogyId);
    // The lookup also repeats an overdue request, so this periodic call is what keeps a missing
    // template being asked for.
    if (t->loaded) loadInfoAgain(t);
}

bool MainMonster::mayBeAttacked() {
    if (action == kDead) return false;
    if (GameCanvas::loadMap && GameCanvas::loadMap->mapLang()) return false;
    const auto& player = GameScreen::player;
    // A tower on the player's own side cannot be attacked. Without a player it passes here, but
    // both callers test for the player themselves.
    return !(isTru() && player && player->pkType == pkType);
}

void MainMonster::setTouchPoint() {
    if (mayBeAttacked() && GameScreen::player) GameScreen::player->beginPlayerFirePoint();
}

void MainMonster::setFireObject(int32_t col) {
    if (mayBeAttacked() && GameScreen::player) GameScreen::player->beginPlayerFire(col);
}

void MainMonster::updateEffElite() {
    if (eliteMark != 1 || !onFrame(kElitePeriod)) return;
    GameScreen::addEffectEnd_Time(kEliteEffect, 0, x, y, id, category, dir, self(), 0);
}

void MainMonster::paintEffBoss(mGraphics& g, int32_t dyAura) {
    if (hidden || GameCanvas::lowGraphics || (bossLevel != 1 && bossLevel != 2)) return;
    const auto& aura = AvMainImages::effboss;
    if (!aura) return;
    int32_t shift = 0;
    // Human-drawn monsters get the aura two pixels behind them, opposite to the way they face.
    if (monsterKind == kHumanKind) shift = face == kFaceRight ? -kAuraShift : kAuraShift;
    // Level 1 uses pictures 0 to 2 and level 2 pictures 3 to 5, each held for three frames. Level
    // 2 at frame 7 gives 3 + 2 = 5.
    const int32_t frameIndex = (bossLevel - 1) * 3 + (frameCounter() / 3) % 3;
    aura->drawFrame(frameIndex, float(x + shift), float(y + dyAura), 0, kCentre, g);
}

void MainMonster::setUpFromTemplate(const std::shared_ptr<CatalogyMonster>& t) {
    // Counts as a first request, so getInfo waits its full retry time before asking for details.
    infoAsked = now();
    category = kMonster;
    classId = 6;
    // Without a template the id is -1, which stops getInfo from asking for one.
    catalogyId = t ? t->id : -1;
    // The present place becomes the spawn point, so x and y must be set before this call.
    originX = x;
    originY = y;
    dir = kLeft;
    wanderRadius = kWanderRadius;
    // A period of its own for each monster keeps a group from starting and stopping in step.
    wanderPeriod = CRes::random(100, 150);
    startChance = kStartChance;
    attackReach = kAttackReach;
}
