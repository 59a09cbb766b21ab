#pragma once
#include <cstdint>

class mGraphics;

// One of the two giant bosses of the boss event map: not a world object;
// the world screen holds them, updates them and paints their info boxes.
// Seam: the bosses come with the giant-boss event.
class BigBossFeldmark {
public:
    virtual ~BigBossFeldmark() = default;
    virtual void update() {}
    void paintINFO(mGraphics& /*g*/) {}
};
