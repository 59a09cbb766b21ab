// The world's queues and lists: moves and combat messages from the server,
// objects, ships, and leaving a map.
#include <algorithm>
#include <optional>
#include <vector>

#include "effects/skills/Object_Effect_Skill.h"
#include "maps/LoadMap.h"
#include "net/Message.h"
#include "ui/GameCanvas.h"
#include "world/Boat.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"

namespace {
constexpr int32_t kFarAttacker = 240;

// One combat message, read whole.
struct FireMessage {
    // The attacker is known only by id and category here. readyAttacker looks the object up later,
    // so a message can be held before its attacker exists.
    int16_t attackerId = 0;
    int8_t attackerCategory = 0;
    // Hp and mp are absolute values that overwrite the attacker's own, not changes to add.
    int32_t attackerHp = 0;
    int32_t attackerMp = 0;
    int16_t skillId = 0;
    mVector<std::shared_ptr<Object_Effect_Skill>> targets;
};

// Reads one target; none when its counts do not fit in what is left.
std::shared_ptr<Object_Effect_Skill> readTarget(myReader& r, bool withExtra) {
    const int16_t id = r.readShort();
    auto target = std::make_shared<Object_Effect_Skill>(id, r.readSByte());
    target->damage = r.readInt();
    if (withExtra) target->valueExtra = r.readInt();
    target->hpNew = r.readInt();
    const int32_t triples = r.readSByte();
    // A triple is three shorts, so 6 bytes: a count of 5 needs 30 bytes left. Checking first means
    // a bad count is refused before anything is pushed.
    if (triples < 0 || triples * 6 > r.available()) return nullptr;
    for (int32_t i = 0; i < triples; ++i) {
        target->effectCode.push_back(r.readShort());
        target->effectValue.push_back(r.readShort());
        target->effectTime.push_back(r.readShort());
    }
    return target;
}

// The message from its start; none when it is malformed (a negative count,
// counts beyond the bytes left, or too short), so that it changes nothing.
std::optional<FireMessage> readFireMessage(Message& message) {
    if (!message.reader) return std::nullopt;
    myReader& r = *message.reader;
    // A waiting head is parsed again on each call, so reading must restart at the first byte.
    r.position = 0;
    const bool withExtra = !message.oldFireLayout;
    // The smallest size of one target: id 2, category 1, damage 4, new hp 4 and triple count 1
    // make 12, and the extra value adds 4.
    const int32_t targetBytes = withExtra ? 16 : 12;
    try {
        FireMessage fire;
        fire.attackerId = r.readShort();
        fire.attackerCategory = r.readSByte();
        fire.attackerHp = r.readInt();
        fire.attackerMp = r.readInt();
        fire.skillId = r.readShort();
        const int32_t n = r.readSByte();
        // This is only a lower bound, since triples come on top: 3 targets in the longer layout
        // need at least 48 bytes. readTarget checks the triples itself.
        if (n < 0 || n * targetBytes > r.available()) return std::nullopt;
        for (int32_t i = 0; i < n; ++i) {
            auto target = readTarget(r, withExtra);
            if (!target) return std::nullopt;
            fire.targets.addElement(std::move(target));
        }
        return fire;
    } catch (const ReaderEofError&) {
        // Everything read so far sits in the local fire, so giving up here leaves the world
        // untouched.
        return std::nullopt;
    }
}

// The head that is waiting for its attacker, and for how many frames.
const Message* waitingHead = nullptr;
// Counts calls for the same head, not time. It means something only together with waitingHead, so
// both are reset together.
int32_t headWaitFrames = 0;

// The attacker is not in the world yet, or in low-effect mode too far away.
std::shared_ptr<MainObject> readyAttacker(const FireMessage& fire) {
    auto attacker = MainObject::get_Object(fire.attackerId, fire.attackerCategory);
    // The distance test applies in low-effect mode only, and the player's own attacks pass at any
    // distance. Null from the lookup is returned as it is.
    if (!attacker || !GameCanvas::lowEffect || attacker == GameScreen::player) return attacker;
    const auto& player = GameScreen::player;
    const bool far = player && MainObject::getDistance(attacker->x, attacker->y, player->x, player->y) >= kFarAttacker;
    return far ? nullptr : attacker;
}

// The pointer must be forgotten along with the message. It is compared by address only, and a
// later message allocated at the same address would otherwise inherit the old count.
void dropHead() {
    GameScreen::vecFire.removeElementAt(0);
    waitingHead = nullptr;
    headWaitFrames = 0;
}

// True when the head waited long enough to be dropped.
bool waitedTooLong(const Message* head) {
    if (head != waitingHead) {
        waitingHead = head;
        headWaitFrames = 0;
    }
    // The first call for a new head already counts as 1, so the head is given up on call number
    // kFireHeadWait.
    return ++headWaitFrames >= GameScreen::kFireHeadWait;
}
}  // namespace

// Handles messages strictly in arrival order until the queue is empty or its head has to wait;
// those behind a waiting head wait too. Each pass of the loop either drops the head or returns,
// which is what makes it end.
void GameScreen::readVecFire() {
    if (!LoadMap::mapDataReady) return;
    while (vecFire.size() > 0) {
        // The copied pointer keeps the message alive after dropHead takes it off the queue.
        const std::shared_ptr<Message> head = vecFire.elementAt(0);
        std::optional<FireMessage> fire = head ? readFireMessage(*head) : std::nullopt;
        if (!fire) {
            dropHead();
            continue;
        }
        const std::shared_ptr<MainObject> attacker = readyAttacker(*fire);
        if (!attacker) {
            if (!waitedTooLong(head.get())) return;
            dropHead();
            continue;
        }
        // The pose restarts only if the countdown had run out. A further attack before that just
        // sets the countdown back to 150.
        if (attacker->fightCountdown <= 0) attacker->fightPose = 20;
        attacker->fightCountdown = 150;
        attacker->hp = fire->attackerHp;
        attacker->mp = fire->attackerMp;
        // The parsed data is already in fire, so the message can go before the skill starts. A
        // message without targets has still updated hp and mp.
        dropHead();
        if (fire->targets.size() == 0) continue;
        auto skill = std::make_shared<MainSkill>(fire->skillId, int16_t{-1});
        skill->targets = std::move(fire->targets);
        // The targets were moved into the skill, so they must be passed from there; fire no longer
        // holds them.
        attacker->addSkillFire(skill, skill->targets);
    }
}

// A full queue refuses the new move, whereas addFire makes room by discarding an older message.
void GameScreen::addMove(const ObjMove& move) {
    if (!LoadMap::mapDataReady || vecMove.size() > kMaxMoves) return;
    vecMove.addElement(move);
}

void GameScreen::addFire(std::shared_ptr<Message> message) {
    if (!LoadMap::mapDataReady || !message) return;
    // Index 1 is removed, not 0, because the head may be partway through its wait in readVecFire.
    // One out and one in keeps the queue from growing.
    if (GameCanvas::lowEffect && vecFire.size() > kMaxFiresLowEffect) vecFire.removeElementAt(1);
    while (vecFire.size() >= kMaxFires) vecFire.removeElementAt(1);
    vecFire.addElement(std::move(message));
}

// False means the object was not taken, being null or finding the list full.
bool GameScreen::addObject(std::shared_ptr<MainObject> object) {
    if (!object || vecObject.size() >= kMaxObjects) return false;
    vecObject.addElement(std::move(object));
    return true;
}

// Moves are marked, not erased, so the positions of the others do not shift. getObjMove passes
// over marked ones, but they count towards the limit in addMove while they remain listed.
void GameScreen::checkObjRemoveInVecMove(int16_t id, int8_t category) {
    for (ObjMove& move : vecMove.list) {
        if (move.id == id && move.category == category) move.isVoid = true;
    }
}

// Gives the earliest valid move. The pointer leads into the list itself, so use it before vecMove
// is changed.
ObjMove* GameScreen::getObjMove(int16_t id, int8_t category) {
    for (ObjMove& move : vecMove.list) {
        if (!move.isVoid && move.id == id && move.category == category) return &move;
    }
    return nullptr;
}

// Category is ignored: if two objects share an id, the one earlier in the list is returned.
std::shared_ptr<MainObject> GameScreen::findObjByID(int16_t id) {
    for (const auto& object : vecObject.list) {
        if (object && object->id == id) return object;
    }
    return nullptr;
}

void GameScreen::addBoatVec_And_mItem(const std::shared_ptr<Boat>& boat, bool /*flag*/) {
    if (!boat) return;
    while (vecBoat.size() >= kMaxBoats) removeBoatVec_And_mItem(vecBoat.elementAt(0));
    vecBoat.addElement(boat);
    // The object layer is what paintMerged draws from, so this second entry puts the boat in depth
    // order with the objects.
    LoadMap::itemLayers[LoadMap::kObjectLayer].addElement(boat);
}

void GameScreen::removeBoatVec_And_mItem(const std::shared_ptr<Boat>& boat) {
    vecBoat.removeElement(boat);
    LoadMap::itemLayers[LoadMap::kObjectLayer].removeElement(boat);
}

void GameScreen::RemoveLoadMap() {
    for (const auto& object : vecObject.list) {
        if (!object || object == player) continue;
        // The player's own pets stay with the player across maps. Without a player, no pet is
        // spared.
        const bool ownPet = player && object->category == MainObject::kPet && object->ownerId == player->id;
        if (!ownPet) object->removed = true;
    }
    while (vecBoat.size() > 0) removeBoatVec_And_mItem(vecBoat.elementAt(0));
    vecFire.removeAllElements();
    // The queue is now empty, so the wait state goes too and the next map's first message starts
    // its own count.
    waitingHead = nullptr;
    headWaitFrames = 0;
    vecEffect.removeAllElements();
    // Whatever list holds the effect that began it, the new map is drawn.
    isPaintNormal();
    resetRecAlpha();
    pvpMatch = false;
}

// Erases at once instead of setting removed, so it must not be called while vecObject is being
// walked.
void GameScreen::RemoveAllNPC() {
    auto& objects = vecObject.list;
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [](const auto& object) { return object && object->category == MainObject::kNpc; }),
                  objects.end());
}

// A zero width is what stops paintNormal from drawing the rectangle; darkMap is cleared separately
// because it tints the whole map whatever the rectangle.
void GameScreen::resetRecAlpha() {
    recAlphaX = recAlphaY = recAlphaW = recAlphaH = 0;
    recAlphaColour = 0;
    darkMap = false;
}
