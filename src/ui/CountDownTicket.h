#pragma once
#include <cstdint>
#include <string>

// A countdown of seconds driven by the canvas clock. So far only its state,
// which every command owns one of (stopped until someone starts it).
class CountDownTicket {
public:
    std::string text;
    // Canvas clock in milliseconds at the last counted second.
    int64_t lastTick = 0;
    int32_t secondsLeft = 0;
};
