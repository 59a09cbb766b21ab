// The own player's hot keys: filling the rows and pressing a key.
#include "hud/Hotkey.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"
#include "world/GameScreen.h"
#include "world/MainSkill.h"
#include "world/Player.h"

namespace {
constexpr int8_t kSupportSkill = 2;
}  // namespace

// Can be called repeatedly: slots that exist are kept and only gaps are filled, so afterwards no
// slot in the grid is null.
void Player::makeHotKeys() {
    hotKeys.resize(size_t(kHotKeyRows));
    for (auto& row : hotKeys) {
        row.resize(size_t(kHotKeyColumns));
        for (auto& key : row) {
            if (!key) key = std::make_shared<Hotkey>();
        }
    }
}

// Reads the row selected by hotKeyRow and gives null for a row or column outside the grid. The
// grid keeps ownership of the slot.
Hotkey* Player::hotKeyAt(int32_t col) {
    if (hotKeyRow < 0 || hotKeyRow >= int32_t(hotKeys.size())) return nullptr;
    auto& row = hotKeys[size_t(hotKeyRow)];
    if (col < 0 || col >= int32_t(row.size())) return nullptr;
    return row[size_t(col)].get();
}

// A skill wins if both are given. With neither, the slot is unchanged but the grid is still saved.
void Player::setHotKey(int32_t col, std::shared_ptr<MainSkill> skill, std::shared_ptr<MainItem> item) {
    makeHotKeys();
    Hotkey* slot = hotKeyAt(col);
    if (!slot) return;
    if (skill) {
        // Read before the move, which leaves skill null.
        const int16_t icon = skill->iconId;
        slot->setSkill(std::move(skill), icon);
    } else if (item) {
        slot->item = std::move(item);
        slot->skill.reset();
    }
    if (LoadMap::mapType != LoadMap::kSeaMap) SaveRms::saveHotKey(hotKeys);
}

// Rebuilds the row from scratch with the first support skills of level 0 or more, in list order.
// Columns left over hold new, empty slots.
void Player::setHotKeyBuff() {
    if (!MotherCanvas::touchMode) return;
    hotKeyBuff.resize(size_t(kHotKeyColumns));
    for (auto& slot : hotKeyBuff) slot = std::make_shared<Hotkey>();
    size_t next = 0;
    for (const auto& skill : vecSkill.list) {
        if (next >= hotKeyBuff.size()) break;
        if (!skill || skill->level < 0 || skill->skillType != kSupportSkill) continue;
        // The slot gets a record of its own, so delayKey has to be carried over by hand.
        auto record = std::make_shared<MainSkill>(skill->itemId, skill->effectType);
        record->delayKey = skill->delayKey;
        hotKeyBuff[next++]->setSkill(std::move(record), skill->iconId);
    }
}

// Target kinds 1 and 2 need no focus. Kind 3 must pass setFightPk, which also refuses when there
// is no focus.
bool Player::setSkillBuff(int32_t /*col*/, const Hotkey* slot) const {
    if (!slot || !slot->skill) return false;
    const auto skill = Skill_Info::getSkillFromID(slot->skill->skillId);
    if (!skill || skill->skillType != kSupportSkill) return false;
    if (skill->targetKind == 1 || skill->targetKind == 2) return true;
    if (skill->targetKind == 3) return setFightPk(GameScreen::focusObject.get());
    return false;
}

// A ghost's press is recorded and sent without looking at action or hp. Otherwise the slot decides
// in order: item, buff skill, then the focus, which receives the column.
void Player::setActionHotKey(int32_t col) {
    GameCanvas::clearAll();
    if (isGhost) {
        ghostKeys.push_back(col);
        while (int32_t(ghostKeys.size()) > kGhostKeysKept) ghostKeys.erase(ghostKeys.begin());
        GlobalService::gI().ghost(int8_t(col));
        return;
    }
    if (action == kFire || action == kDead || hp <= 0) return;
    Hotkey* slot = hotKeyAt(col);
    if (!slot) return;
    if (slot->item) return slot->item->Use_Item();
    // A buff key ends here even when the buff is refused, so it never turns into an attack on the
    // focus.
    if (slot->skill && slot->skill->isBuff) {
        if (!onVillageMap() && setSkillBuff(col, slot)) beginPlayerFire(Skill_Info::getSkillFromID(slot->skill->skillId));
        return;
    }
    if (GameScreen::focusObject) GameScreen::focusObject->setFireObject(col);
}

// Looks in hotKeyBuff directly, so hotKeyRow has no influence here. The size check also covers a
// row that hasn't been filled.
void Player::setActionHotKeyBuff(int32_t col) {
    GameCanvas::clearAll();
    if (action == kFire || action == kDead || hp <= 0 || onVillageMap()) return;
    if (col < 0 || col >= int32_t(hotKeyBuff.size())) return;
    const Hotkey* slot = hotKeyBuff[size_t(col)].get();
    if (!slot || !slot->skill) return;
    if (setSkillBuff(col, slot)) beginPlayerFire(Skill_Info::getSkillFromID(slot->skill->skillId));
}
