// The shared tables of the character painter: where each part piece sits
// in every body frame, the weapon's extra shift on a large body by class,
// and the step sequences of the animated part pictures.
#include <cstdlib>
#include <utility>

#include "world/MainObject.h"

namespace {
using PartOffset = MainObject::PartOffset;
using FrameRow = MainObject::FrameRow;

// The fashion weapon's column is the same in every frame.
constexpr PartOffset kFashionColumn{0, -29, -57};

// The poses the table is built from: frame, then head, leg, body, weapon,
// face piece and hair as {piece, dx, dy}.
struct GivenRow {
    int32_t frame;
    std::array<PartOffset, 6> columns;
};
constexpr GivenRow kGivenRows[] = {
    {0, {{{0, -5, -42}, {0, -11, -18}, {0, -8, -30}, {0, -15, -39}, {0, -9, -44}, {0, -8, -44}}}},
    {1, {{{0, -5, -41}, {0, -11, -18}, {0, -8, -29}, {0, -15, -38}, {0, -9, -43}, {0, -8, -43}}}},
    {2, {{{0, -11, -40}, {1, -18, -18}, {1, -11, -31}, {1, -18, -42}, {0, -15, -42}, {0, -14, -42}}}},
    {7, {{{0, -11, -44}, {6, -9, -23}, {4, -13, -35}, {5, -17, -46}, {0, -15, -46}, {0, -14, -46}}}},
    {17, {{{4, -13, -40}, {9, -21, -18}, {7, -19, -29}, {11, 5, -17}, {1, -17, -42}, {1, -16, -42}}}},
    {38, {{{1, -4, -41}, {14, -9, -17}, {17, -15, -34}, {21, -20, -48}, {0, -8, -43}, {0, -7, -43}}}},
    {60, {{{1, -11, -40}, {14, -9, -18}, {1, -11, -31}, {1, -18, -42}, {0, -15, -42}, {0, -14, -42}}}},
    {61, {{{1, -8, -42}, {0, -11, -18}, {5, -16, -31}, {6, -23, -49}, {0, -12, -44}, {0, -11, -44}}}},
};

// The given pose each frame takes its offsets from: its own when given,
// else the nearest given frame (the lower one on a tie). Frames 13 to 27
// and the head-turned frames 53, 58 and 59 take frame 17's pose whole, so
// that face piece and hair sit on a head and body that join; which piece
// of face and hair they show is the frame's own (see withTurnedHead).
constexpr std::array<int32_t, MainObject::kBodyFrames> kRowSource{
    0,  1,  2,  2,  2,  7,  7,  7,                      // 0..7 stand and walk
    7,  7,  7,  7,  7,  17, 17, 17, 17, 17, 17,         // 8..18
    17, 17, 17, 17, 17, 17, 17, 17, 17,                 // 19..27
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,         // 28..38
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,         // 39..49
    60, 60, 60, 17, 60, 60, 60, 60, 17, 17, 60, 61,     // 50..61
};

const GivenRow* givenRow(int32_t frame) {
    for (const GivenRow& row : kGivenRows) {
        if (row.frame == frame) return &row;
    }
    return nullptr;
}

// Face piece and hair show their turned piece (1) only in the frames whose
// head is turned, whatever row their offsets came from.
void withTurnedHead(FrameRow& row, int32_t frame) {
    const int32_t piece = MainObject::checkCF(frame) ? 0 : 1;
    row[MainObject::kSlotFace][0] = piece;
    row[MainObject::kSlotHair][0] = piece;
}

std::array<FrameRow, MainObject::kBodyFrames> buildFrameOffsets() {
    std::array<FrameRow, MainObject::kBodyFrames> table{};
    for (int32_t frame = 0; frame < MainObject::kBodyFrames; ++frame) {
        const GivenRow* source = givenRow(kRowSource[size_t(frame)]);
        FrameRow& row = table[size_t(frame)];
        for (size_t column = 0; source && column < source->columns.size(); ++column) {
            row[column] = source->columns[column];
        }
        row[MainObject::kSlotFashionWeapon] = kFashionColumn;
        withTurnedHead(row, frame);
    }
    return table;
}

// The weapon shifts given per class as {frame, dx, dy}; every other frame
// takes the nearest given frame of its class (the lower one on a tie).
struct GivenShift {
    int32_t frame;
    int8_t dx;
    int8_t dy;
};
const std::vector<GivenShift> kGivenShifts[4] = {
    {{0, 0, -3}, {13, 3, -6}, {19, 0, -11}},  // class 2
    {{0, -1, -2}, {3, -2, -10}},              // class 3
    {{0, 0, -9}, {60, 0, 9}},                 // class 4
    {{0, 2, -6}, {23, 4, -2}},                // class 5
};

const GivenShift& nearestShift(const std::vector<GivenShift>& given, int32_t frame) {
    const GivenShift* best = &given.front();
    for (const GivenShift& shift : given) {
        if (std::abs(shift.frame - frame) < std::abs(best->frame - frame)) best = &shift;
    }
    return *best;
}

std::array<std::array<int8_t, 2 * MainObject::kBodyFrames>, 4> buildWeaponClassOffsets() {
    std::array<std::array<int8_t, 2 * MainObject::kBodyFrames>, 4> table{};
    for (size_t c = 0; c < table.size(); ++c) {
        for (int32_t frame = 0; frame < MainObject::kBodyFrames; ++frame) {
            const GivenShift& shift = nearestShift(kGivenShifts[c], frame);
            table[c][size_t(2 * frame)] = shift.dx;
            table[c][size_t(2 * frame + 1)] = shift.dy;
        }
    }
    return table;
}
}  // namespace

const std::array<FrameRow, MainObject::kBodyFrames> MainObject::frameOffsets = buildFrameOffsets();

const std::array<std::array<int8_t, 2 * MainObject::kBodyFrames>, 4> MainObject::weaponClassOffsets =
    buildWeaponClassOffsets();

const std::array<std::vector<int32_t>, 5> MainObject::partAnimSeq{{
    {0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
    {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
    {0, 0, 1, 1, 2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2, 1, 1, 2, 2, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0},
    {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 1, 1, 2, 2, 1, 1, 0, 0},
    {0, 0, 1, 1, 2, 2, 1, 1, 0, 0, 0, 0},
}};
