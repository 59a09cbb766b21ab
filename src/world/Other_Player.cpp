/*
 * Runs and draws the other players on the map from what the server reports about them. An update
 * handles the ship, the details request and the animation, then plays one queued attack at a time
 * and last walks toward the target point; a dead player only animates. When the player, its target
 * and its server point are all off screen, it is put on the server point instead of walking.
 * Painting waits for the details, then picks the monster look, the dead picture or the character
 * parts. Touch and talk input starts an attack by the own player or the talk the role allows.
 */
#include "world/Other_Player.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

#include "effects/skills/Effect_Skill.h"
#include "maps/LoadMap.h"
#include "messages/FrameImage.h"
#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/CRes.h"
#include "platform/MainImage.h"
#include "platform/T.h"
#include "platform/mGraphics.h"
#include "social/InfoMemList.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Player.h"
#include "world/Start_Skill.h"
#include "world/WalkFrameTables.h"

namespace {
constexpr int8_t kTrainingMap = 3;
constexpr int8_t kSeaMap = 4;
constexpr int32_t kHeight = 52;
constexpr int32_t kCentre = mGraphics::HCENTER | mGraphics::VCENTER;
constexpr int32_t kBottomCentre = mGraphics::HCENTER | mGraphics::BOTTOM;
constexpr int32_t kBottomLeft = mGraphics::LEFT | mGraphics::BOTTOM;
constexpr int32_t kMirror = 2;
// A monster look whose templateId has this value gets no small shadow in paintShadow.
constexpr int16_t kNoShadowImage = 999;
// The grave strip: 38 x 44 frames.
constexpr int32_t kGraveW = 38;
constexpr int32_t kGraveH = 44;

using WalkFrameTables::TableRef;

// The monster looks: frame count and frame table by look type; any other
// type takes the last row's table.
struct MonsterLook {
    int8_t type;
    int32_t nFrame;
    TableRef table;
    // True sets shadowKind to 0 when the look is applied; paintMonsterLook draws the dead tower's
    // shadow only for a shadowKind of 0 or more.
    bool groundShadow;
};
constexpr TableRef walk(int32_t n) { return {TableRef::Source::Walk, n}; }
constexpr std::array<MonsterLook, 7> kLooks{{
    {0, 5, walk(3), false},
    {1, 7, walk(2), false},
    {2, 8, walk(5), false},
    {4, 7, walk(6), false},
    {13, 9, {TableRef::Source::Pet, 1}, false},
    {17, 4, walk(20), true},
    {19, 2, walk(18), true},
}};
// The -1 is a filler that is never compared, since this row is not part of kLooks.
constexpr MonsterLook kOtherLook{-1, 5, walk(1), false};

// What talking does by role: the player menu, a speech bubble, or nothing.
struct RoleTalk {
    bool menu;
    // Points at the text itself, so the words are read when the bubble opens and not when the
    // table is built.
    const std::string* bubble;
};
// Indexed by role, so the order of the rows matters: role 1 shows the supporter text, role 2 the
// transporter text, and role 3 does nothing.
const std::array<RoleTalk, 4> kRoleTalk{{
    {true, nullptr},
    {false, &T::supporterText},
    {false, &T::transporterText},
    {false, nullptr},
}};

int32_t tick() { return GameCanvas::canvasFrameCounter; }

// Party members are matched by name, not by id, and empty entries are skipped.
bool inParty(const std::string& name) {
    const auto& members = Player::vecPartyMember.list;
    return std::any_of(members.begin(), members.end(), [&](const auto& m) { return m && m->name == name; });
}

bool isPkTarget(int16_t id) {
    const auto& ids = Player::pkTargetIds;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool loaded(const std::shared_ptr<MainImage>& image) { return image && ObjectData::hasPicture(image->image); }

// Whether the own player may attack this player.
bool ownPlayerMayAttack(MainObject& other) {
    const auto& own = GameScreen::player;
    return own && own->setFightPk(&other);
}
}  // namespace

// Position, target and server point start equal, so a new player stands still and parkOffScreen
// has a valid point from the first frame. The random frameTick keeps players that appear together
// from standing in step.
Other_Player::Other_Player(int16_t playerId, int8_t playerCategory, std::string playerName, int32_t px,
                           int32_t py) {
    hone = kHeight;
    const bool seaMap = LoadMap::mapType == kSeaMap;
    speed = seaMap ? 4 : 7;
    speedSea = seaMap ? 3 : 7;
    w = seaMap ? 100 : 26;
    category = playerCategory;
    name = std::move(playerName);
    id = playerId;
    x = toX = serverX = px;
    y = toY = serverY = py;
    frameTick = CRes::random(static_cast<int32_t>(seqStand.size()));
    action = kStand;
    nameColour = kNameColour;
    setWName();
}

void Other_Player::setImgMonSterforOtherPlayer(int8_t lookType) {
    // A w of zero makes paintImgMonSter measure w and hone from the picture; without it the
    // character's own 26 x 52 would stay in use.
    w = 0;
    // Must be set before the search below, which compares the member and not the parameter.
    type = lookType;
    const auto found = std::find_if(kLooks.begin(), kLooks.end(), [&](const MonsterLook& l) { return l.type == type; });
    const MonsterLook& look = found == kLooks.end() ? kOtherLook : *found;
    nFrame = look.nFrame;
    WalkFrameTables::setFrames(*this, look.table.table(), std::nullopt);
    if (look.groundShadow) shadowKind = 0;
}

// --- the frame ---

void Other_Player::update() {
    // Death ends the update early: a dead player asks for no details, takes no queued attack and
    // is not parked. A dead monster look keeps out of the character animation.
    if (action == kDead) {
        if (!hasMonsterLook()) updateActionPerson();
        MainObject::update();
        return;
    }
    if (onSea != 0) {
        updateActionUpBoat();
        // The jump between land and ship moves the player itself, so ordinary walking is held back
        // until it ends.
        if (action != kJump) move_to_XY_Normal();
    }
    checkRemoveBoat();
    if (LoadMap::mapType == kTrainingMap) updateMapTrain();
    getInfo();
    if (hasMonsterLook()) {
        updateActionMonSter(false);
        updateDirPaint();
        if (action != kFire) updateDy();
    } else {
        updateActionPerson();
    }
    takeNextFire();
    stepFire();
    // A parked player has no movement left to work out, so the rest of the frame is skipped.
    if (parkOffScreen()) return;
    if (onSea == 0 && action != kFire) {
        Move_to_Focus_Person();
        // The tile tested is the one the next step would reach, not the one stood on.
        MainObject::setMove(tileAt(x + vx, y + vy));
    }
    MainObject::update();
}

// Starts the next attack only when none is running. Making the target the present position stops
// the walk, and a move still queued for this player is kept in lastX and lastY for moveToLastPos.
void Other_Player::takeNextFire() {
    if (currentFire || fireList.size() == 0) return;
    currentFire = fireList.elementAt(0);
    vx = vy = 0;
    toX = x;
    toY = y;
    if (const ObjMove* move = GameScreen::getObjMove(id, category)) {
        lastX = move->x;
        lastY = move->y;
    }
    fireList.removeElementAt(0);
}

// A finished attack is released here and the next one is taken a frame later, because takeNextFire
// runs first. Otherwise the attack waits until both distances to the target are below one step: at
// speed 7 a gap of 6 pixels passes, 7 does not.
void Other_Player::stepFire() {
    if (!currentFire) return;
    if (currentFire->finished) {
        currentFire.reset();
        return;
    }
    if (std::abs(x - toX) >= speed || std::abs(y - toY) >= speed) return;
    moveToLastPos();
    currentFire->setMonsterMoveFire();
}

bool Other_Player::parkOffScreen() {
    if (isInScreen() || setIsInScreen(toX, toY, w, hone) || setIsInScreen(serverX, serverY, w, hone)) return false;
    x = toX = serverX;
    y = toY = serverY;
    vx = vy = 0;
    if (action != kDead) action = kStand;
    return true;
}

void Other_Player::getInfo() {
    if (infoReady || tick() % kInfoCheckPeriod != 0) return;
    // The division drops the part second: after 10,999 ms it gives 10 and still waits, so a repeat
    // goes out from 11,000 ms on.
    if ((GameCanvas::clockMs - infoAsked) / 1000 <= kInfoRepeatSeconds) return;
    infoAsked = GameCanvas::clockMs;
    GlobalService::gI().char_info(id);
}

// The attack is queued to play (walk into range, jump to a queued move);
// no list runs its effect, so the hits apply at once. A special skill's
// record is no hit.
void Other_Player::addSkillFire(const std::shared_ptr<MainSkill>& skill, FireResults& targets) {
    MainPlayer::addSkillFire(skill, targets);
    if (skill && skill->kind == MainSkill::kAimed) return;
    Effect_Skill::setHP_New(targets, self(), true);
}

// --- drawing ---

int32_t Other_Player::nameColourNow() const {
    if (isPkTarget(id)) return kPkColour;
    return inParty(name) ? kPartyColour : nameColour;
}

void Other_Player::paint(mGraphics& g) { paintAll(g, false); }

void Other_Player::paintHideAvatar(mGraphics& g) { paintAll(g, true); }

void Other_Player::paintAll(mGraphics& g, bool hideAvatar) {
    // The monster look is tested before death because it has its own way of showing a dead player.
    // The name is drawn in each case, even when no picture is.
    if (!infoReady) return;
    const int32_t colour = nameColourNow();
    if (hasMonsterLook()) {
        paintMonsterLook(g);
    } else if (action == kDead) {
        paintDead(g, hideAvatar);
    } else if (hideAvatar) {
        paintCharNoPart(g, 0);
    } else {
        paintCharAllPart(g, 0);
    }
    paintName(g, colour, 0);
}

void Other_Player::paintMonsterLook(mGraphics& g) {
    // The dead tower is drawn here with the size measured while it was alive; the other looks show
    // no picture once dead.
    if (type == kTowerLook && action == kDead) {
        if (shadowKind >= 0) paintShadowMonster(g, x, shadowDy, shadowKind);
        const auto image = ObjectData::getImageAll(templateId, ObjectData::tableOf(kMonsterImages), kMonsterImages);
        const auto* row = lookRow();
        if (row && loaded(image) && w > 0 && hone > 0) {
            const int32_t frameIndex = (*row)[size_t(frameTick)];
            // Picture sizes are divided by the zoom level to match hone. With hone 40, frame 1
            // needs a picture at least 80 high.
            if (frameIndex >= 0 && (frameIndex + 1) * hone <= image->image->image->height / mGraphics::zoomLevel) {
                g.drawRegion(image->image, 0, frameIndex * hone, w, hone, dir == kRight ? kMirror : 0, float(x),
                             float(y - dy), kBottomCentre);
            }
        }
    }
    // Keeps the living tower's foot exactly at y, as paintImgMonSter subtracts dy.
    if (type == kTowerLook) dy = 0;
    if (action != kDead) paintImgMonSter(g);
}

// Until dieDone the body is drawn at the death point, raised by dieAngle; afterwards the grave
// takes over. The hide-avatar view keeps only the shadow.
void Other_Player::paintDead(mGraphics& g, bool hideAvatar) {
    if (dieDone) return paintGrave(g);
    const auto& shadow = MainObjectImages::shadow;
    if (shadow && shadow->image) g.drawImage(shadow, dieX + 1, dieY, kCentre);
    if (hideAvatar || checPaintByDataEff()) return;
    paintBody(g, dieX, dieY - dieAngle, frame, face, true);
}

void Other_Player::paintGrave(mGraphics& g) {
    if (LoadMap::mapType != kSeaMap) {
        const auto& shadow = MainObjectImages::shadow;
        const int32_t shadowX = x + 2 - (face == kFaceRight ? 4 : 0);
        if (shadow && shadow->image) g.drawImage(shadow, shadowX, y, kCentre);
    }
    const auto& grave = AvMainImages::icondie;
    if (!grave || !grave->image) return;
    const int32_t frames = grave->image->height / mGraphics::zoomLevel / kGraveH;
    // With dySea 0, 42 of the 44 rows are drawn; with dySea -40 only 38, so the grave's lower edge
    // is cut as it sinks.
    const int32_t shownH = kGraveH + dySea / 10 - 2;
    if (frames < 1 || grave->image->width / mGraphics::zoomLevel < kGraveW || shownH <= 0) return;
    const int32_t f = (frameTick / 5) % frames;
    g.drawRegion(grave, 0, f * kGraveH, kGraveW, shownH, 0, float(x - 4), float(y - dy), kBottomLeft);
}

const std::vector<int32_t>* Other_Player::lookRow() {
    if (!spriteFrames || spriteFrames->empty()) return nullptr;
    // A sailing player uses row 0 instead of the walking row.
    const bool sailing = action == kMove && (LoadMap::mapType == kSeaMap || (onSea != 0 && boat));
    int32_t row = sailing ? 0 : action;
    if (row < 0 || row >= int32_t(spriteFrames->size())) row = 0;
    const auto& sequence = (*spriteFrames)[size_t(row)];
    if (sequence.empty()) return nullptr;
    // Wraps the shared frameTick, so callers may index the returned row with it directly.
    if (frameTick < 0 || frameTick >= int32_t(sequence.size())) frameTick = 0;
    return &sequence;
}

void Other_Player::paintImgMonSter(mGraphics& g) {
    const auto* row = lookRow();
    if (!row) return;
    const auto image = ObjectData::getImageAll(templateId, ObjectData::tableOf(kMonsterImages), kMonsterImages);
    // Drawn before the picture is checked, so the shadow already shows while the picture is
    // absent.
    paintShadow(g);
    if (!loaded(image) || nFrame < 1) return;
    const int32_t pictureW = image->image->image->width / mGraphics::zoomLevel;
    const int32_t pictureH = image->image->image->height / mGraphics::zoomLevel;
    if (w <= 0 || hone <= 0) {
        // A picture 250 high with 5 frames gives a hone of 50.
        hone = pictureH / nFrame;
        w = pictureW;
    }
    // Only the ship's owner is replaced by the ship; somebody aboard another's ship goes on to the
    // strip below.
    if ((LoadMap::mapType == kSeaMap || onSea != 0) && boat && boat->id == id) {
        boat->paintFrist(g);
        boat->paintBuom(g, boat->clanIcon);
        boat->paintHang(g);
        boat->paintLastInMap(g);
        return;
    }
    const int32_t frameIndex = (*row)[size_t(frameTick)];
    if (w < 1 || hone < 1 || frameIndex < 0 || (frameIndex + 1) * hone > pictureH) return;
    const int32_t top = y - dy;
    g.drawRegion(image->image, 0, frameIndex * hone, w, hone, face == kFaceRight ? kMirror : 0, float(x), float(top),
                 kBottomCentre);
    paintDecorations(g, top);
}

void Other_Player::paintDecorations(mGraphics& g, int32_t top) {
    const auto& trees = AvMainImages::typecay;
    if (!trees || trees->frameCount < 3) return;
    // Despite its name, top is the foot line the body is drawn up from. With top 200 and hone 60
    // the side pictures stand at 165 and the upper one at 150.
    const float rowY = float(top - hone / 2 - 5);
    if (decoration == 1 || decoration == 3) trees->drawFrame(0, float(x - 20), rowY, 0, kCentre, g);
    if (decoration == 2 || decoration == 3) trees->drawFrame(1, float(x + 20), rowY, 0, kCentre, g);
    if (decoration != 4) return;
    trees->drawFrame(2, float(x - 20), rowY, 0, kCentre, g);
    trees->drawFrame(2, float(x + 20), rowY, 0, kCentre, g);
    trees->drawFrame(2, float(x), float(top - hone / 2 - 20), 0, kCentre, g);
}

void Other_Player::paintShadow(mGraphics& g) {
    const auto& shadow = AvMainImages::shadowsmall;
    if (templateId != kNoShadowImage && shadow && shadow->image) g.drawImage(shadow, x, y - 3, kCentre);
}

// --- interaction ---

void Other_Player::Giaotiep() {
    if (category == kNpc) return GiaotiepNPC();
    if (role < 0 || role >= int8_t(kRoleTalk.size())) return;
    const RoleTalk& talk = kRoleTalk[size_t(role)];
    if (talk.menu) return GiaotiepOtherPlayer();
    if (talk.bubble) addChat(*talk.bubble, 0);
}

void Other_Player::setTouchPoint() {
    // The tap is used up even when no attack is allowed.
    GameCanvas::pointerTap = false;
    if (ownPlayerMayAttack(*this)) GameScreen::player->beginPlayerFirePoint();
}

void Other_Player::setFireObject(int32_t col) {
    const bool village = GameCanvas::loadMap && GameCanvas::loadMap->mapLang();
    if (ownPlayerMayAttack(*this) && !village) {
        GameScreen::player->beginPlayerFire(col);
        return;
    }
    // Reached when attacking is not allowed or the map is a village; only column 2 then talks, the
    // others do nothing.
    if (col == 2) Giaotiep();
}
