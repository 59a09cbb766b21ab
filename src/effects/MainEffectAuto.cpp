#include "effects/MainEffectAuto.h"

#include <algorithm>

#include "messages/ObjectData.h"
#include "net/myReader.h"
#include "platform/Image.h"
#include "platform/mImage.h"

std::shared_ptr<MainEffectAuto> MainEffectAuto::parse(myReader& data, const std::vector<int8_t>& picture) {
    auto effect = std::make_shared<MainEffectAuto>();
    effect->placeholder = false;
    if (!effect->setEffAuto(data)) return nullptr;
    auto image = ObjectData::decodePicture(picture);
    // Pieces reach at most 254 pixels into the picture (byte corners and
    // sizes); a larger one would only hold memory for the process's life.
    const bool usable = image && image->image->width <= kLargestPicture &&
                        image->image->height <= kLargestPicture;
    if (usable) effect->imgEffAuto = std::move(image);
    return effect;
}

bool MainEffectAuto::setEffAuto(myReader& r) {
    try {
        const int32_t pieces = r.readSByte();
        for (int32_t i = 0; i < pieces; ++i) {
            MainPartImage piece;
            piece.idImage = r.readSByte();
            piece.x = r.readSByte();
            piece.y = r.readSByte();
            piece.w = r.readSByte();
            piece.h = r.readSByte();
            hashPartImage.put(std::to_string(piece.idImage), piece);
        }
        const int32_t frames = r.readShort();
        if (frames < 0) return false;
        // Frames past the end of the data would have no parts: they are
        // left out, which draws the same nothing.
        arrFrameEff.resize(size_t(std::min(frames, r.available())));
        for (MainFrameEff& frame : arrFrameEff) {
            const int32_t parts = r.readSByte();
            if (parts < 0) return false;
            for (int32_t p = 0; p < parts; ++p) {
                MainFrameEff::Part part;
                part.dx = r.readShort();
                part.dy = r.readShort();
                part.idImage = r.readSByte();
                frame.arrPart.push_back(part);
            }
        }
        const int32_t steps = r.readShort();
        if (steps < 0) return false;
        std::vector<int16_t> sequence;
        for (int32_t i = 0; i < steps && r.available() >= 2; ++i) sequence.push_back(r.readShort());
        arrSequence = std::move(sequence);
        r.readSByte();
        r.readSByte();
    } catch (const ReaderEofError&) {
        // What was read stays.
    }
    return true;
}

void MainEffectAuto::store(int16_t id, std::shared_ptr<MainEffectAuto> effect) {
    const std::string key = std::to_string(id);
    auto& table = templateCache.table;
    if (!table.contains(key) && int32_t(table.size()) >= kCacheLimit) {
        // A template that arrived is read again from its record; a
        // placeholder that went would ask the server a second time.
        const auto arrived =
            std::find_if(table.begin(), table.end(), [](const auto& e) { return !e.second || !e.second->placeholder; });
        table.erase(arrived == table.end() ? table.begin() : arrived);
    }
    table[key] = std::move(effect);
}

const MainFrameEff* MainEffectAuto::frameAt(size_t step) const {
    if (!arrSequence || step >= arrSequence->size()) return nullptr;
    const int16_t frame = (*arrSequence)[step];
    if (frame < 0 || size_t(frame) >= arrFrameEff.size()) return nullptr;
    return &arrFrameEff[size_t(frame)];
}
