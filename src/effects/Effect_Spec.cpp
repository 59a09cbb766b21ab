#include "effects/Effect_Spec.h"

#include <utility>

#include "ui/GameCanvas.h"

Effect_Spec::Effect_Spec(std::shared_ptr<MainObject> carrier, int16_t statusKind, int32_t tenths)
    : owner(std::move(carrier)), kind(statusKind), time(tenths) {
    timeBegin = GameCanvas::clockMs;
}

int64_t Effect_Spec::tenthsElapsed() const { return (GameCanvas::clockMs - timeBegin) / 100; }

void Effect_Spec::update() {
    if (tenthsElapsed() >= time) wantDestroy = true;
}

int16_t Effect_Spec::getTimeEff() const { return static_cast<int16_t>(time - tenthsElapsed()); }
