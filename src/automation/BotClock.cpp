/*
 * Reads the replacement source if one is set, otherwise the steady clock.
 */
#include "automation/BotClock.h"

#include <chrono>

int64_t BotClock::nowMs() {
    if (source) return source();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
