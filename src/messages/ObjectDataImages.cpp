#include <chrono>
#include <map>

#include "messages/ObjectData.h"

ObjectData::ImageTable& ObjectData::tableOf(int32_t base) {
    static std::map<int32_t, ImageTable> tables;
    return tables[base];
}

void ObjectData::checkDelHash(ImageTable& table, int64_t seconds, bool clearAll) {
    if (clearAll) return table.clear();
    const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    std::erase_if(table, [&](const auto& entry) {
        const auto& image = entry.second;
        return !image || (image->lastUse > 0 && now - image->lastUse > seconds);
    });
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
