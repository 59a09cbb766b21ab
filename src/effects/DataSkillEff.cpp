#include "effects/DataSkillEff.h"

#include "net/myReader.h"
#include "platform/CRes.h"
#include "platform/mImage.h"
#include "ui/GameCanvas.h"

void DataSkillEff::EffectData::setData(std::vector<int8_t> bytes, const std::vector<int8_t>& picture) {
    data = std::move(bytes);
    image = mImage::createImage(picture);
}

std::shared_ptr<DataSkillEff::EffectData> DataSkillEff::readData(const std::vector<int8_t>& bytes) {
    myReader r(bytes);
    int16_t id = 0;
    std::vector<int8_t> data;
    try {
        id = r.readShort();
        const int16_t length = r.readShort();
        if (length < 0 || length > r.available()) return nullptr;
        data.resize(static_cast<size_t>(length));
        r.read(data);
    } catch (const ReaderEofError&) {
        return nullptr;
    }
    const std::vector<int8_t> picture(bytes.begin() + r.position, bytes.end());
    std::shared_ptr<EffectData> entry = dataCache.get(std::to_string(id));
    if (entry) {
        entry->setData(std::move(data), picture);
        entry->lastUse = GameCanvas::clockMs / 1000;
    }
    saveDataSkillEff(bytes, id);
    return entry;
}

void DataSkillEff::saveDataSkillEff(const std::vector<int8_t>& bytes, int16_t id) {
    CRes::saveRMS("DataSkillEff" + std::to_string(id), bytes);
}

DataSkillEff::DataSkillEff(int16_t effectId, int32_t milliseconds) : DataSkillEff(effectId, milliseconds, 0, 0) {}

DataSkillEff::DataSkillEff(int16_t effectId, int32_t milliseconds, int8_t effectKind, int32_t pauseSeconds)
    : id(effectId), time(milliseconds), kind(effectKind), pause(pauseSeconds), timeBegin(GameCanvas::clockMs) {}

void DataSkillEff::update() {
    if (time == 0) {
        // Played once: the stand-in has a single frame.
        isRemove = true;
    } else if (time > 0 && GameCanvas::clockMs - timeBegin >= time) {
        isRemove = true;
    }
}
