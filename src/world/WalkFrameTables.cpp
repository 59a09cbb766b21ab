/*
 * Expands the table texts once, on first use, into function-local static vectors, and copies
 * per-kind settings onto strip objects. Objects then hold plain pointers into those vectors, so a
 * built table has to stay unchanged. A request runs from a kind number to its row, from the row's
 * TableRef to a numbered table, and through setFrames onto the object. Settings follow in layers,
 * the row's base first and the image's exception after it, so a later layer wins wherever it names
 * a value and leaves the rest alone.
 */
#include "world/WalkFrameTables.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace WalkFrameTables {
namespace {

// Five sequences by action: stand, walk, fire, second fire, dead. An empty
// text is the same as the sequence before it.
using TableText = std::array<std::string_view, 5>;

// A table's number is its position here counted from 1, so walk(13) means the thirteenth row, the
// first with empty texts. Add new rows at the end, since one put in the middle would renumber the
// rows after it and shift the look types and pets that name them.
constexpr std::array<TableText, 20> kWalkTexts{{
    {"0x4 1x2", "1x2 0x2 2x2", "3x4 2x4", "4x10", "4x6"},
    {"0x5 1x3", "2x2 3x2 4x2", "5x4 4x4", "6x10", "6x6"},
    {"0x7 1x3", "1x3 2x3", "3x4 2x4", "4x10", "4x6"},
    {"0x5 1x3", "2x2 3x2 4x2 5x2", "6x4 5x4", "7x10", "7x10"},
    {"0x7 1x5", "2x4 3x3 4x4 5x3", "6x4 5x4", "7x10", "7x10"},
    {"0x7 1x3", "2x3 3x3 4x3 1x3", "5x4 4x4", "6x10", "6x10"},
    {"0x7 1x3", "3x4 2x4", "3x4 4x4", "5x10", "5x6"},
    {"0x4 1x2", "3x2 2x2 1x2", "3x4 4x4", "5x10", "5x6"},
    {"0x8 1x4", "0x4 1x2", "2x3 3x4", "4x10", "4x6"},
    {"0x6", "0x6", "0x6", "1x6", "1x6"},
    {"0x6", "0x4 1x2", "1x3 2x3", "3x10", "3x10"},
    {"0x5 1x3", "2x2 3x2 4x2 3x2", "5x4 4x4", "6x10", "6x6"},
    {"0x4 1x4 2x2 3x2 2x2 1x2", "", "", "", ""},
    {"0x5 1x3", "1x3 2x3 3x3 2x3", "4x2 5x3 6x2 7x3", "8x9", "8x9"},
    {"0x8", "1x3 2x3 3x3 2x3", "3x3 4x5", "5x8", "5x8"},
    {"0x4 2x4", "1x3 2x2 3x3 2x2", "", "", ""},
    {"0x4 1x4", "1x2 2x2 1x2 3x2", "", "", ""},
    {"0x4", "0x4", "0x4", "0x4", "1x4"},
    {"0x4", "0x4", "0x4", "0x4", "0x4"},
    {"1x4 2x2 3x2 2x2 1x2", "", "", "", ""},
}};

// Empty texts chain to the left: table 3 plays its fire sequence for second fire and dead as well,
// while table 4 plays its walk sequence for all three later actions.
constexpr std::array<TableText, 5> kPetTexts{{
    {"0x9 1x5", "3x3 4x3 5x3 6x3", "7x5 8x3", "2x10", "2x10"},
    {"0x9 1x5", "1x3 2x3 1x3 3x3", "1x2 4x6", "1x8", "1x8"},
    {"0x6 1x6 2x6 1x6", "3x6 4x6 5x6", "0x3 1x3 2x3 1x3", "", ""},
    {"0x6 1x6 2x6", "0x3 1x3 2x3", "", "", ""},
    {"0x5 1x5", "2x2 3x2 4x2", "", "", ""},
}};

constexpr std::string_view kPetSequence6 = "0x9 2x5";
// It shows frames 5 and 6 only, so it needs a strip of at least seven frames; largeStrip() sets
// the two together.
constexpr std::string_view kPetSequence7 = "5x6 6x6 5x6 6x6 5x6 6x6";

FrameTable build(const TableText& text) {
    FrameTable table;
    for (std::string_view sequence : text) {
        // The emptiness check covers a first text that is empty: there is no earlier sequence to
        // copy, so it expands to an empty one.
        table.push_back(sequence.empty() && !table.empty() ? table.back() : expand(sequence));
    }
    return table;
}

template <size_t N>
std::vector<FrameTable> buildAll(const std::array<TableText, N>& texts) {
    std::vector<FrameTable> tables;
    for (const TableText& text : texts) tables.push_back(build(text));
    return tables;
}

const std::vector<FrameTable>& walkTables() {
    static const std::vector<FrameTable> tables = buildAll(kWalkTexts);
    return tables;
}

const std::vector<FrameTable>& petTables() {
    static const std::vector<FrameTable> tables = buildAll(kPetTexts);
    return tables;
}

// Numbers count from 1 and indexes from 0, so 1 gives the first table, and the 0 of a default
// TableRef gives none.
const FrameTable* numbered(const std::vector<FrameTable>& tables, int32_t n) {
    if (n < 1 || n > static_cast<int32_t>(tables.size())) return nullptr;
    return &tables[static_cast<size_t>(n - 1)];
}

bool parseNumber(std::string_view text, int32_t& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The whole text must be used up, so "4a" fails although from_chars reads a 4 from it. Empty
    // text and a number too large for int32_t fail through ec.
    return ec == std::errc() && ptr == end;
}

using Source = TableRef::Source;
constexpr TableRef walk(int32_t n) { return {Source::Walk, n}; }
constexpr TableRef pet(int32_t n) { return {Source::Pet, n}; }

LookSettings frames(int32_t n) {
    LookSettings s;
    s.nFrame = n;
    return s;
}

// Both fields are overwritten: called without dy, it empties a dy already in s, and the object
// then keeps the one it has.
LookSettings shadow(LookSettings s, int8_t kind, std::optional<int32_t> dy = std::nullopt) {
    s.shadowKind = kind;
    s.shadowDy = dy;
    return s;
}

LookSettings depth(LookSettings s, int32_t offset) {
    s.depthOffset = offset;
    return s;
}

LookSettings shadowDyOnly(int32_t dy) {
    LookSettings s;
    s.shadowDy = dy;
    return s;
}

LookSettings largeStrip(LookSettings s) {
    s.nFrame = 7;
    s.idleSequence = 7;
    return s;
}

LookSettings withSpeed(LookSettings s, int32_t speed) {
    s.speed = speed;
    return s;
}

LookSettings catchMark(int8_t mark) {
    LookSettings s;
    s.catchMark = mark;
    return s;
}

// In each row nFrame is one more than the highest frame in its table: walk(3) reaches frame 4 and
// has frames(5). Change both together. An exception must spell out a value to undo the base: image
// 34 of type 14 sets depth 0, because an empty field would leave the base's -4 in force. The last
// field is skipped for a listed image, so images 55 and 56 of type 21 do not get the shadow dy of
// -2.
const std::vector<LookType>& lookTypes() {
    static const std::vector<LookType> rows{
        {0, walk(3), false, frames(5), {}, {}},
        {1, walk(2), false, frames(7), {}, {}},
        {2, walk(4), false, frames(8), {}, {}},
        {3, walk(1), false, frames(5), {}, {}},
        {4, walk(6), false, frames(7), {{35, shadow({}, 2, -5)}}, {}},
        {5, walk(7), false, frames(6), {}, {}},
        {6, walk(8), false, frames(6), {}, {}},
        {8, walk(10), false, frames(2), {}, {}},
        {9, walk(9), false, frames(5), {}, {}},
        {10, walk(11), false, frames(4), {}, {}},
        {11, walk(12), false, frames(7), {}, {}},
        {12, walk(7), true, shadow(frames(6), 0), {}, {}},
        {14,
         walk(13),
         false,
         depth(shadow(frames(4), 2, -12), -4),
         {{34, depth(shadow({}, 2, -5), 0)}, {59, shadow({}, 1, -1)}},
         {}},
        {15, walk(14), false, shadow(frames(9), 1, -1), {}, {}},
        {16, walk(15), false, depth(shadow(frames(6), 3), -5), {}, {}},
        {17, walk(16), false, shadow(frames(4), 0, -1), {}, {}},
        {18, walk(17), false, shadow(frames(4), 0, -1), {}, {}},
        {19, walk(18), false, shadow(frames(2), 0, -1), {{58, shadow({}, 2, -3)}}, {}},
        {20, walk(19), false, depth(shadow(frames(1), 2, -12), -4), {}, {}},
        {21,
         pet(5),
         false,
         withSpeed(shadow(frames(5), 1), 6),
         {{55, largeStrip({})}, {56, shadow(largeStrip({}), 0)}},
         shadowDyOnly(-2)},
    };
    return rows;
}

// Single templates whose look type row does not fit them whole.
struct LookTemplate {
    int8_t type;
    int32_t templateId;
    LookSettings settings;
};

const std::vector<LookTemplate>& lookTemplates() {
    static const std::vector<LookTemplate> rows{
        {18, 121, shadow({}, 2, -6)},
    };
    return rows;
}

struct TemplateRange {
    int32_t first;
    int32_t last;
    LookSettings settings;
};

// Both ends are inclusive and the search stops at the first hit, so a template covered by two
// ranges would get the marks of the earlier one only. The present ranges do not overlap.
const std::vector<TemplateRange>& templateRanges() {
    static const std::vector<TemplateRange> rows{
        {75, 75, depth(shadow({}, 2, -12), -4)},
        {114, 114, shadow({}, 0, -2)},
        {115, 119, catchMark(1)},
        {128, 131, catchMark(1)},
        {168, 170, catchMark(1)},
        {172, 172, catchMark(1)},
        {121, 121, catchMark(2)},
    };
    return rows;
}

LookSettings petBase(int32_t nFrame, int32_t speed) { return withSpeed(frames(nFrame), speed); }

LookSettings idle(LookSettings s, int32_t sequence) {
    s.idleSequence = sequence;
    return s;
}

const std::vector<PetKind>& petKinds() {
    // Declared before the rows because kinds 3 and 5 copy it while the rows are being built.
    static const LookSettings floating = shadow(petBase(6, 3), -1);
    static const std::vector<PetKind> rows{
        {0, pet(1), idle(petBase(9, 5), 6), std::nullopt, 0, {}},
        {1, walk(14), petBase(9, 5), std::nullopt, 0, {}},
        {2, pet(2), petBase(5, 5), std::nullopt, 0, {}},
        {3, pet(3), floating, 10, 10, {}},
        {5, pet(3), floating, 10, 10, {}},
        {4, pet(4), petBase(3, 5), 20, 15, {}},
        {21, pet(5), petBase(5, 6), std::nullopt, 0, {{55, largeStrip({})}, {56, shadow(largeStrip({}), 0)}}},
    };
    return rows;
}
}  // namespace

Sequence expand(std::string_view notation) {
    Sequence frames;
    while (!notation.empty()) {
        const size_t space = notation.find(' ');
        const std::string_view entry = notation.substr(0, space);
        // The rest is cut off before any check can skip the entry, so the loop moves forward and
        // ends on malformed text too. Doubled spaces yield empty entries, which are skipped.
        notation = space == std::string_view::npos ? std::string_view{} : notation.substr(space + 1);
        if (entry.empty()) continue;
        const size_t times = entry.find('x');
        int32_t frame = 0;
        int32_t count = 1;
        if (!parseNumber(entry.substr(0, times), frame)) continue;
        if (times != std::string_view::npos && !parseNumber(entry.substr(times + 1), count)) continue;
        // A negative count parses, and converted to size_t it would ask for a huge insert; the
        // clamp makes it add nothing.
        frames.insert(frames.end(), static_cast<size_t>(std::max(count, 0)), frame);
    }
    return frames;
}

const FrameTable* walkTable(int32_t n) { return numbered(walkTables(), n); }

const FrameTable* petTable(int32_t n) { return numbered(petTables(), n); }

const Sequence* petSequence(int32_t n) {
    static const Sequence six = expand(kPetSequence6);
    static const Sequence seven = expand(kPetSequence7);
    if (n == 6) return &six;
    if (n == 7) return &seven;
    return nullptr;
}

const FrameTable* TableRef::table() const {
    switch (source) {
        case Source::Walk: return walkTable(number);
        case Source::Pet: return petTable(number);
        default: return nullptr;
    }
}

void LookSettings::applyTo(MainObject& object) const {
    if (nFrame) object.nFrame = *nFrame;
    if (shadowKind) object.shadowKind = *shadowKind;
    if (shadowDy) object.shadowDy = *shadowDy;
    if (depthOffset) object.depthOffset = *depthOffset;
    if (speed) object.speed = *speed;
    if (catchMark) object.catchMark = *catchMark;
    // This replaces the pointer that setFrames() wrote, so setFrames() has to run before any
    // settings are applied.
    if (idleSequence) object.spriteFramesIdle = petSequence(*idleSequence);
}

const LookType* lookType(int32_t type) {
    const auto& rows = lookTypes();
    // The row's int8_t is widened for the comparison, so a type of 256 does not wrap round to row
    // 0.
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const LookType& r) { return r.type == type; });
    return row == rows.end() ? nullptr : &*row;
}

const LookSettings* templateMarks(int32_t templateId) {
    const auto& rows = templateRanges();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const TemplateRange& r) {
        return templateId >= r.first && templateId <= r.last;
    });
    return row == rows.end() ? nullptr : &row->settings;
}

const PetKind* petKind(int32_t kind) {
    const auto& rows = petKinds();
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const PetKind& r) { return r.kind == kind; });
    return row == rows.end() ? nullptr : &*row;
}

namespace {
const LookSettings* imageSettings(const std::vector<LookException>& images, int16_t imageId) {
    const auto row =
        std::find_if(images.begin(), images.end(), [&](const LookException& e) { return e.id == imageId; });
    return row == images.end() ? nullptr : &row->settings;
}
}  // namespace

// For type 18 and template 121 the base sets shadow kind 0 and dy -1, the image layer is empty,
// and the template row then changes them to 2 and -6.
bool applyLookType(MainObject& object, int32_t type, int16_t imageId, int32_t templateId) {
    const LookType* row = lookType(type);
    if (!row) {
        // Clears both frame pointers, so the object does not go on playing an earlier look's
        // frames; its other settings stay as they were.
        setFrames(object, nullptr, std::nullopt);
        return false;
    }
    setFrames(object, row->table.table(), std::nullopt);
    row->base.applyTo(object);
    const LookSettings* image = imageSettings(row->images, imageId);
    (image ? *image : row->otherImages).applyTo(object);
    for (const LookTemplate& t : lookTemplates()) {
        if (t.type == type && t.templateId == templateId) t.settings.applyTo(object);
    }
    return true;
}

const PetKind* applyPetKind(MainObject& object, int32_t kind, int16_t imageId) {
    const PetKind* row = petKind(kind);
    // Returns before the first write, which is what leaves the object untouched for an unknown
    // kind.
    if (!row) return nullptr;
    setFrames(object, row->table.table(), std::nullopt);
    row->base.applyTo(object);
    if (const LookSettings* image = imageSettings(row->images, imageId)) image->applyTo(object);
    // Copied after the base and the image exception, so a speed given by either one counts at sea
    // too. Unlike flyHeight below, followOffset is written for every row, 0 included.
    object.speedSea = object.speed;
    if (row->flyHeight) object.flyHeight = *row->flyHeight;
    object.followOffset = row->followOffset;
    return row;
}

void setFrames(MainObject& object, const FrameTable* table, std::optional<int32_t> idle) {
    object.spriteFrames = table;
    // Without `idle` the second sequence points into the table itself, so the table must outlive
    // the object's use of it. A number petSequence() does not know gives null here, not the stand
    // sequence.
    object.spriteFramesIdle = idle ? petSequence(*idle) : (table && !table->empty() ? &table->front() : nullptr);
}

}  // namespace WalkFrameTables
