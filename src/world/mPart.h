#pragma once
#include <cstdint>
#include <vector>

// One character part definition: its kind fixes how many pieces it has. The
// cache holds an empty one (no pieces) for an id asked for and not yet
// answered.
class mPart {
public:
    struct Piece {
        int16_t imageId = 0;
        int8_t dx = 0;
        int8_t dy = 0;
    };

    static constexpr int8_t kHead = 0;
    static constexpr int8_t kBody = 1;
    static constexpr int8_t kLeg = 2;
    static constexpr int8_t kWeapon = 3;
    static constexpr int8_t kFacePiece = 4;
    static constexpr int8_t kHair = 5;

    int16_t id = 0;
    int8_t partKind = 0;
    // Empty until the definition arrives.
    std::vector<Piece> pieces;
    // Last lookup in seconds of the canvas clock; -1 never looked up.
    int64_t lastUse = -1;
    // Lookups while the pieces are still missing.
    int32_t missCount = 0;

    mPart() = default;
    // A definition of that kind with its pieces zeroed; a kind outside 0..5
    // gets none.
    explicit mPart(int8_t kind) : partKind(kind), pieces(static_cast<size_t>(pieceCount(kind))) {}

    bool arrived() const { return !pieces.empty(); }
    // The piece at index i, or none when the part has no such piece.
    const Piece* piece(int32_t i) const {
        return i >= 0 && i < static_cast<int32_t>(pieces.size()) ? &pieces[static_cast<size_t>(i)] : nullptr;
    }

    // Pieces of kinds 0 to 5; 0 for any other kind.
    static int32_t pieceCount(int8_t kind) {
        static constexpr int32_t counts[] = {5, 20, 15, 24, 2, 2};
        return kind >= 0 && kind < 6 ? counts[kind] : 0;
    }
};
