/*
 * Supplies the time in milliseconds and zero-filled integer tables.
 */
#include "platform/mSystem.h"

#include <chrono>

int64_t mSystem::currentTimeMillis() {
    if (replacementClock) return replacementClock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// A non-positive a gives no rows; a non-positive b gives empty ones, so (3, -1) returns three
// empty rows.
std::vector<std::vector<int32_t>> mSystem::new_M_Int(int32_t a, int32_t b) {
    if (a <= 0) return {};
    return std::vector<std::vector<int32_t>>(static_cast<size_t>(a),
                                             std::vector<int32_t>(b > 0 ? static_cast<size_t>(b) : 0));
}
