#pragma once
#include <cstdint>

// Class-wide state of the players that the connection layer touches.
class Player {
public:
    // 5: a reconnection is pending; 6: the server forbade automatic
    // reconnection; other values are steps of the automatic reconnection.
    static inline int8_t autoReconnectStep = 0;
};
