// World, movement and combat requests.
#include "effects/skills/Object_Effect_Skill.h"
#include "messages/GlobalService.h"
#include "net/RequestFields.h"
#include "platform/T.h"
#include "ui/GameCanvas.h"
#include "world/MainObject.h"

using namespace request;

namespace {
// Skill id, category, the one-byte target count, then each target's id.
void writeSkillTargets(myWriter& w, int16_t skillId, int8_t category,
                       const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    w.writeShort(skillId);
    w.writeByte(category);
    // The count covers the whole list, so the loop must write one id for each entry and skip none.
    writeByteCount(w, targets.list.size());
    for (const auto& target : targets.list) w.writeShort(entry(target).objId);
}
}  // namespace

void GlobalService::Obj_Move(int16_t x, int16_t y) { build(1, fields(S{x}, S{y})); }

void GlobalService::char_info(int16_t playerId) { build(-5, fields(S{playerId})); }

void GlobalService::monster_info(int16_t monsterId) { build(4, fields(S{monsterId})); }

void GlobalService::NextMap(int16_t mapId) { build(34, fields(S{mapId})); }

void GlobalService::Select_Area(int8_t value, int8_t zone) {
    build(23, fields(B{value}, B{zone}));
    // The dialog opens only once build() has returned; nothing in this method closes it.
    GameCanvas::Start_Waiting_DiaLog(T::pleaseWaitText, true);
}

void GlobalService::Vor_Mask(int8_t action, int8_t value) { build(-72, fields(B{action}, B{value})); }

// The player id is an int here, while char_info and Fight send it as a short.
void GlobalService::Move_To_Player(int32_t playerId) { build(-36, fields(I{playerId})); }

void GlobalService::checkPlayInMap(const mVector<std::shared_ptr<MainObject>>& objects) {
    // The ids follow each other without a count, so their number shows only in the length of the
    // body; an empty selection sends an empty body.
    build(46, [&](myWriter& w) {
        for (const auto& object : objects.list) {
            // Null entries and objects of another category are left out, so three objects of
            // categories 0, 1 and 0 give two shorts.
            if (object && object->category == 0) w.writeShort(object->id);
        }
    });
}

void GlobalService::Get_Xp_Map_Train(int8_t value) { build(9, fields(B{value})); }

void GlobalService::List_Skill_Map_Train(int16_t playerId) { build(22, fields(S{playerId})); }

void GlobalService::Ship(int8_t value) { build(-53, fields(B{value})); }

void GlobalService::ghost(int8_t value) { build(-55, fields(B{value})); }

void GlobalService::Paint_Client(int8_t kind, int8_t index) { build(43, fields(B{kind}, B{index})); }

void GlobalService::Player_Fire(int16_t skillId, int8_t category,
                                const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    // The check has to stand before build(), which sends the message whatever the filler writes.
    if (targets.size() == 0) return;
    build(2, [&](myWriter& w) { writeSkillTargets(w, skillId, category, targets); });
}

// Shares the target layout with Player_Fire under its own command number, but has no early return,
// so an empty list still goes out.
void GlobalService::Buff(int16_t skillId, int8_t category,
                         const mVector<std::shared_ptr<Object_Effect_Skill>>& targets) {
    build(20, [&](myWriter& w) { writeSkillTargets(w, skillId, category, targets); });
}

void GlobalService::Player_Revice(int8_t choice) { build(6, fields(B{choice})); }

void GlobalService::Auto_revice(int8_t value) { build(-71, fields(B{value})); }

void GlobalService::Set_PK(int8_t mode, int8_t flag) { build(14, fields(B{mode}, B{flag})); }

// The idle countdown is reset for every action, not only for one kind of fight request.
void GlobalService::Fight(int8_t action, int16_t playerId, int8_t option) {
    build(-35, fields(B{action}, S{playerId}, B{option}));
    // A challenge counts as player activity, like a key or pointer press.
    GameCanvas::idleCountdown = GameCanvas::kIdleFrames;
}

void GlobalService::PvP(int8_t action) { build(-63, fields(B{action})); }

void GlobalService::Learn_Skill(int8_t action, int16_t skillId) { build(-28, fields(B{action}, S{skillId})); }

// Points are a short in both point requests, but the skill id takes two bytes where
// Add_Point_Attribute sends its attribute as one.
void GlobalService::Add_Point_Skill(int16_t skillId, int16_t points) { build(-17, fields(S{skillId}, S{points})); }

void GlobalService::Add_Point_Attribute(int8_t attribute, int16_t points) {
    build(-16, fields(B{attribute}, S{points}));
}

void GlobalService::One_Point_Max_Level(int8_t value, int16_t id) { build(49, fields(B{value}, S{id})); }
