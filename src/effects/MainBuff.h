#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "items/MainInfoItem.h"

class MainObject;
class mGraphics;

// A buff visual on an object. So far its record and its end after its
// duration of the canvas clock; its pictures come with the buff visuals.
class MainBuff {
public:
    int16_t buffId = 0;
    int16_t iconId = 0;
    // Milliseconds it lasts, and the clock when it began.
    int32_t duration = 0;
    int64_t timeBegin = 0;
    // -1 drawn behind the body.
    int8_t layer = 0;
    // A look-changing buff: the part ids it shows while it lasts.
    bool changesLook = false;
    int16_t head = -1;
    int16_t body = -1;
    int16_t leg = -1;
    // The objects it was cast on, and what it gives the own player.
    std::vector<std::weak_ptr<MainObject>> targets;
    std::vector<MainInfoItem> attributes;
    // Height above the owner's feet at which it is drawn.
    int32_t ylech = 0;
    bool isRemove = false;

    MainBuff(int16_t buffId, int16_t iconId, int32_t duration);
    virtual ~MainBuff() = default;

    // Places the buff vertically on its owner.
    static void setYlech(MainBuff& buff, const MainObject& owner);
    void update();
    // The buff changes its targets' look to these parts while it lasts.
    void setMysticBuff(int16_t headId, int16_t bodyId, int16_t legId);
    // Drawn on its owner; its front layer, for the buff kinds that have one.
    // Seam: both draw nothing until the buff visuals come.
    virtual void paint(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual void paintLastSpec(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, const MainObject& /*owner*/) {}
};
