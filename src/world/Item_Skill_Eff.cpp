/*
 * Shows an active buff as a centred icon: the constructor derives the cooldown key from the buff
 * id, and painting looks the picture up each time, drawing nothing while there is none.
 */
#include "world/Item_Skill_Eff.h"

#include "messages/ObjectData.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"

Item_Skill_Eff::Item_Skill_Eff(int16_t buffId, int16_t icon) : MainItem(kBuffKind, icon, buffId) {
    // Buff 5 gets key 1005.
    cooldownId = int16_t(buffId + kBuffKeyBase);
}

std::shared_ptr<MainImage> Item_Skill_Eff::getImage() const {
    if (iconId < 0) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kIconCategory), kIconCategory);
}

void Item_Skill_Eff::paintHotkey(mGraphics& g, int32_t x, int32_t y, int32_t /*size*/, int32_t /*offset*/) {
    const std::shared_ptr<MainImage> icon = getImage();
    if (!icon || !icon->image) return;
    g.drawImage(icon->image, x, y, mGraphics::HCENTER | mGraphics::VCENTER);
}
