#pragma once
// The bot in tests of other parts of the game.
#include <cstdint>

#include "app/_Main.h"
#include "automation/BotClock.h"
#include "automation/Vantrel.h"

// The bot step runs first in every world frame and sends its own requests
// (the zone population, potions, revives, the party). Tests of the world
// itself keep it from acting: its clock stands still just after every
// timed group ran, and no boss map is known.
inline void quietBot() {
    BotClock::source = [] { return int64_t{0}; };
    Vantrel::lastSecondTick = Vantrel::lastHalfSecondTick = Vantrel::lastZoneCheckTick = 0;
    Vantrel::lastBossSkillTime = 0;
    Vantrel::bossMap = -1;
    Vantrel::antiIdlePending = false;
}

// The bot ends its process when a box says the connection is lost; tests
// that show such a box count those ends instead, while this lives.
class BotEnds {
public:
    BotEnds() {
        count = 0;
        _Main::endHook = [] { ++count; };
    }
    ~BotEnds() { _Main::endHook = nullptr; }
    BotEnds(const BotEnds&) = delete;
    BotEnds& operator=(const BotEnds&) = delete;
    static inline int count = 0;
};
