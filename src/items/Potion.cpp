#include "items/Potion.h"

#include "messages/ObjectData.h"

std::shared_ptr<MainImage> Potion::getIconClan(int16_t iconId) {
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kCrewIcons), kCrewIcons);
}

std::shared_ptr<MainImage> Potion::getIconClanBig(int16_t iconId) {
    return ObjectData::getImageAll(iconId, ObjectData::tableOf(kLargeCrewIcons), kLargeCrewIcons);
}
