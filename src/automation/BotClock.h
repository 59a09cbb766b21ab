#pragma once
#include <cstdint>

// The automation's clock: milliseconds of a monotonic clock, so that a
// change of the wall clock neither stalls nor races the bot's timers.
// Tests put their own source in place.
class BotClock {
public:
    static inline int64_t (*source)() = nullptr;
    static int64_t nowMs();
};
