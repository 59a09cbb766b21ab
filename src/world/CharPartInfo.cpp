/*
 * Keeps character part definitions in a bounded cache and loads the image table sent with them.
 * getPart returns an entry at once, empty if need be, and asks the server; putPart later swaps in
 * a new object, so a caller holding the empty one must look the id up again. Both end in trim,
 * which spares the key just handled.
 */
#include "world/CharPartInfo.h"

#include <limits>
#include <utility>
#include <vector>

#include "messages/GlobalService.h"
#include "messages/MessageLimits.h"
#include "messages/SmallImage.h"
#include "ui/GameCanvas.h"
#include "ui/SaveRms.h"

namespace {
constexpr int32_t kKeepVersion = 1;
}

int64_t CharPartInfo::nowSeconds() { return GameCanvas::clockMs / 1000; }

std::shared_ptr<mPart> CharPartInfo::getPart(int16_t id) {
    const std::string key = std::to_string(id);
    std::shared_ptr<mPart> part = partCache.get(key);
    if (!part) {
        part = std::make_shared<mPart>();
        part->id = id;
        partCache.put(key, part);
        GlobalService::gI().getDataPart(id);
    }
    part->lastUse = nowSeconds();
    // The lookup that creates the entry counts as a miss too, although it has already sent a
    // request.
    if (!part->arrived() && ++part->missCount >= kAskAgainAfter) {
        GlobalService::gI().getDataPart(id);
        part->missCount = 0;
    }
    trim(key);
    return part;
}

void CharPartInfo::putPart(std::shared_ptr<mPart> part) {
    if (!part) return;
    const std::string key = std::to_string(part->id);
    const std::shared_ptr<mPart> replaced = partCache.get(key);
    part->lastUse = replaced && replaced->lastUse != -1 ? replaced->lastUse : nowSeconds();
    partCache.put(key, std::move(part));
    trim(key);
}

void CharPartInfo::checkDelHashCharPart(PartTable& table, int64_t seconds) {
    const int64_t now = nowSeconds();
    // Keys are collected first because removing an entry during the walk could invalidate the
    // iterator.
    std::vector<std::string> stale;
    for (const auto& [key, part] : table) {
        if (!part || (part->lastUse != -1 && now - part->lastUse > seconds)) stale.push_back(key);
    }
    for (const std::string& key : stale) table.remove(key);
}

void CharPartInfo::trim(const std::string& keep) {
    while (partCache.size() > kMaxParts) {
        const std::string* oldest = nullptr;
        int64_t oldestUse = std::numeric_limits<int64_t>::max();
        for (const auto& [key, part] : partCache) {
            // Null and never-used entries rank as -1, so they go before any entry with a time
            // stamp.
            const int64_t use = part ? part->lastUse : -1;
            if (key == keep || use >= oldestUse) continue;
            oldest = &key;
            oldestUse = use;
        }
        if (!oldest) return;
        // The key is copied because oldest points into the entry being removed.
        partCache.remove(std::string(*oldest));
    }
}

void CharPartInfo::LoadDataCharPart(std::optional<DataInputStream> in, int32_t mode) {
    if (!in) {
        GlobalService::gI().get_DATA(kTableKind);
        return;
    }
    myReader& r = in->r;
    const int16_t version = mode >= 0 ? r.readShort() : 0;
    loadImage(r, r.readInt());
    if (mode != kKeepVersion) return;
    SaveRms::verCharPart = version;
    SaveRms::saveVer(version, "VerdataCharPart");
}

void CharPartInfo::loadImage(myReader& r, int32_t length) {
    SmallImage::readImage(MessageLimits::readBlock(r, length));
}
