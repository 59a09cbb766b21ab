#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/MyHashTable.h"

class mGraphics;
class mImage;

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

    // The data of one animation id as the server sent it, and its decoded
    // picture; lastUse (seconds of the canvas clock) is -1 while the entry
    // waits for the server.
    struct EffectData {
        std::vector<int8_t> data;
        std::shared_ptr<mImage> image;
        int64_t lastUse = -1;
        void setData(std::vector<int8_t> bytes, const std::vector<int8_t>& picture);
    };
    // By the id in decimal; purged of entries unused for a while.
    static inline MyHashTable<std::string, std::shared_ptr<EffectData>> dataCache;

    // A data message (id, data length, data, picture): fills the waiting
    // entry of its id, if any, and is kept as the id's record. A message
    // shorter than its lengths changes nothing. Gives the filled entry.
    static std::shared_ptr<EffectData> readData(const std::vector<int8_t>& bytes);
    static void saveDataSkillEff(const std::vector<int8_t>& bytes, int16_t id);

    DataSkillEff(int16_t id, int32_t time);
    DataSkillEff(int16_t id, int32_t time, int8_t kind, int32_t pause);
    virtual ~DataSkillEff() = default;

    void update();
    // The current frame's top or bottom parts at (x, y) on an owner of that
    // height. Seam: both draw nothing until the animations' frames come.
    virtual void paintTopEff(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*height*/) {}
    virtual void paintBottomEff(mGraphics& /*g*/, int32_t /*x*/, int32_t /*y*/, int32_t /*height*/) {}
};
