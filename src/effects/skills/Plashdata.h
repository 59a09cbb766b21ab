#pragma once
#include <cstdint>
#include <vector>

// One splash sequence: the pose number of each frame.
class Plashdata {
public:
    std::vector<int16_t> frames;
};
