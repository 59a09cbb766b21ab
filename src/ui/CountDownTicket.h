#pragma once
#include <cstdint>
#include <string>

class mFont;
class mGraphics;

// A countdown of seconds driven by the canvas clock (GameCanvas::clockMs),
// with its time formats. Stopped while secondsLeft is 0 or less. A paused
// program catches up in one step; the countdown never runs ahead of the
// clock.
class CountDownTicket {
public:
    std::string text;
    // Canvas clock in milliseconds at the last counted second.
    int64_t lastTick = 0;
    int32_t secondsLeft = 0;

    // Counts `seconds` from the canvas clock now.
    void start(int32_t seconds);
    // -1 when stopped; otherwise counts and gives 1 while seconds remain,
    // 0 when it has just run out.
    int32_t CheckUpdate();
    void updateTimeCountDownTicket();
    // "mm:ss" below an hour, else "h:mm" whose colon blinks with the canvas
    // frame counter. Negative seconds show as 0.
    static std::string timeShow(int32_t seconds);
    // Hours and minutes as two digits each with a blinking colon from an hour
    // on, else timeShow.
    void paintCountDownTicketHour(mGraphics& g, mFont& font, int32_t x, int32_t y, int32_t align) const;
};
