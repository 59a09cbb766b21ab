// Server-sent object animations: one request per id, the data message in
// both layouts, the data parser's byte cases, the three play modes on a
// fixed clock, and drawing (lift, clamped rectangles, mirroring).
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "effects/DataSkillEff.h"
#include "effects/EffectHarness.h"
#include "effects/LookBytes.h"
#include "platform/Rms.h"
#include "platform/mSystem.h"
#include "support/TempDir.h"

using effecttest::EffectHarness;
using looktest::AnimPart;
using looktest::Bytes;
using looktest::Layout;
using looktest::Rect;

namespace {
constexpr uint32_t kLeft = 0xFFCC2211u;
constexpr uint32_t kRight = 0xFF1122CCu;
constexpr uint32_t kNothing = 0xFF000000u;

int64_t fakeNow = 0;
int64_t fakeClock() { return fakeNow; }

class Animation : public EffectHarness {
protected:
    Animation() {
        fakeNow = 1'000'000;
        mSystem::replacementClock = fakeClock;
    }
    ~Animation() override { mSystem::replacementClock = nullptr; }

    // The id's data in the cache as if it had arrived, with a 20 × 10
    // picture whose halves differ.
    static void cached(int16_t id, const Bytes& data) {
        auto entry = std::make_shared<DataSkillEff::EffectData>();
        entry->data = data;
        entry->image = chartest::halves(20, 10, kLeft, kRight);
        entry->lastUse = 0;
        DataSkillEff::dataCache.put(std::to_string(id), entry);
    }

    static std::vector<int> played(DataSkillEff& e, int updates) {
        std::vector<int> frames;
        for (int i = 0; i < updates; ++i) {
            e.update();
            frames.push_back(e.curFrame);
        }
        return frames;
    }

    TempDir dir;
};

TEST_F(Animation, AnUncachedIdIsAskedForOnceWhileItWaits) {
    DataSkillEff first(9, 0);
    DataSkillEff second(9, -1);
    EXPECT_FALSE(first.isHavedata());
    EXPECT_FALSE(second.isHavedata());
    EXPECT_EQ(msgtest::sent(), (std::vector<msgtest::Sent>{{74, "000009"}}));
}

class Arrival : public Animation, public ::testing::WithParamInterface<Layout> {};

// The answer fills the waiting entry and is kept as the record; the next
// look parses it (and still says no), the one after says yes.
TEST_P(Arrival, TheAnswerShowsFromTheLookAfterTheOneThatParsed) {
    DataSkillEff e(9, 0);
    const Bytes data = looktest::animation({{0, 1, 2, 3, 4}}, {{{0, 0, 0}}}, {0});
    const Bytes message = looktest::message(9, data, looktest::png(4, 4), GetParam());
    ASSERT_TRUE(DataSkillEff::readData(message));
    EXPECT_EQ(Rms::loadRMS("DataSkillEff9"), message);
    EXPECT_FALSE(e.isHavedata());
    EXPECT_TRUE(e.loaded);
    EXPECT_TRUE(e.isHavedata());
    ASSERT_EQ(e.smallImages.size(), 1u);
    EXPECT_EQ(e.smallImages[0].w, 3);
    EXPECT_TRUE(e.getImage());
}

INSTANTIATE_TEST_SUITE_P(Layouts, Arrival, ::testing::Values(Layout::kDataFirst, Layout::kPictureFirst));

// Data for an id nobody asked for adds nothing and writes nothing; a
// second answer to a filled entry refreshes it but is not written again.
TEST_F(Animation, OnlyAnAskedIdIsTakenAndKept) {
    const Bytes data = looktest::animation({}, {}, {});
    EXPECT_FALSE(DataSkillEff::readData(looktest::message(11, data, looktest::png(2, 2), Layout::kDataFirst)));
    EXPECT_EQ(DataSkillEff::dataCache.size(), 0);
    EXPECT_FALSE(Rms::loadRMS("DataSkillEff11"));

    DataSkillEff e(12, 0);
    DataSkillEff::readData(looktest::message(12, data, looktest::png(2, 2), Layout::kDataFirst));
    Rms::deleteRecord("DataSkillEff12");
    EXPECT_TRUE(DataSkillEff::readData(looktest::message(12, data, {}, Layout::kDataFirst)));
    EXPECT_FALSE(Rms::loadRMS("DataSkillEff12"));
    EXPECT_FALSE(DataSkillEff::dataCache.get("12")->image) << "bytes that do not decode are no picture";
}

TEST_F(Animation, AMessageShorterThanItsLengthFillsNothing) {
    DataSkillEff e(13, 0);
    const Bytes cut = looktest::Payload().s(13).s(40).b(1).b(2);
    EXPECT_FALSE(DataSkillEff::readData(cut));
    EXPECT_FALSE(DataSkillEff::readData(looktest::Payload().s(13).s(-2)));
    EXPECT_TRUE(DataSkillEff::dataCache.get("13")->waiting());
    EXPECT_FALSE(Rms::loadRMS("DataSkillEff13"));
}

TEST_F(Animation, ALargeMessageIsTakenButNotKept) {
    DataSkillEff e(14, 0);
    const Bytes data = looktest::animation({}, {}, {});
    Bytes picture(DataSkillEff::kLargestRecord, 0);
    EXPECT_TRUE(DataSkillEff::readData(looktest::message(14, data, picture, Layout::kDataFirst)));
    EXPECT_FALSE(Rms::loadRMS("DataSkillEff14"));
}

// The parser's byte cases: rectangles are unsigned bytes, parts split by
// layer, the sequence keeps the low byte, counts that do not fit stop
// quietly, and the auxiliary values default to the lists' lengths less 7.
TEST_F(Animation, ParsesTheDataInOrder) {
    const Bytes data = looktest::animation({{1, 200, 2, 3, 4}, {2, 0, 0, 255, 255}},
                                           {{{5, -60, 0, 1, 0}, {-7, 52, 1, 0, 3}}, {}}, {1, 200, 0}, true);
    DataSkillEff e(20, 0);
    e.loadData(data);
    ASSERT_EQ(e.smallImages.size(), 2u);
    EXPECT_EQ(e.smallImages[0].x, 200);
    EXPECT_EQ(e.smallImages[1].h, 255);
    ASSERT_EQ(e.frames.size(), 2u);
    ASSERT_EQ(e.frames[0].vecTop.size(), 1);
    ASSERT_EQ(e.frames[0].vecBottom.size(), 1);
    EXPECT_EQ(e.frames[0].vecTop.elementAt(0).dy, -60);
    EXPECT_EQ(e.frames[0].vecTop.elementAt(0).flip, 1);
    EXPECT_EQ(e.frames[0].vecBottom.elementAt(0).dx, -7);
    EXPECT_EQ(e.minPartDy, 52);
    EXPECT_EQ(e.sequence, (std::vector<int8_t>{1, -56, 0}));
    EXPECT_EQ(e.auxLists[0], (std::vector<int8_t>{1, 2}));
    EXPECT_TRUE(e.auxLists[2].empty());
    EXPECT_EQ(e.auxLists[3], (std::vector<int8_t>{9}));
    EXPECT_EQ(e.auxValues, (std::array<int8_t, 4>{4, 5, 6, 6}));
    EXPECT_TRUE(e.loaded);

    DataSkillEff noTail(21, 0);
    noTail.loadData(looktest::animation({}, {}, {}));
    EXPECT_EQ(noTail.auxValues, (std::array<int8_t, 4>{-5, -7, -6, -6}));
    EXPECT_EQ(noTail.minPartDy, DataSkillEff::kNoParts);
}

struct CutCase {
    const char* name;
    Bytes data;
    size_t smallImages;
    size_t frames;
    size_t sequence;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class CutData : public Animation, public ::testing::WithParamInterface<std::tuple<CutCase, Layout>> {};

// Data cut short or with counts it cannot hold still loads, with what was
// read; the picture may stand before or after it.
TEST_P(CutData, KeepsWhatWasReadAndAllocatesNoMore) {
    const auto& [c, layout] = GetParam();
    DataSkillEff e(22, 0);
    ASSERT_TRUE(DataSkillEff::readData(looktest::message(22, c.data, looktest::png(2, 2), layout)));
    e.isHavedata();
    EXPECT_TRUE(e.isHavedata());
    EXPECT_EQ(e.smallImages.size(), c.smallImages);
    EXPECT_EQ(e.frames.size(), c.frames);
    EXPECT_EQ(e.sequence.size(), c.sequence);
}

const Bytes kWhole = looktest::animation({{0, 0, 0, 4, 4}}, {{{0, 0, 0}}, {{1, 1, 0}}}, {0, 1});

INSTANTIATE_TEST_SUITE_P(
    Cases, CutData,
    ::testing::Combine(
        ::testing::Values(CutCase{"negative_rectangles", looktest::Payload().b(-1).s(1).b(0), 0, 0, 0},
                          CutCase{"huge_frame_count", looktest::Payload().b(0).s(32767).b(0).b(0), 0, 2, 0},
                          CutCase{"negative_frames", looktest::Payload().b(0).s(-3).b(1).s(0).b(0), 0, 0, 1},
                          CutCase{"negative_parts", looktest::Payload().b(0).s(1).b(-4).b(1).s(0).b(0), 0, 1, 1},
                          CutCase{"cut_in_the_sequence", Bytes(kWhole.begin(), kWhole.begin() + 1 + 5 + 2 + 16 + 2), 1,
                                  2, 0},
                          CutCase{"empty", Bytes{}, 0, 0, 0}),
        ::testing::Values(Layout::kDataFirst, Layout::kPictureFirst)),
    [](const auto& info) { return looktest::nameWithLayout(info); });

// Shown before any update: frame 0; entries 1 and 2 follow, then the wrap
// to entry 0 finishes it.
TEST_F(Animation, PlayedOnceItFinishesAtTheWrap) {
    cached(30, looktest::animation({}, {{}, {}, {}}, {2, 1, 0}));
    DataSkillEff e(30, 0);
    ASSERT_TRUE(e.isHavedata());
    EXPECT_EQ(e.curFrame, 0);
    EXPECT_EQ(played(e, 2), (std::vector<int>{1, 0}));
    EXPECT_FALSE(e.isRemove);
    EXPECT_EQ(played(e, 1), (std::vector<int>{2}));
    EXPECT_TRUE(e.isRemove);
}

TEST_F(Animation, WithATimeItLoopsUntilItsEnd) {
    cached(31, looktest::animation({}, {{}, {}}, {0, 1, 0, 1, 0, 1, 0}));
    DataSkillEff e(31, 1000);
    for (int i = 0; i < 30; ++i) {
        fakeNow += 33;
        e.update();
        EXPECT_FALSE(e.isRemove) << i;
    }
    fakeNow += 33;
    e.update();
    EXPECT_TRUE(e.isRemove);
}

// At 30 updates a second with a 5-second pause: the first restart is at
// once; after the second play it stays blank until 5 s after that start.
TEST_F(Animation, WithAPauseItWaitsBetweenStarts) {
    cached(32, looktest::animation({}, {{}, {}, {}, {}}, {0, 1, 2, 3}));
    DataSkillEff e(32, -1, 0, 5);
    auto step = [&] {
        fakeNow += 33;
        e.update();
        return int(e.curFrame);
    };
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(step());
    EXPECT_EQ(first, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, -1}));
    const int64_t restart = fakeNow - 4 * 33;
    while (fakeNow + 33 - restart <= 5000) ASSERT_EQ(step(), -1);
    EXPECT_EQ(step(), 0) << "the update that passed 5 s starts again";
    EXPECT_FALSE(e.isRemove);
}

class Drawing : public Animation {
protected:
    // One frame whose top part is `part` over rectangle `rect`; a bottom
    // part at `otherDy` takes part in the lift rule.
    DataSkillEff& shown(const Rect& rect, AnimPart part, int otherDy = 60) {
        cached(40, looktest::animation({rect}, {{part, {0, otherDy, 0, 0, 1}}}, {0}));
        anim = std::make_unique<DataSkillEff>(40, -1);
        return *anim;
    }
    std::unique_ptr<DataSkillEff> anim;
};

TEST_F(Drawing, ATallOwnerLiftsPartsThatAllStandFarOut) {
    shown({0, 0, 0, 20, 10}, {0, 50, 0}).paintTopEff(g, 50, 50, 62);
    EXPECT_EQ(colourAt(52, 92), kLeft);
    EXPECT_EQ(colourAt(52, 101), kLeft);
    EXPECT_EQ(colourAt(52, 102), kBackground);
    reset();
    anim->paintTopEff(g, 50, 50, 61);
    EXPECT_EQ(colourAt(52, 92), kBackground) << "another height: no lift";
    reset();
    shown({0, 0, 0, 20, 10}, {0, 50, 0}, -49).paintTopEff(g, 50, 50, 62);
    EXPECT_EQ(colourAt(52, 92), kBackground) << "one part at dy -49: no lift";
    EXPECT_EQ(colourAt(52, 100), kLeft);
}

struct ClampCase {
    const char* name;
    Rect rect;
    int flip;
    std::vector<std::pair<int, uint32_t>> seen;
};
void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }

class Regions : public Drawing, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(Regions, AreClampedToThePictureAndMirroredByFlipOne) {
    const ClampCase& c = GetParam();
    shown(c.rect, {0, 0, 0, c.flip}).paintTopEff(g, 50, 50, 40);
    for (const auto& [dx, colour] : c.seen) EXPECT_EQ(colourAt(50 + dx, 52), colour) << c.name << " at +" << dx;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Regions,
    ::testing::Values(ClampCase{"whole", {0, 0, 0, 20, 10}, 0, {{1, kLeft}, {18, kRight}, {20, kNothing}}},
                      ClampCase{"mirrored", {0, 0, 0, 20, 10}, 1, {{1, kRight}, {18, kLeft}}},
                      ClampCase{"flip_2_is_not_mirrored", {0, 0, 0, 20, 10}, 2, {{1, kLeft}, {18, kRight}}},
                      ClampCase{"cut_at_the_edge", {0, 15, 0, 20, 10}, 0, {{1, kRight}, {4, kRight}, {5, kNothing}}},
                      ClampCase{"past_the_edge_from_0", {0, 25, 0, 8, 10}, 0, {{1, kLeft}, {7, kLeft}, {8, kNothing}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A sequence entry of 200 is stored as -56 and draws nothing; an index
// past the rectangles ends that layer's drawing.
TEST_F(Drawing, FramesAndRectanglesOutOfRangeDrawNothing) {
    cached(41, looktest::animation({{0, 0, 0, 20, 10}}, {{{0, 0, 0}}}, {200}));
    DataSkillEff far(41, -1);
    far.update();
    EXPECT_EQ(far.curFrame, -56);
    far.paintTopEff(g, 50, 50, 40);
    cached(42, looktest::animation({{0, 0, 0, 20, 10}}, {{{0, 0, 3}, {0, 0, 0}}}, {0}));
    DataSkillEff badIndex(42, -1);
    badIndex.paintTopEff(g, 50, 50, 40);
    EXPECT_EQ(colourAt(52, 52), kBackground);
}

// A loaded animation whose entry was purged asks again, once, and shows
// again when the answer is in.
TEST_F(Drawing, APurgedAnimationAsksAgainOnce) {
    DataSkillEff& e = shown({0, 0, 0, 20, 10}, {0, 0, 0});
    ASSERT_TRUE(e.isHavedata());
    DataSkillEff::dataCache.remove("40");
    e.paintTopEff(g, 50, 50, 40);
    EXPECT_EQ(colourAt(52, 52), kBackground);
    for (int i = 0; i < 5; ++i) e.paintTopEff(g, 50, 50, 40);
    EXPECT_EQ(msgtest::sent(), (std::vector<msgtest::Sent>{{74, "000028"}}));
    const Bytes data = looktest::animation({{0, 0, 0, 20, 10}}, {{{0, 0, 0}}}, {0});
    DataSkillEff::readData(looktest::message(40, data, looktest::png(20, 10, kLeft, kRight), Layout::kDataFirst));
    e.paintTopEff(g, 50, 50, 40);
    e.paintTopEff(g, 50, 50, 40);
    EXPECT_EQ(colourAt(52, 52), kLeft);
}

}  // namespace
