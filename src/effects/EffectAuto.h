#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "maps/MainItemMap.h"

class MainEffectAuto;

// A map decoration: a still frame of a decoration template standing on a
// tile, kept in item layer 3 and drawn among the world objects. It is built
// from the decoration line of the map's item block; its template comes from
// the cache, the record store or the server (request -44), and is attached
// once: a decoration made while the server is asked stays invisible.
class EffectAuto : public MainItemMap {
public:
    // Its fixed size: the on-screen test uses it on every side.
    static constexpr int32_t kSize = 70;
    static constexpr int32_t kFromServer = 1;
    // A template message kept as a record is at most this long.
    static constexpr size_t kLargestRecord = 256 * 1024;

    std::shared_ptr<MainEffectAuto> templateEff;
    // The line's last two values, kept with the decoration.
    int32_t spareA = 0;
    int32_t spareB = 0;

    // The decoration of a line of eight ";"-separated decimal fields
    // (map-item id, template id, tile column and row, pixel offsets, two
    // spare values); none when a field is missing, not a number or out of
    // range.
    static std::shared_ptr<EffectAuto> fromLine(const std::string& line);

    void setDataEff();
    void paint(mGraphics& g) override;
    void update() override {}

    // The template of an id: cached, else read from its record, else a
    // placeholder while the server is asked (once). A record that does not
    // parse is deleted and the server asked.
    static std::shared_ptr<MainEffectAuto> loadTemEff(int16_t id);
    static std::shared_ptr<MainEffectAuto> checkLoadRMS(int16_t id);
    // A template message (id, length, then data and picture in either
    // order): the template replaces the cached one. With bit 0 of `flags`
    // it came from the server: it is taken only for an id in the cache, and
    // kept as the id's record when it answers a request. None, and nothing
    // kept, when it cannot be parsed.
    static std::shared_ptr<MainEffectAuto> readData(const std::vector<int8_t>& bytes, int32_t flags);
    static void saveDataEffAuto(const std::vector<int8_t>& bytes, int16_t id);
};
