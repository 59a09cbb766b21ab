/*
 * Turns the age of a chat line into a short text, measured from sentAt to the canvas clock. The
 * result is stored in timeText and does not advance by itself, so setTimePaint has to be called
 * again to refresh it.
 */
#include "social/MainTextChat.h"

#include "platform/T.h"
#include "ui/GameCanvas.h"

namespace {
constexpr int64_t kMinuteMs = 60'000;
constexpr int64_t kHourMs = 3'600'000;
constexpr int64_t kDayMs = 86'400'000;
constexpr int64_t kWeekSeconds = 604'800;
}  // namespace

void MainTextChat::setTimePaint() {
    const int64_t elapsed = GameCanvas::clockMs - sentAt;
    const int64_t seconds = elapsed / 1000;
    if (seconds < 60) {
        timeText = "1" + T::minutesAgoText;
    } else if (seconds < 3600) {
        timeText = std::to_string(elapsed / kMinuteMs) + T::minutesAgoText;
    } else if (seconds < 86400) {
        // An age of 5,430,000 ms is 5430 seconds: 1 hour, and (5430 - 3600) / 60 = 30 minutes.
        const int64_t hours = elapsed / kHourMs;
        timeText = std::to_string(hours) + T::hoursWord + " " + std::to_string((seconds - hours * 3600) / 60) +
                   T::minutesAgoText;
    } else if (seconds >= kWeekSeconds) {
        timeText = T::weekAgoText;
    } else {
        timeText = std::to_string(elapsed / kDayMs) + " " + T::daysAgoText;
    }
}
