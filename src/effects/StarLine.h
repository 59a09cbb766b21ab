#pragma once
#include <cstdint>

#include "world/Line.h"

// A star line of an end effect: a drifting segment (ends in 1/1000 pixel)
// with its look and whether it is drawn a second time one pixel over.
struct StarLine : Line {
    int32_t look = 0;
    bool doubled = false;
};
