#pragma once
#include <cstdint>
#include <vector>

// Animated map decorations. So far the templates the server sends are kept
// as records, where the decorations will read them back; the decorations
// themselves and their drawing come with the map decorations.
class EffectAuto {
public:
    // A template message (id, data length, data, picture). With bit 0 of
    // `flags` (it came from the server) it is kept as the id's record. A
    // message shorter than its lengths is refused: false, nothing kept.
    static bool readData(const std::vector<int8_t>& bytes, int32_t flags);
    static void saveDataEffAuto(const std::vector<int8_t>& bytes, int16_t id);
};
