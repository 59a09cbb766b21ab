#include "world/Skill_Info.h"

#include "items/MainInfoItem.h"
#include "messages/ObjectData.h"

std::shared_ptr<MainImage> Skill_Info::getImage(int32_t iconId) {
    if (iconId == -1) return nullptr;
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kIconCategory), kIconCategory);
}
