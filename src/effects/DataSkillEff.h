#pragma once
#include <cstdint>

class mGraphics;

// An animation the server puts on an object. A positive time loops it for
// that many milliseconds of the canvas clock, 0 plays it once, -1 loops it
// (with `pause` seconds between loops) until it is taken off. So far its
// record and its end; its frames come with the server-sent animations.
class DataSkillEff {
public:
    static constexpr int8_t kBlocksActions = 1;
    static constexpr int8_t kReplacesBody = 2;

    int16_t id = 0;
    int32_t time = 0;
    int8_t kind = 0;
    int32_t pause = 0;
    int64_t timeBegin = 0;
    bool isRemove = false;

    DataSkillEff(int16_t id, int32_t time);
    DataSkillEff(int16_t id, int32_t time, int8_t kind, int32_t pause);
    virtual ~DataSkillEff() = default;

    void update();
    // The current frame's top or bottom parts at (x, y) on an owner of that
    // height. Seam: both draw nothing until the animations' frames come.
    virtual void paintTopEff(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*height*/) {}
    virtual void paintBottomEff(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*height*/) {}
};
