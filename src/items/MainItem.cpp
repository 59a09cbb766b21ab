#include "items/MainItem.h"

std::shared_ptr<MainItem> MainItem::getItemVec(int8_t kind, int16_t id,
                                               const mVector<std::shared_ptr<MainItem>>& list) {
    for (const auto& item : list.list) {
        if (item && item->typeObject == kind && item->itemId == id) return item;
    }
    return nullptr;
}
