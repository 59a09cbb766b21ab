#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One equipment preset: the item ids worn in slots 0 to 7 when it was
// stored. The player keeps at most one per index (Player::vecUniform); the
// bag's and the worn equipment carry a mark of the presets they are in.
class Uniform {
public:
    static constexpr int kSlots = 8;
    // Marks: 0 and 1 the preset of that index, kBothMark both, kNoMark none.
    static constexpr uint8_t kBothMark = 2;
    static constexpr uint8_t kNoMark = 255;

    int8_t index = -1;
    bool applied = false;
    // -1 for an empty slot.
    std::vector<int16_t> itemIds = std::vector<int16_t>(kSlots, -1);

    // Stores what is worn now as preset n; this becomes the applied one.
    void setUniform(int8_t n);
    // Wears the preset's pieces that are still in the bag.
    void getUniform();
    // The preset's name ("" for an index without one).
    std::string name() const;

    // Refreshes the preset marks on the bag and the worn equipment; with
    // `clear` every mark goes.
    static void checkIndexItem(bool clear);
    // The preset of index n, or none.
    static Uniform* find(int8_t n);
    // Stores the worn set as preset n (in place when it exists, else
    // appended), marks and saves.
    static void store(int8_t n);
    // Empties the presets, saves and clears every mark.
    static void clearAll();
};
