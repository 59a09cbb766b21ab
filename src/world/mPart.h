#pragma once
#include <cstdint>
#include <vector>

// One character part definition: its kind fixes how many pieces it has.
class mPart {
public:
    struct Piece {
        int16_t imageId = 0;
        int8_t dx = 0;
        int8_t dy = 0;
    };

    int16_t id = 0;
    int8_t kind = 0;
    // Empty until the definition arrives.
    std::vector<Piece> pieces;

    // Pieces of kinds 0 to 5; 0 for any other kind.
    static int32_t pieceCount(int8_t kind) {
        static constexpr int32_t counts[] = {5, 20, 15, 24, 2, 2};
        return kind >= 0 && kind < 6 ? counts[kind] : 0;
    }
};
