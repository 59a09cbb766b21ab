#pragma once
#include <cstdint>
#include <vector>

// One splash sequence: the pose number of each frame. A new one holds the
// sequence played until the server's arrives.
class Plashdata {
public:
    std::vector<int16_t> frames{8, 8, 8, 9, 9, 9, 10, 10, 10, 13, 13, 17, 18, 17, 17};
};
