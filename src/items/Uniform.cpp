/*
 * Captures the worn equipment as presets, asks for a preset's pieces to be worn again, and keeps
 * the marks on items in step with the presets. Everything works on the shared list
 * Player::vecUniform, which owns the presets. Storing finds or appends the entry, fills it from
 * the worn slots, refreshes the marks and then saves. The marks are derived from the list, so a
 * change to the presets has to be followed by checkIndexItem.
 */
#include "items/Uniform.h"

#include <algorithm>
#include <memory>

#include "hud/Interface_Game.h"
#include "items/MainItem.h"
#include "items/TabEquip.h"
#include "messages/GlobalService.h"
#include "platform/T.h"
#include "ui/SaveRms.h"
#include "world/GameScreen.h"
#include "world/Player.h"

namespace {
// The mark an item of that id gets from the presets.
uint8_t markOf(int16_t id) {
    // The first preset holding the id gives its index, a further one turns the mark into
    // kBothMark: an id in presets 0 and 1 goes 255, 0, 2. An id found twice within one preset
    // counts once.
    uint8_t mark = Uniform::kNoMark;
    for (const auto& preset : Player::vecUniform.list) {
        if (!preset || std::find(preset->itemIds.begin(), preset->itemIds.end(), id) == preset->itemIds.end()) continue;
        mark = mark == Uniform::kNoMark ? uint8_t(preset->index) : Uniform::kBothMark;
    }
    return mark;
}

void mark(MainItem& item, bool clear) {
    // Reset first, so an item that has left every preset loses its old mark and anything but
    // equipment ends without one.
    item.markFrame = Uniform::kNoMark;
    if (!clear && item.typeObject == MainItem::kEquipment) item.markFrame = markOf(item.itemId);
}
}  // namespace

std::string Uniform::name() const {
    if (index < 0 || size_t(index) >= T::uniformNames.size()) return "";
    return T::uniformNames[size_t(index)];
}

void Uniform::setUniform(int8_t n) {
    index = n;
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto worn = TabEquip::wornAt(slot);
        itemIds[size_t(slot)] = worn ? worn->itemId : int16_t(-1);
    }
    // Clears the whole list before setting the flag below, since this preset may itself be in the
    // list.
    for (const auto& preset : Player::vecUniform.list)
        if (preset) preset->applied = false;
    applied = true;
    Interface_Game::addInfoPlayerNormal(name() + T::presetSetSuffix, nullptr);
}

void Uniform::getUniform() {
    for (const int16_t id : itemIds) {
        if (id < 0) continue;
        // The search covers the bag alone, so a piece that is not there is skipped without a
        // message.
        const auto piece = MainItem::getItemVec(MainItem::kEquipment, id, Player::vecInventory);
        if (piece) GlobalService::gI().Use_Item(piece->itemId, MainItem::kEquipment);
    }
    applied = true;
    Interface_Game::addInfoPlayerNormal(name() + T::presetWornSuffix, nullptr);
}

void Uniform::checkIndexItem(bool clear) {
    // With no presets a refresh is skipped, but a clear must still run: clearAll has emptied the
    // list before it calls this.
    if (Player::vecUniform.size() == 0 && !clear) return;
    for (const auto& item : Player::vecInventory.list)
        if (item) mark(*item, clear);
    for (int slot = 0; slot < kSlots; ++slot)
        if (const auto worn = TabEquip::wornAt(slot)) mark(*worn, clear);
}

// The pointer is borrowed from the list and is valid only while the preset stays in it.
Uniform* Uniform::find(int8_t n) {
    for (const auto& preset : Player::vecUniform.list)
        if (preset && preset->index == n) return preset.get();
    return nullptr;
}

void Uniform::store(int8_t n) {
    Uniform* preset = find(n);
    if (!preset) {
        Player::vecUniform.addElement(std::make_shared<Uniform>());
        preset = Player::vecUniform.list.back().get();
    }
    preset->setUniform(n);
    // Runs after setUniform because the marks are worked out from the ids just stored.
    checkIndexItem(false);
    SaveRms::SaveUniform(Player::vecUniform);
}

void Uniform::clearAll() {
    Player::vecUniform.removeAllElements();
    SaveRms::SaveUniform(Player::vecUniform);
    checkIndexItem(true);
}
