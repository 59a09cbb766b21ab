/*
 * Indexes the shared attribute table with the line's option id; the negative check must come
 * before the unsigned cast.
 */
#include "ui/infoShow.h"

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "messages/ObjectData.h"

std::string infoShow::getInfoFormID() const {
    const auto& table = ObjectData::attributeNames;
    if (optionId < 0 || size_t(optionId) >= table.size()) return text;
    const MainInfoItem& option = table[size_t(optionId)];
    return option.name + " " + MainItem::strGetPercent(value, option.format);
}
