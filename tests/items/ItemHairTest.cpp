// A hair or head look in a shop cell is drawn as its character part: the
// part's picture placed by its column of the standing frame (hair for kind
// 103, head for kind 108) and moved up as the facing-right preview asks; a
// look without a part draws part 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../messages/PaintedScreen.h"
#include "../platform/PngWriter.h"
#include "items/ItemHair.h"
#include "messages/ObjectData.h"
#include "messages/SmallImage.h"
#include "platform/MainImage.h"
#include "platform/mGraphics.h"
#include "platform/mImage.h"
#include "world/CharPartInfo.h"
#include "world/mPart.h"

namespace {
constexpr uint32_t kRed = 0xFFCC2211u;
constexpr int16_t kPicture = 77;

class Hair : public ::testing::Test {
protected:
    void SetUp() override {
        const std::vector<uint8_t> raw = encodePng(4, 4, std::vector<uint32_t>(16, kRed));
        pictures()[std::to_string(kPicture)] =
            std::make_shared<MainImage>(mImage::createImage(std::vector<int8_t>(raw.begin(), raw.end())));
        for (const int16_t id : {int16_t(0), int16_t(28), int16_t(29)}) {
            auto part = std::make_shared<mPart>(id == 29 ? mPart::kHead : mPart::kHair);
            part->id = id;
            for (auto& piece : part->pieces) piece.imageId = kPicture;
            CharPartInfo::putPart(part);
        }
    }
    void TearDown() override {
        pictures().erase(std::to_string(kPicture));
        for (const char* id : {"0", "28", "29"}) CharPartInfo::partCache.remove(id);
    }
    static ObjectData::ImageTable& pictures() { return ObjectData::tableOf(SmallImage::kSmallImages); }
};

TEST_F(Hair, TheLookIsDrawnWhereItsColumnOfTheStandingFramePutsIt) {
    const struct {
        const char* what;
        int8_t kind;
        int16_t part;
        int32_t dx, dy;
    } cases[] = {
        {"hair: the hair column, 8 left and 8 up", MainItem::kHair, 28, -8, -8},
        {"head: the head column, 5 left and 5 up", MainItem::kHairBack, 29, -5, -5},
        {"no part: part 0", MainItem::kHair, -1, -8, -8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        msgtest::PaintedScreen screen(100, 100);
        ItemHair look(c.kind, 1, "Tóc", c.part);
        mGraphics g;
        look.paint(g, 50, 50, 28);
        const int32_t x = 50 + c.dx, y = 50 + c.dy;
        EXPECT_EQ(screen.at(x, y), kRed);
        EXPECT_EQ(screen.at(x + 3, y + 3), kRed);
        EXPECT_NE(screen.at(x - 1, y), kRed);
        EXPECT_NE(screen.at(x, y - 1), kRed);
        EXPECT_EQ(screen.ink(0, 0, 100, 100), 16);
    }
}
}  // namespace
