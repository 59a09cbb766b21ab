// The server-picture cache: one table per image category, filled on the
// first lookup from a packaged file, a stored record or the server, and
// purged of pictures nobody has drawn for a while.
#include <array>
#include <map>

#include "messages/GlobalService.h"
#include "messages/ObjectData.h"
#include "platform/Rms.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"
#include "ui/GameMidlet.h"

namespace {
// Device types: 0 keeps no records; 4 reads every category from packaged
// files first, keeps no records and keeps its pictures between purges.
constexpr int8_t kNoStoreDevice = 0;
constexpr int8_t kPackagedDevice = 4;

constexpr int32_t kSkillBase = 4000;
constexpr int32_t kBoatBase = 8000;
// Skill and boat ids from here on name the second folder of the category.
constexpr int32_t kSecondFolderId = 500;

struct Category {
    int32_t base;
    const char* folder;
};

constexpr std::array<Category, 18> kCategories{{
    {0, "/server/item_map/"},
    {1000, "/server/monster/"},
    {2000, "/server/potion/"},
    {3000, "/server/items/"},
    {kSkillBase, "/server/skill/"},
    {4500, "/server/skill_small/"},
    {5000, "/server/npc/"},
    {6000, "/server/questitem/"},
    {6500, "/server/material/"},
    {7000, "/server/Clan/"},
    {kBoatBase, ""},
    {9000, "/server/dialog/"},
    {ObjectData::kCharPartBase, "/server/char_part/Small"},
    {20000, "/server/itemFashion/"},
    {22000, "/server/ClanBig/"},
    {ObjectData::kSharedBase, "/server/hinhtonghop/"},
    {ObjectData::kEffectBase, "/eff/"},
    {25000, "/efflow/"},
}};

std::map<int32_t, ObjectData::ImageTable> makeTables() {
    std::map<int32_t, ObjectData::ImageTable> tables;
    for (const Category& category : kCategories) tables[category.base].name = category.folder;
    return tables;
}

bool packagedFirst(int32_t base) {
    const int8_t device = GameMidlet::deviceType;
    return device == kPackagedDevice || (device != kNoStoreDevice && base == ObjectData::kEffectBase);
}

// The folder + id of a picture: folder `first` below id 500, else `second`
// with id - 500.
std::string splitFolder(int32_t id, const char* first, const char* second) {
    if (id < kSecondFolderId) return first + std::to_string(id);
    return second + std::to_string(id - kSecondFolderId);
}

std::string packagedPath(int32_t id, int32_t base, const ObjectData::ImageTable& table) {
    switch (base) {
        case kSkillBase:
            return splitFolder(id, "/server/skill/", "/server/skill_small/");
        case kBoatBase:
            return splitFolder(id, "/server/boat_part/", "/server/boat/");
        case ObjectData::kEffectBase:
            return "/eff/g" + std::to_string(id);
        default:
            return table.name.empty() ? "" : table.name + std::to_string(id);
    }
}
}  // namespace

ObjectData::ImageTable& ObjectData::tableOf(int32_t base) {
    static std::map<int32_t, ImageTable> tables = makeTables();
    return tables[base];
}

bool ObjectData::hasPicture(const std::shared_ptr<mImage>& picture) {
    return picture && picture->image && picture->image->texture && picture->image->texture->bitmap;
}

std::shared_ptr<mImage> ObjectData::decodePicture(const std::vector<int8_t>& bytes) {
    std::shared_ptr<mImage> picture = mImage::createImage(bytes);
    return hasPicture(picture) ? picture : nullptr;
}

int64_t ObjectData::nowSeconds() { return GameCanvas::clockMs / 1000; }

bool ObjectData::setIdOK(int32_t /*id*/) {
    const int8_t device = GameMidlet::deviceType;
    return device != kNoStoreDevice && device != kPackagedDevice;
}

bool ObjectData::keepsPictures() { return GameMidlet::deviceType == kPackagedDevice; }

std::shared_ptr<MainImage> ObjectData::getImageAll(int32_t id, ImageTable& table, int32_t base) {
    return getImageAll(id, std::to_string(id), table, base);
}

std::shared_ptr<MainImage> ObjectData::getImageAll(int32_t id, const std::string& key, ImageTable& table,
                                                   int32_t base) {
    if (id == -1) return nullptr;
    std::shared_ptr<MainImage>& entry = table[key];
    // The fill asks the server itself whenever it finds nothing for an id
    // that is not negative; that lookup is not a miss.
    bool justAsked = false;
    if (!entry) {
        entry = std::make_shared<MainImage>(getFromRms(id, base, table));
        justAsked = !entry->image && id >= 0;
    }
    entry->lastUse = nowSeconds();
    if (hasPicture(entry->image) || justAsked) return entry;
    if (++entry->missCount >= kMissesBeforeAsking) {
        entry->missCount = 0;
        GlobalService::gI().load_image(static_cast<int16_t>(id), static_cast<int16_t>(base));
    }
    return entry;
}

std::shared_ptr<MainImage> ObjectData::getImageOther(int32_t id, int32_t offset) {
    return getImageAll(id + offset, tableOf(kSharedBase), kSharedBase);
}

std::shared_ptr<mImage> ObjectData::getFromRms(int32_t id, int32_t base, const ImageTable& table) {
    if (packagedFirst(base)) {
        if (std::shared_ptr<mImage> packaged = getImageServerIOS(id, base, table)) return packaged;
    }
    if (base == kCharPartBase && id >= kUpperPartKey) {
        id -= kUpperPartKey;
        base = kUpperPartBase;
    }
    if (id < 0) return nullptr;
    if (setIdOK(id)) {
        // A record that no longer decodes is fetched again like a missing one.
        if (std::optional<Rms::Bytes> record = Rms::loadRMS("SUB_image" + std::to_string(base + id))) {
            if (std::shared_ptr<mImage> picture = decodePicture(*record)) return picture;
        }
    }
    GlobalService::gI().load_image(static_cast<int16_t>(id), static_cast<int16_t>(base));
    return nullptr;
}

std::shared_ptr<mImage> ObjectData::getImageServerIOS(int32_t id, int32_t base, const ImageTable& table) {
    const std::string path = packagedPath(id, base, table);
    if (path.empty()) return nullptr;
    std::shared_ptr<mImage> picture = mImage::createImageIfPresent(path + ".png");
    return hasPicture(picture) ? picture : nullptr;
}

void ObjectData::checkDelHash(ImageTable& table, int64_t seconds, bool clearAll) {
    if (keepsPictures() && !clearAll) return;
    if (clearAll) return table.clear();
    const int64_t now = nowSeconds();
    std::erase_if(table, [&](const auto& entry) { return isStale(entry.second, now, seconds); });
}
