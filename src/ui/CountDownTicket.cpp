/*
 * Counts whole seconds down by comparing the canvas clock with the time of the last counted
 * second, and formats what remains. After start, the count moves only while CheckUpdate, or the
 * update method it uses, is called. lastTick advances by whole seconds rather than to the present,
 * so leftover milliseconds count towards the next second.
 */
#include "ui/CountDownTicket.h"

#include <algorithm>

#include "platform/mFont.h"
#include "ui/GameCanvas.h"

namespace {
std::string twoDigits(int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The colon of the hour forms is off for 5 of every 25 frames.
bool colonShown() { return GameCanvas::canvasFrameCounter % 25 < 20; }
}  // namespace

void CountDownTicket::start(int32_t seconds) {
    secondsLeft = seconds;
    lastTick = GameCanvas::clockMs;
}

int32_t CountDownTicket::CheckUpdate() {
    if (secondsLeft <= 0) return -1;
    updateTimeCountDownTicket();
    return secondsLeft > 0 ? 1 : 0;
}

void CountDownTicket::updateTimeCountDownTicket() {
    if (secondsLeft <= 0) return;
    const int64_t now = GameCanvas::clockMs;
    // The whole seconds of a long pause at once, counted in 64 bits so that
    // a pause of more than nine hours does not wrap round.
    if (now - lastTick > 2000) {
        // With 10 seconds left and 3500 ms gone, elapsed is 3: 7 seconds remain, and the other 500
        // ms stay uncounted for the next call.
        const int64_t elapsed = (now - lastTick) / 1000;
        secondsLeft = int32_t(std::max<int64_t>(0, secondsLeft - elapsed));
        lastTick += elapsed * 1000;
    }
    if (now - lastTick > 1000 && secondsLeft > 0) {
        secondsLeft -= 1;
        lastTick += 1000;
    }
}

std::string CountDownTicket::timeShow(int32_t seconds) {
    const int32_t s = std::max(seconds, 0);
    if (s < 3600) return twoDigits(s / 60) + ":" + twoDigits(s % 60);
    const int32_t hours = s / 3600;
    // 3725 seconds are 1 hour and 62 - 60 = 2 minutes, shown as "1:02".
    return std::to_string(hours) + (colonShown() ? ":" : " ") + twoDigits(s / 60 - hours * 60);
}

void CountDownTicket::paintCountDownTicketHour(mGraphics& g, mFont& font, int32_t x, int32_t y,
                                               int32_t align) const {
    if (secondsLeft < 3600) {
        font.setTypePaint(g, timeShow(secondsLeft), x, y, align, 0);
        return;
    }
    const int32_t hours = secondsLeft / 3600;
    const std::string hourText = twoDigits(hours);
    const int32_t hoursWidth = font.getWidthExactOf(hourText);
    font.setTypePaint(g, hourText, x, y, align, 0);
    // The minutes keep their own fixed offset, so they do not shift when the colon blinks off.
    if (colonShown()) font.setTypePaint(g, ":", x + hoursWidth + 1, y, align, 0);
    font.setTypePaint(g, twoDigits(secondsLeft / 60 - hours * 60), x + hoursWidth + 4, y, align, 0);
}
