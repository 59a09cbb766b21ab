#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/MyHashTable.h"

class mGraphics;

// One cooldown, kept under the decimal text of its cooldown key (a skill's
// position in the skill list, a buff id + 1000, an item's cooldown id),
// made idle by its first lookup, started by Player::setDelaySkill and
// counted down on the canvas clock by Player::updateDelay. Entries live
// for the whole process.
class DelaySkill {
public:
    // At or below this the countdown has stopped; from 0 down to here the
    // ready flash shows.
    static constexpr int32_t kIdle = -150;
    static constexpr int32_t kFlashColour = 0xEEEECC;

    int64_t delayLastTime = 0;
    // Milliseconds still to wait while above 0.
    int32_t delayRemain = kIdle;
    int32_t delayTotal = 0;
    bool delayFromSkill = false;

    static DelaySkill& getDelay(int32_t key);
    static void forEach(const std::function<void(DelaySkill&)>& step);

    // The shade over an icon box of that size, the seconds left, then the
    // ready flash.
    void paint(mGraphics& g, int32_t x, int32_t y, int32_t size) const;
    // Only the seconds left, in the colour's font.
    void paintOnlytime(mGraphics& g, int32_t x, int32_t y, int32_t size, int32_t colour) const;
    // "3", or "0.4" under a second.
    std::string secondsText() const;

private:
    static inline MyHashTable<std::string, std::shared_ptr<DelaySkill>> table;
};
