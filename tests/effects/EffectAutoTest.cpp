// Map decorations and their templates: the template parser's byte cases in
// both message layouts, one request per template id, the record read first
// (a damaged one replaced from the server), where the parts are drawn, and
// clamped or empty piece rectangles.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "effects/EffectAuto.h"
#include "effects/EffectHarness.h"
#include "effects/LookBytes.h"
#include "effects/MainEffectAuto.h"
#include "net/myReader.h"
#include "platform/Rms.h"
#include "support/TempDir.h"

using effecttest::EffectHarness;
using looktest::Bytes;
using looktest::Layout;
using looktest::Rect;
using looktest::TemplatePart;

namespace {
constexpr uint32_t kLeft = 0xFFCC2211u;
constexpr uint32_t kRight = 0xFF1122CCu;
constexpr uint32_t kNothing = 0xFF000000u;

class Decoration : public EffectHarness {
protected:
    Decoration() : EffectHarness(240, 220) { MainEffectAuto::templateCache = {}; }

    static Bytes answer(int16_t id, const Bytes& data, Layout layout = Layout::kDataFirst) {
        return looktest::message(id, data, looktest::png(20, 10, kLeft, kRight), layout);
    }
    // The server's answer to the request of `id`.
    static std::shared_ptr<MainEffectAuto> answered(int16_t id, const Bytes& data, Layout layout = Layout::kDataFirst) {
        EffectAuto::loadTemEff(id);
        return EffectAuto::readData(answer(id, data, layout), EffectAuto::kFromServer);
    }

    TempDir dir;
};

class TemplateLayout : public Decoration, public ::testing::WithParamInterface<Layout> {};

// A later piece of the same id replaces the first; piece values are signed
// bytes (200 reads -56).
TEST_P(TemplateLayout, ParsesPiecesFramesAndSequence) {
    const Bytes data = looktest::decoration({{5, 1, 1, 2, 2}, {5, 200, 3, 4, 5}}, {{{1, -2, 5}}, {}}, {1, 0});
    const auto t = answered(12, data, GetParam());
    ASSERT_TRUE(t);
    ASSERT_EQ(t->hashPartImage.size(), 1);
    EXPECT_EQ(t->hashPartImage.get("5").x, -56);
    EXPECT_EQ(t->hashPartImage.get("5").h, 5);
    ASSERT_EQ(t->arrFrameEff.size(), 2u);
    EXPECT_EQ(t->arrFrameEff[0].arrPart[0].dy, -2);
    EXPECT_EQ(*t->arrSequence, (std::vector<int16_t>{1, 0}));
    EXPECT_TRUE(t->imgEffAuto);
    EXPECT_FALSE(t->placeholder);
    EXPECT_EQ(MainEffectAuto::templateCache.get("12"), t);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TemplateLayout, ::testing::Values(Layout::kDataFirst, Layout::kPictureFirst));

struct BlockCase {
    const char* name;
    Bytes data;
    bool kept;
    size_t frames;
    bool sequence;
};
void PrintTo(const BlockCase& c, std::ostream* os) { *os << c.name; }

class TemplateBlock : public Decoration, public ::testing::WithParamInterface<std::tuple<BlockCase, Layout>> {};

TEST_P(TemplateBlock, KeepsWhatWasReadOrNothing) {
    const auto& [c, layout] = GetParam();
    const auto t = answered(20, c.data, layout);
    EXPECT_EQ(bool(t), c.kept);
    EXPECT_EQ(Rms::loadRMS("SUB_dataeffauto20").has_value(), c.kept);
    if (!t) {
        EXPECT_TRUE(MainEffectAuto::templateCache.get("20")->placeholder);
        return;
    }
    EXPECT_EQ(t->arrFrameEff.size(), c.frames);
    EXPECT_EQ(t->arrSequence.has_value(), c.sequence);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateBlock,
    ::testing::Combine(
        ::testing::Values(
            BlockCase{"ends_after_the_frames", looktest::Payload().b(0).s(1).b(0), true, 1, false},
            BlockCase{"negative_pieces_read_none", looktest::Payload().b(-3).s(0).s(0).b(0).b(0), true, 0, true},
            BlockCase{"negative_frames", looktest::Payload().b(0).s(-1), false, 0, false},
            BlockCase{"negative_parts", looktest::Payload().b(0).s(1).b(-1), false, 0, false},
            BlockCase{"negative_sequence", looktest::Payload().b(0).s(0).s(-2), false, 0, false},
            BlockCase{"frame_count_beyond_the_data", looktest::Payload().b(0).s(30000).b(0), true, 1, false}),
        ::testing::Values(Layout::kDataFirst, Layout::kPictureFirst)),
    [](const auto& info) { return looktest::nameWithLayout(info); });

// Two decorations of one uncached template ask once, and nothing more is
// asked for the rest of the process; a template nobody asked for is not
// taken.
TEST_F(Decoration, OneRequestPerTemplateId) {
    const auto first = EffectAuto::fromLine("1;33;0;0;0;0;0;0");
    const auto second = EffectAuto::fromLine("2;33;1;1;0;0;0;0");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<msgtest::Sent>{{-44, "0021"}}));
    EXPECT_FALSE(EffectAuto::readData(answer(34, looktest::decoration({}, {}, {})), EffectAuto::kFromServer));
    EXPECT_FALSE(MainEffectAuto::templateCache.get("34"));
    EXPECT_FALSE(Rms::loadRMS("SUB_dataeffauto34"));
}

// A full cache makes room from the templates that arrived, so a waiting
// id is never asked for twice.
TEST_F(Decoration, AFullCacheKeepsTheIdsThatWait) {
    EffectAuto::loadTemEff(1000);
    for (int16_t id = 0; id < MainEffectAuto::kCacheLimit + 10; ++id) {
        myReader block(Bytes{0, 0, 0, 0, 0, 0, 0});
        MainEffectAuto::store(id, MainEffectAuto::parse(block, {}));
    }
    EXPECT_EQ(MainEffectAuto::templateCache.size(), MainEffectAuto::kCacheLimit);
    ASSERT_TRUE(MainEffectAuto::templateCache.get("1000"));
    EffectAuto::loadTemEff(1000);
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<msgtest::Sent>{{-44, "03e8"}}));
}

// A stored template is used without asking; a damaged one (or one of
// another id) is deleted and asked for once.
TEST_F(Decoration, TheRecordIsReadFirstAndADamagedOneReplaced) {
    Rms::saveRMS("SUB_dataeffauto35", answer(35, looktest::decoration({{1, 0, 0, 2, 2}}, {{{0, 0, 1}}}, {0})));
    const auto stored = EffectAuto::fromLine("1;35;0;0;0;0;0;0");
    ASSERT_TRUE(stored->templateEff && stored->templateEff->imgEffAuto);
    EXPECT_TRUE(msgtest::sentExceptPictures().empty());

    Rms::saveRMS("SUB_dataeffauto36", looktest::Payload().s(36).s(50).b(1));
    EffectAuto::fromLine("1;36;0;0;0;0;0;0");
    EffectAuto::fromLine("2;36;0;0;0;0;0;0");
    EXPECT_FALSE(Rms::loadRMS("SUB_dataeffauto36"));
    // A record holding another id's template is no record of this one.
    Rms::saveRMS("SUB_dataeffauto37", answer(38, looktest::decoration({}, {}, {0})));
    EffectAuto::fromLine("1;37;0;0;0;0;0;0");
    EXPECT_FALSE(Rms::loadRMS("SUB_dataeffauto37"));
    EXPECT_FALSE(MainEffectAuto::templateCache.get("38"));
    EXPECT_EQ(msgtest::sentExceptPictures(), (std::vector<msgtest::Sent>{{-44, "0024"}, {-44, "0025"}}));
}

class Painted : public Decoration {
protected:
    // A decoration of template 12 on tile (10, 5) offset (4, -6), its frame
    // made of `parts` over the pieces.
    std::shared_ptr<EffectAuto> placed(const std::vector<Rect>& pieces, const std::vector<TemplatePart>& parts) {
        auto d = EffectAuto::fromLine("3;12;10;5;4;-6;0;0");
        EffectAuto::readData(answer(12, looktest::decoration(pieces, {parts}, {0})), EffectAuto::kFromServer);
        return d;
    }
};

// The line puts the decoration at (240, 120); its parts stand at
// (244 + dx, 114 + dy). Built before the answer, it shows once it is in.
TEST_F(Painted, PartsStandAtTheTilePlusTheOffsets) {
    const auto d = placed({{7, 0, 0, 20, 10}}, {{-100, -10, 7}, {-60, 0, 9}});
    EXPECT_EQ(d->x, 240);
    EXPECT_EQ(d->y, 120);
    EXPECT_EQ(d->w, 70);
    d->paint(g);
    EXPECT_EQ(colourAt(144 + 1, 104 + 1), kLeft);
    EXPECT_EQ(colourAt(144 + 19, 104 + 9), kRight);
    EXPECT_EQ(colourAt(144 + 20, 104), kBackground);
    EXPECT_EQ(colourAt(184 + 1, 114 + 1), kBackground) << "piece 9 does not exist: skipped";
}

struct PieceCase {
    const char* name;
    Rect piece;
    std::vector<std::pair<int, uint32_t>> seen;
};
void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

class Pieces : public Painted, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(Pieces, AreClampedToThePictureAndEmptyOnesSkipped) {
    const PieceCase& c = GetParam();
    placed({c.piece}, {{-100, -10, c.piece.id}})->paint(g);
    for (const auto& [dx, colour] : c.seen) EXPECT_EQ(colourAt(144 + dx, 106), colour) << c.name << " +" << dx;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Pieces,
    ::testing::Values(PieceCase{"cut_at_the_edge", {1, 15, 0, 30, 10}, {{1, kRight}, {4, kRight}, {5, kNothing}}},
                      PieceCase{"negative_corner_from_0", {1, -20, 0, 6, 10}, {{1, kLeft}, {5, kLeft}, {6, kNothing}}},
                      PieceCase{"past_the_edge_from_0", {1, 40, 0, 3, 10}, {{1, kLeft}, {3, kNothing}}},
                      PieceCase{"negative_size_skipped", {1, 0, 0, -5, 10}, {{0, kNothing}, {1, kNothing}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Painted, AnEmptySequenceDrawsNothing) {
    auto d = EffectAuto::fromLine("3;12;10;5;4;-6;0;0");
    EffectAuto::readData(answer(12, looktest::decoration({{7, 0, 0, 20, 10}}, {{{-100, -10, 7}}}, {})),
                         EffectAuto::kFromServer);
    d->paint(g);
    EXPECT_EQ(colourAt(145, 105), kBackground);
}

}  // namespace
