#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "net/MyHashTable.h"

// One cooldown, kept under the decimal text of its cooldown key (a skill's
// position in the skill list, a buff id + 1000, an item's cooldown id),
// made idle by its first lookup and started by Player::setDelaySkill. The
// least form item use needs: the time left follows the canvas clock; the
// drawing and the skill-use rules come with the own player's skills.
class DelaySkill {
public:
    static constexpr int32_t kIdle = -150;

    int32_t delayTotal = 0;
    // Canvas clock (milliseconds) when it started.
    int64_t delayLastTime = 0;
    bool delayFromSkill = false;

    // Milliseconds left, above 0 while it runs; kIdle at most.
    int32_t delayRemain() const;

    static DelaySkill& getDelay(int32_t key);

private:
    static inline MyHashTable<std::string, std::shared_ptr<DelaySkill>> table;
};
