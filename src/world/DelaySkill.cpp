#include "world/DelaySkill.h"

#include <algorithm>

#include "ui/GameCanvas.h"
#include "world/Player.h"

int32_t DelaySkill::delayRemain() const {
    if (delayTotal <= 0) return kIdle;
    const int64_t left = int64_t(delayTotal) - (GameCanvas::clockMs - delayLastTime);
    return int32_t(std::clamp<int64_t>(left, kIdle, delayTotal));
}

DelaySkill& DelaySkill::getDelay(int32_t key) {
    const std::string name = std::to_string(key);
    std::shared_ptr<DelaySkill> entry = table.get(name);
    if (!entry) {
        entry = std::make_shared<DelaySkill>();
        entry->delayLastTime = GameCanvas::clockMs;
        table.put(name, entry);
    }
    return *entry;
}

void Player::setDelaySkill(int32_t key, int32_t ms, bool raw, bool fromSkill) {
    if (!raw) ms = int32_t(ms - int64_t(ms) * reduceDelay / 1000);
    DelaySkill& delay = DelaySkill::getDelay(key);
    delay.delayLastTime = GameCanvas::clockMs;
    delay.delayTotal = ms;
    delay.delayFromSkill = fromSkill;
}

void Player::SetGiamCountDown() { reduceDelay = reduceDelayBase; }
