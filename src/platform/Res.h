#pragma once
#include <cstdint>
#include <random>

// The automation's own random generator, apart from the game's one so that
// the automation threads never share a generator with the frame loop.
class Res {
public:
    static int32_t random(int32_t a);
    static int32_t random(int32_t a, int32_t b);

private:
    static std::mt19937& generator();
};
