#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "world/MainObject.h"

// The frame sequences of everything drawn from one picture strip (walking
// monsters, pets, monster-look players) and what the monster look types
// and pet kinds choose of them. The tables are written as data in the
// "frame x steps" notation ("0x4 1x2": frame 0 for four steps, then frame 1
// for two) and expanded once by one builder.
namespace WalkFrameTables {

using FrameTable = MainObject::FrameTable;
using Sequence = std::vector<int32_t>;

// "0x4 1x2" -> {0, 0, 0, 0, 1, 1}. An entry without "x" counts once; a
// malformed entry is left out.
Sequence expand(std::string_view notation);

// Walking-monster tables 1 to 20; none outside that range.
const FrameTable* walkTable(int32_t n);
// Pet tables 1 to 5; none outside that range.
const FrameTable* petTable(int32_t n);
// The pets' single sequences 6 and 7; none for any other number.
const Sequence* petSequence(int32_t n);

// Which frames a strip takes: a walking-monster or a pet table by number.
struct TableRef {
    enum class Source : int8_t { None, Walk, Pet };
    Source source = Source::None;
    int32_t number = 0;
    const FrameTable* table() const;
};

// Settings a row gives; an empty field leaves the object's value alone.
struct LookSettings {
    std::optional<int32_t> nFrame;
    std::optional<int8_t> shadowKind;
    std::optional<int32_t> shadowDy;
    std::optional<int32_t> depthOffset;
    std::optional<int32_t> speed;
    std::optional<int8_t> catchMark;
    // The second sequence: a pet single sequence by number.
    std::optional<int32_t> idleSequence;
    void applyTo(MainObject& object) const;
};

struct LookException {
    int16_t id;
    LookSettings settings;
};

// One monster look type: its strip and table, and the exceptions by image
// id (the first match), with what applies to every other image.
struct LookType {
    int8_t type;
    TableRef table;
    bool lifted;
    LookSettings base;
    std::vector<LookException> images;
    LookSettings otherImages;
};

// The row of a look type; none for a type without a table (7, 13, ...).
const LookType* lookType(int32_t type);

// Marks of single monster templates (catch marks, shadows), applied before
// the look type's row: the row of a template id, none for most.
const LookSettings* templateMarks(int32_t templateId);

// One pet kind: its frame count, table, speed, heights and shadow; the
// second sequence is the table's stand sequence unless the row names one.
struct PetKind {
    int8_t kind;
    TableRef table;
    LookSettings base;
    std::optional<int32_t> flyHeight;
    int32_t followOffset;
    // By image (template) id.
    std::vector<LookException> images;
};

// The row of a pet kind; none for a kind outside the table.
const PetKind* petKind(int32_t kind);

// A look type's row on a strip object: frames, table, shadow, depth and
// the exceptions of its image, then those of a monster's template (-1
// none). False, and no table, for a type without a row.
bool applyLookType(MainObject& object, int32_t type, int16_t imageId, int32_t templateId = -1);
// A pet kind's row: frames, table, second sequence, speed (on land and at
// sea), heights and shadow; none, and nothing changed, for a kind outside
// the table.
const PetKind* applyPetKind(MainObject& object, int32_t kind, int16_t imageId);

// Puts a table on a strip object: the table, and its stand sequence as the
// second sequence unless `idle` names a pet single sequence.
void setFrames(MainObject& object, const FrameTable* table, std::optional<int32_t> idle);

}  // namespace WalkFrameTables
