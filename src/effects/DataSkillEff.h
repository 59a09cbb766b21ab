#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "effects/FrameEff.h"
#include "net/MyHashTable.h"

class mGraphics;
class mImage;
class myReader;

// An animation the server defines and puts on an object. Its data is asked
// for once per id (request 74) and kept in `dataCache`; every animation of
// that id parses it and plays its sequence: once (time 0), looping until
// its end time (time above 0, milliseconds of the system clock), or looping
// with a pause of `pauseSec` seconds between starts (time -1). Its parts are
// drawn over and under the owner in character previews.
class DataSkillEff {
public:
    static constexpr int8_t kBlocksActions = 1;
    static constexpr int8_t kReplacesBody = 2;
    static constexpr uint8_t kPlayOnce = 1;
    static constexpr uint8_t kUntilEnd = 2;
    static constexpr uint8_t kWithPause = 3;
    // Owners this tall are lifted when every part stands this far out.
    static constexpr int32_t kLiftedHeight = 62;
    static constexpr int32_t kLiftFrom = 50;
    static constexpr int32_t kLift = -8;
    static constexpr int32_t kNoParts = 10000;
    // Ids cached at once; a full cache makes room from filled entries.
    static constexpr size_t kCacheLimit = 256;
    // A data message kept as a record is at most this long.
    static constexpr size_t kLargestRecord = 256 * 1024;

    // A rectangle of the animation's picture, in pixels.
    struct SmallImage {
        int16_t id = 0;
        int16_t x = 0;
        int16_t y = 0;
        int16_t w = 0;
        int16_t h = 0;
    };

    // The data of one animation id as the server sent it, and its decoded
    // picture; lastUse (seconds of the canvas clock) is -1 while the entry
    // waits for the server.
    struct EffectData {
        static constexpr int64_t kWaiting = -1;
        std::vector<int8_t> data;
        std::shared_ptr<mImage> image;
        int64_t lastUse = kWaiting;
        bool waiting() const { return lastUse == kWaiting; }
        // The picture is none when the bytes do not decode.
        void setData(std::vector<int8_t> bytes, const std::vector<int8_t>& picture);
    };
    // By the id in decimal; purged of entries unused for a while.
    static inline MyHashTable<std::string, std::shared_ptr<EffectData>> dataCache;

    // A data message: fills the cache entry of its id (nothing without one:
    // the server cannot add ids) and, when that entry waited for it, keeps
    // the message as the id's record. Gives the filled entry.
    static std::shared_ptr<EffectData> readData(const std::vector<int8_t>& bytes);
    static void saveDataSkillEff(const std::vector<int8_t>& bytes, int16_t id);

    int16_t id = 0;
    int32_t time = 0;
    std::vector<FrameEff> frames;
    std::vector<SmallImage> smallImages;
    std::vector<int8_t> sequence;
    // Parsed and kept; slot 2 stays empty.
    std::array<std::vector<int8_t>, 4> auxLists;
    std::array<int8_t, 4> auxValues{};
    int32_t minPartDy = kNoParts;
    uint8_t playMode = kPlayOnce;
    int64_t endTime = 0;
    int8_t pauseSec = 0;
    int64_t loopStart = 0;
    int8_t kind = 0;
    int8_t curFrame = 0;
    int32_t seqPos = 0;
    bool loaded = false;
    // The owner drops it at its next update.
    bool isRemove = false;

    DataSkillEff(int16_t id, int32_t time);
    DataSkillEff(int16_t id, int32_t time, int8_t kind, int32_t pause);
    virtual ~DataSkillEff() = default;

    // Takes the id's data from the cache, or asks the server for it once.
    void load();
    // Loaded; otherwise loads, and shows from the next call on.
    bool isHavedata();
    void loadData(const std::vector<int8_t>& bytes);
    void update();
    // The current frame's top or bottom parts at (x, y) on an owner of that
    // height.
    virtual void paintTopEff(mGraphics& g, int32_t x, int32_t y, int32_t height);
    virtual void paintBottomEff(mGraphics& g, int32_t x, int32_t y, int32_t height);
    // The id's picture, stamping its use; none once the entry is gone, and
    // the animation then asks for its data again.
    std::shared_ptr<mImage> getImage();

private:
    void readSmallImages(myReader& r);
    void readFrames(myReader& r);
    void readSequence(myReader& r);
    void readAux(myReader& r);
    void paintParts(mGraphics& g, const mVector<PartFrame> FrameEff::*layer, int32_t x, int32_t y, int32_t height);
    const FrameEff* currentFrame() const;
};
