// The frame tables written as data: the notation's builder, the tables it
// gives, and what look types and pet kinds choose of them.
#include <gtest/gtest.h>

#include <vector>

#include "world/MainObject.h"
#include "world/WalkFrameTables.h"

namespace wf = WalkFrameTables;
using Seq = std::vector<int32_t>;

namespace {

TEST(WalkFrameTables, TheNotationExpandsFrameTimesSteps) {
    // An entry is a frame number, an x and how many steps the frame lasts, so 0x4 gives four zeros
    // and 1x2 two ones.
    EXPECT_EQ(wf::expand("0x4 1x2"), (Seq{0, 0, 0, 0, 1, 1}));
    // A frame without a count lasts one step.
    EXPECT_EQ(wf::expand("3"), (Seq{3}));
    EXPECT_EQ(wf::expand("  2x2  "), (Seq{2, 2}));
    // Malformed entries are left out, the rest kept.
    EXPECT_EQ(wf::expand("ax3 1x2 4xb 5x"), (Seq{1, 1}));
    EXPECT_TRUE(wf::expand("").empty());
}

struct TableCase {
    const char* name;
    const MainObject::FrameTable* table;
    // Rows are addressed by position: 0 stand, 1 walk, 2 fire, 3 second fire, 4 dead.
    size_t row;
    Seq sequence;
};

TEST(WalkFrameTables, TablesHoldFiveSequencesAndTheSameAsBefore) {
    const TableCase cases[] = {
        {"walk 1 stand", wf::walkTable(1), 0, {0, 0, 0, 0, 1, 1}},
        {"walk 14 fire", wf::walkTable(14), 2, {4, 4, 5, 5, 5, 6, 6, 7, 7, 7}},
        {"walk 13 dead is its stand", wf::walkTable(13), 4, wf::expand("0x4 1x4 2x2 3x2 2x2 1x2")},
        {"walk 16 fire is its walk", wf::walkTable(16), 2, wf::expand("1x3 2x2 3x3 2x2")},
        {"walk 18 dead", wf::walkTable(18), 4, {1, 1, 1, 1}},
        {"walk 20 walk is its stand", wf::walkTable(20), 1, wf::expand("1x4 2x2 3x2 2x2 1x2")},
        {"pet 3 dead is its fire", wf::petTable(3), 4, wf::expand("0x3 1x3 2x3 1x3")},
        {"pet 5 second fire is its walk", wf::petTable(5), 3, {2, 2, 3, 3, 4, 4}},
    };
    for (const TableCase& c : cases) {
        // Both checks are ASSERTs because the row access below would be undefined on a null table
        // or a row past the end.
        ASSERT_NE(c.table, nullptr) << c.name;
        ASSERT_EQ(c.table->size(), 5u) << c.name;
        EXPECT_EQ((*c.table)[c.row], c.sequence) << c.name;
    }
    // Walk tables are numbered from 1 to 20, and a number on either side gives null instead of a
    // neighbouring table.
    EXPECT_EQ(wf::walkTable(0), nullptr);
    EXPECT_EQ(wf::walkTable(21), nullptr);
    // Pet numbers 6 and 7 name single sequences and not tables of five, while 5 is a table only;
    // each lookup answers null for the other sort.
    EXPECT_EQ(wf::petTable(6), nullptr);
    ASSERT_NE(wf::petSequence(6), nullptr);
    EXPECT_EQ(*wf::petSequence(6), wf::expand("0x9 2x5"));
    EXPECT_EQ(wf::petSequence(7)->size(), 36u);
    EXPECT_EQ(wf::petSequence(5), nullptr);
}

// Every frame a table names lies inside the strip of the look types that
// use it, so no row points past its picture.
TEST(WalkFrameTables, LookTypesNameNoFramePastTheirStrip) {
    // The loop runs past both ends of the known types on purpose; those without a row return false
    // and are skipped.
    for (int type = -1; type <= 30; ++type) {
        // A new object for each type keeps frames and nFrame set by an earlier type from leaking
        // into this check.
        MainObject o;
        if (!wf::applyLookType(o, type, 1)) continue;
        ASSERT_NE(o.spriteFrames, nullptr) << type;
        for (const auto& row : *o.spriteFrames) {
            // Frames count from 0, so a strip of 5 allows 0 to 4 and the comparison has to be
            // strict.
            for (int32_t frame : row) EXPECT_LT(frame, o.nFrame) << "type " << type;
        }
    }
}

struct LookCase {
    const char* name;
    int type;
    // Some images override their type's row: type 14 normally has shadowDy -12 and depthOffset -4,
    // but image 34 gives -5 and 0.
    int16_t image;
    // False means applyLookType reports no row and leaves the object's defaults untouched, which
    // the zeros and -1 in such cases spell out.
    bool hasRow;
    int nFrame, table, shadowKind, shadowDy, depthOffset;
    bool lifted;
};

// Before a row applies: shadow -1 at 0, depth 0, nFrame 0.
const LookCase kLooks[] = {
    {"type 0", 0, 40, true, 5, 3, -1, 0, 0, false},
    {"type 12 is lifted with a ground shadow", 12, 40, true, 6, 7, 0, 0, 0, true},
    {"type 14", 14, 40, true, 4, 13, 2, -12, -4, false},
    {"type 14, image 34", 14, 34, true, 4, 13, 2, -5, 0, false},
    {"type 14, image 59", 14, 59, true, 4, 13, 1, -1, -4, false},
    {"type 19, a tower", 19, 40, true, 2, 18, 0, -1, 0, false},
    {"type 19, image 58", 19, 58, true, 2, 18, 2, -3, 0, false},
    {"type 4, image 35", 4, 35, true, 7, 6, 2, -5, 0, false},
    {"type 7 has no table", 7, 40, false, 0, 0, -1, 0, 0, false},
    {"type 13 has no table", 13, 40, false, 0, 0, -1, 0, 0, false},
};

TEST(WalkFrameTables, LookTypesChooseFramesTableShadowAndDepth) {
    for (const LookCase& c : kLooks) {
        MainObject o;
        EXPECT_EQ(wf::applyLookType(o, c.type, c.image), c.hasRow) << c.name;
        // Compares addresses, not contents: objects point at the shared table and hold no copy of
        // it.
        EXPECT_EQ(o.spriteFrames, c.hasRow ? wf::walkTable(c.table) : nullptr) << c.name;
        EXPECT_EQ(o.nFrame, c.nFrame) << c.name;
        EXPECT_EQ(o.shadowKind, c.shadowKind) << c.name;
        EXPECT_EQ(o.shadowDy, c.shadowDy) << c.name;
        EXPECT_EQ(o.depthOffset, c.depthOffset) << c.name;
        // The lifted mark is read from the row itself. Types 7 and 13 have none, so the null test
        // has to come before the member access.
        const auto* row = wf::lookType(c.type);
        EXPECT_EQ(row && row->lifted, c.lifted) << c.name;
    }
}

// Type 21 takes pet table 5: images 55 and 56 have seven frames and pet
// sequence 7 as second sequence; other images keep the stand sequence and
// lift the shadow 2 pixels.
TEST(WalkFrameTables, TypeTwentyOneByImage) {
    struct Case {
        int16_t image;
        int nFrame;
        int shadowKind, shadowDy;
        // True when the second sequence is the 36-step pet sequence 7, false when it is the
        // table's own stand row.
        bool longIdle;
    };
    for (const Case& c : {Case{55, 7, 1, 0, true}, Case{56, 7, 0, 0, true}, Case{60, 5, 1, -2, false}}) {
        MainObject o;
        ASSERT_TRUE(wf::applyLookType(o, 21, c.image));
        EXPECT_EQ(o.spriteFrames, wf::petTable(5));
        EXPECT_EQ(o.nFrame, c.nFrame) << c.image;
        EXPECT_EQ(o.speed, 6) << c.image;
        EXPECT_EQ(o.shadowKind, c.shadowKind) << c.image;
        EXPECT_EQ(o.shadowDy, c.shadowDy) << c.image;
        // Both alternatives are addresses inside shared tables, so a copied sequence with equal
        // frames would fail here.
        EXPECT_EQ(o.spriteFramesIdle, c.longIdle ? wf::petSequence(7) : &wf::petTable(5)->front()) << c.image;
    }
}

TEST(WalkFrameTables, TemplateMarks) {
    struct Case {
        int id;
        int catchMark;
        int shadowKind;
    };
    // Several ids are neighbours with different marks, to pin where one ends: 114 has catch mark 0
    // and 115 has 1, 119 has 1 and 120 has 0.
    for (const Case& c : {Case{114, 0, 0}, Case{115, 1, -1}, Case{119, 1, -1}, Case{120, 0, -1}, Case{121, 2, -1},
                          Case{131, 1, -1}, Case{171, 0, -1}, Case{172, 1, -1}, Case{75, 0, 2}}) {
        MainObject o;
        // An id without marks gives null, and the object then keeps its defaults of catch mark 0
        // and shadow -1.
        if (const auto* marks = wf::templateMarks(c.id)) marks->applyTo(o);
        EXPECT_EQ(o.catchMark, c.catchMark) << c.id;
        EXPECT_EQ(o.shadowKind, c.shadowKind) << c.id;
    }
    EXPECT_EQ(wf::templateMarks(1), nullptr);
}
}  // namespace
