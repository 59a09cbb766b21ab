#include <chrono>
#include <map>

#include "messages/ObjectData.h"

ObjectData::ImageTable& ObjectData::tableOf(int32_t base) {
    static std::map<int32_t, ImageTable> tables;
    return tables[base];
}

std::shared_ptr<MainImage> ObjectData::getImageAll(int32_t id, ImageTable& table, int32_t /*base*/) {
    if (id == -1) return nullptr;
    std::shared_ptr<MainImage>& entry = table[std::to_string(id)];
    if (!entry) entry = std::make_shared<MainImage>();
    entry->lastUse = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    return entry;
}
