#include "effects/DataSkillEff.h"

#include "ui/GameCanvas.h"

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
