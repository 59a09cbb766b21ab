/*
 * Holds cooldown entries in a table by key and paints them over skill boxes. While time remains,
 * paint draws a shade in five steps and the seconds left; from 0 down to just above kIdle it draws
 * a flash instead. A total of 0 or less paints nothing.
 */
#include "world/DelaySkill.h"

#include <algorithm>

#include "hud/Interface_Game.h"
#include "platform/mFont.h"
#include "platform/mGraphics.h"
#include "ui/AvMain.h"
#include "ui/GameCanvas.h"
#include "ui/LoadImageStatic.h"

namespace {
constexpr int32_t kSmallBox = 25;
constexpr int32_t kMaxBox = 32;
constexpr int32_t kShadeSteps = 5;
}  // namespace

DelaySkill& DelaySkill::getDelay(int32_t key) {
    const std::string name = std::to_string(key);
    std::shared_ptr<DelaySkill> entry = table.get(name);
    if (!entry) {
        entry = std::make_shared<DelaySkill>();
        entry->delayLastTime = GameCanvas::clockMs;
        table.put(name, entry);
    }
    // The table shares ownership of the entry, so the reference is valid only as long as the entry
    // stays in the table.
    return *entry;
}

void DelaySkill::forEach(const std::function<void(DelaySkill&)>& step) {
    for (auto& [key, entry] : table.table) {
        if (entry) step(*entry);
    }
}

// Both parts are cut, not rounded: 1900 gives "1", 950 gives "0.9" and 50 gives "0.0".
std::string DelaySkill::secondsText() const {
    const int32_t seconds = delayRemain / 1000;
    if (seconds != 0) return std::to_string(seconds);
    return "0." + std::to_string(delayRemain % 1000 / 100);
}

void DelaySkill::paint(mGraphics& g, int32_t x, int32_t y, int32_t size) const {
    const Sheet& strip = size < kSmallBox ? AvMainImages::delayskill3 : AvMainImages::delayskill2;
    size = std::min(size, kMaxBox);
    if (delayTotal <= 0) return;
    if (delayRemain > 0) {
        // A total under five steps gives no step size: no shade then.
        const int32_t stepSize = delayTotal / kShadeSteps;
        // With a total of 10000 a step is 2000: 9000 left gives step 4, the top frame of the
        // strip, and 1000 left gives step 0, the fifth frame down.
        const int32_t step = stepSize > 0 ? delayRemain / stepSize : -1;
        if (strip && step >= 0 && step < kShadeSteps) {
            const int32_t sx = strip->frameWidth / 2 - size / 2;
            const int32_t sy = sx + (kShadeSteps - 1 - step) * strip->frameHeight;
            g.drawRegion(strip->image, sx, sy, size, size, 0, x, y, 0);
        }
        if (mFont* font = Interface_Game::barFont()) {
            font->setTypePaint(g, secondsText(), x + size / 2, y + size / 2 - 5, 2, 0);
        }
        return;
    }
    if (delayRemain > kIdle) {
        g.setColor(kFlashColour);
        g.fillRect(x + 1, y + 1, size - 2, size - 2);
    }
}

void DelaySkill::paintOnlytime(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t colour) const {
    if (delayTotal <= 0 || delayRemain <= 0) return;
    if (mFont* font = AvMain::setTextColor(colour)) {
        font->setTypePaint(g, secondsText(), x + size / 2, y + size / 2 - 5, 2, 0);
    }
}
