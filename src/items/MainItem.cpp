#include "items/MainItem.h"

std::shared_ptr<MainItem> MainItem::getItemVec(int8_t kind, int16_t id,
                                               const mVector<std::shared_ptr<MainItem>>& list) {
    for (const auto& item : list.list) {
        if (item && item->typeObject == kind && item->itemId == id) return item;
    }
    return nullptr;
}

std::string MainItem::strGetPercent(int32_t value, int8_t format) {
    switch (format) {
    case 0:
        return std::to_string(value);
    case 1:
        return std::to_string(value / 10) + "," + std::to_string(value % 10) + "%";
    case 2:
        return std::to_string(value / 100) + "," + std::to_string(value % 100) + "%";
    case 10:
        return std::to_string(value / 10) + "," + std::to_string(value % 10) + "s";
    default:
        return "";
    }
}
