#pragma once
// The bot step runs first in every world frame and sends its own requests
// (the zone population, potions, revives, the party). Tests of the world
// itself keep it from acting: its clock stands still just after every
// timed group ran, and no boss map is known.
#include <cstdint>

#include "automation/BotClock.h"
#include "automation/Vantrel.h"

inline void quietBot() {
    BotClock::source = [] { return int64_t{0}; };
    Vantrel::lastSecondTick = Vantrel::lastHalfSecondTick = Vantrel::lastZoneCheckTick = 0;
    Vantrel::lastBossSkillTime = 0;
    Vantrel::bossMap = -1;
    Vantrel::antiIdlePending = false;
}
