#include "effects/EffectAuto.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "effects/LookMessage.h"
#include "effects/MainEffectAuto.h"
#include "effects/SourceRect.h"
#include "maps/LoadMap.h"
#include "messages/GlobalService.h"
#include "net/myReader.h"
#include "platform/CRes.h"
#include "platform/ParseInt.h"
#include "platform/Rms.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"

namespace {
constexpr size_t kLineFields = 8;
// Tiles and offsets beyond this many pixels are no place on a map; they are
// refused so that the drawing sums stay far from overflowing.
constexpr int32_t kFarthestPlace = 1 << 20;

std::string recordName(int16_t id) { return "SUB_dataeffauto" + std::to_string(id); }

std::optional<int16_t> shortField(const std::string& text) {
    const auto value = parseInt32(text);
    if (!value || *value < INT16_MIN || *value > INT16_MAX) return std::nullopt;
    return int16_t(*value);
}

std::optional<int32_t> placeField(const std::string& text) {
    const auto value = parseInt32(text);
    if (!value || std::abs(int64_t(*value)) > kFarthestPlace) return std::nullopt;
    return value;
}
}  // namespace

std::shared_ptr<EffectAuto> EffectAuto::fromLine(const std::string& line) {
    const std::vector<std::string> fields = mFont::split(line, ";");
    if (fields.size() < kLineFields) return nullptr;
    const auto itemId = shortField(fields[0]);
    const auto templateId = shortField(fields[1]);
    const auto column = placeField(fields[2]);
    const auto row = placeField(fields[3]);
    const auto offsetX = placeField(fields[4]);
    const auto offsetY = placeField(fields[5]);
    const auto spareA = parseInt32(fields[6]);
    const auto spareB = parseInt32(fields[7]);
    if (!itemId || !templateId || !column || !row || !offsetX || !offsetY || !spareA || !spareB) return nullptr;
    auto decoration = std::make_shared<EffectAuto>();
    // Drawn at its own y among the objects, and never sized by a picture.
    decoration->setAnimated(1);
    decoration->id = *itemId;
    decoration->templateId = *templateId;
    decoration->x = *column * LoadMap::kTileSize;
    decoration->y = *row * LoadMap::kTileSize;
    decoration->depthY = decoration->y;
    decoration->dx = *offsetX;
    decoration->dy = *offsetY;
    decoration->spareA = *spareA;
    decoration->spareB = *spareB;
    decoration->w = decoration->hone = kSize;
    decoration->setDataEff();
    return decoration;
}

void EffectAuto::setDataEff() { templateEff = loadTemEff(templateId); }

void EffectAuto::paint(mGraphics& g) {
    // Made while the server was asked: the answer shows as soon as it is in.
    if (!templateEff || templateEff->placeholder) {
        templateEff = MainEffectAuto::templateCache.get(std::to_string(templateId));
    }
    if (!templateEff || !templateEff->imgEffAuto) return;
    // The first step of the sequence: a decoration shows one still frame.
    const MainFrameEff* frame = templateEff->frameAt(0);
    if (!frame) return;
    for (const MainFrameEff::Part& part : frame->arrPart) {
        const auto piece = templateEff->hashPartImage.table.find(std::to_string(part.idImage));
        if (piece == templateEff->hashPartImage.table.end()) continue;
        const MainPartImage& r = piece->second;
        SourceRect::draw(g, templateEff->imgEffAuto, r.x, r.y, r.w, r.h, 0, x + dx + part.dx, y + dy + part.dy);
    }
}

std::shared_ptr<MainEffectAuto> EffectAuto::loadTemEff(int16_t id) {
    if (auto cached = MainEffectAuto::templateCache.get(std::to_string(id))) return cached;
    auto effect = checkLoadRMS(id);
    MainEffectAuto::store(id, effect);
    return effect;
}

std::shared_ptr<MainEffectAuto> EffectAuto::checkLoadRMS(int16_t id) {
    if (const auto record = Rms::loadRMS(recordName(id))) {
        const auto message = LookMessage::read(*record);
        if (message && message->id == id) {
            if (auto stored = readData(*record, 0)) return stored;
        }
        // A damaged record would never mend: it goes, and the server is asked.
        Rms::deleteRecord(recordName(id));
    }
    GlobalService::gI().getDataEffAuto(id);
    return std::make_shared<MainEffectAuto>();
}

std::shared_ptr<MainEffectAuto> EffectAuto::readData(const std::vector<int8_t>& bytes, int32_t flags) {
    const bool fromServer = flags & kFromServer;
    auto message = LookMessage::read(bytes);
    if (!message) return nullptr;
    const auto cached = MainEffectAuto::templateCache.get(std::to_string(message->id));
    // The server answers what was asked; it cannot add templates.
    if (fromServer && !cached) return nullptr;
    myReader block(std::move(message->data));
    auto effect = MainEffectAuto::parse(block, message->picture);
    if (!effect) return nullptr;
    MainEffectAuto::store(message->id, effect);
    if (fromServer && cached->placeholder && bytes.size() <= kLargestRecord) saveDataEffAuto(bytes, message->id);
    return effect;
}

void EffectAuto::saveDataEffAuto(const std::vector<int8_t>& bytes, int16_t id) { CRes::saveRMS(recordName(id), bytes); }
